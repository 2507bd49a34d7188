#pragma once

#include <optional>
#include <string>
#include <vector>

// Everything the match may show, as the rules of the game word it: remarks on the commentary
// line with their pauses, texts set on it, message dialogs and score labels. A text matches when
// it equals one of the rule's templates, where "#" stands for a decimal number and "@" for one
// pip value (0 to 6); the numbers read are returned in order.
namespace ProgramTexts {

// The pause of a remark, in milliseconds, or nullopt when the remark is not one of the program's.
struct PauseRange {
    int Least = 0;
    int Most = 0;
};
std::optional<PauseRange> RemarkPause(int rule, const std::string& text);

bool IsCommentText(const std::string& text);
// The numbers of the message, or nullopt when it is not one of the rule's messages.
std::optional<std::vector<long long>> MessageNumbers(int rule, const std::string& text);
bool IsScoreText(const std::string& text);

// The template matcher itself, for the texts above and for the tests of this list.
std::optional<std::vector<long long>> Match(const std::string& pattern, const std::string& text);

} // namespace ProgramTexts
