/*
 * Wraps ScriptedHost so that each remark, message, comment, score label and sound the game sends
 * is checked against ProgramTexts and against the watched Game, then passed on to the base class
 * unchanged. Watch must be called first: Say, ShowMessageDialog and SetScoreText read the rule and
 * scores through Watched without a null check. Each finding goes to Fault as one line, and it is
 * dropped when Fault is empty.
 */
#include "soak_host.h"

#include "program_texts.h"

#include <algorithm>
#include <array>

namespace {

// The fourteen sound effects of the game.
constexpr std::array<const char*, 14> SoundNames{
    "start",  "go",      "clicdom", "bad", "piochej", "piocheo", "passej",
    "passeo", "abandon", "Cinq",    "cap", "winj",    "wino",    "bloq"};

bool Contains(const std::string& text, const char* piece) {
    return text.find(piece) != std::string::npos;
}

// Formats the numbers read for a report: {3, 20, 15} becomes "(3, 20, 15)" and no numbers becomes
// "()".
std::string Numbers(const std::vector<long long>& numbers) {
    std::string list;
    for (long long n : numbers) {
        list += (list.empty() ? "" : ", ") + std::to_string(n);
    }
    return "(" + list + ")";
}

} // namespace

void SoakHost::Report(const std::string& fault) const {
    if (Fault) {
        Fault(fault);
    }
}

// Called from the display and sound hooks, so anything shown or played once Abandoned() is true is
// reported, yet still forwarded.
void SoakHost::CheckShownAfterAbandon(const std::string& what) const {
    if (Watched && Watched->Abandoned()) {
        Report("after the abandon the match still shows " + what);
    }
}

// An unknown name is reported and still goes on to the abandon check, so one sound can yield two
// lines.
void SoakHost::CheckSound(const std::string& name) const {
    if (std::none_of(SoundNames.begin(), SoundNames.end(),
                     [&](const char* known) { return name == known; })) {
        Report("plays a sound that is not the program's: \"" + name + "\"");
    }
    CheckShownAfterAbandon("the sound \"" + name + "\"");
}

// The pause bounds are inclusive: "A moi !" passes with 1000 or 3999 ms and fails with 4000.
void SoakHost::Say(const std::string& text, int milliseconds) {
    const auto pause = ProgramTexts::RemarkPause(Watched->Rule(), text);
    if (!pause) {
        Report("remarks something that is not the program's: \"" + text + "\"");
    } else if (milliseconds < pause->Least || milliseconds > pause->Most) {
        Report("pauses " + std::to_string(milliseconds) + " ms on \"" + text + "\"");
    }
    CheckShownAfterAbandon("the remark \"" + text + "\"");
    ScriptedHost::Say(text, milliseconds);
}

// Only a text that matches one of the rule's templates has its numbers checked against the table.
void SoakHost::ShowMessageDialog(const std::string& text) {
    if (const auto numbers = ProgramTexts::MessageNumbers(Watched->Rule(), text)) {
        CheckMessageNumbers(text, *numbers);
    } else {
        Report("shows a message that is not the program's under rule " +
               std::to_string(Watched->Rule()) + ": \"" + text + "\"");
    }
    CheckShownAfterAbandon("the message \"" + text + "\"");
    ScriptedHost::ShowMessageDialog(text);
}

// The numbers a message states against the table as it stands when the message shows.
void SoakHost::CheckMessageNumbers(const std::string& text,
                                   const std::vector<long long>& numbers) const {
    // Each check below is chosen by a fixed piece of the text and compares the numbers read with
    // the table as it stands now, before the base class shows the message; c is the computer's
    // pips left and p the player's.
    const Game& game = *Watched;
    const long long c = game.ComputerPips(), p = game.PlayerPips();
    const auto wrong = [&](const char* what) {
        Report(std::string("states ") + what + " that the table does not bear out " +
               Numbers(numbers) + " with scores " + std::to_string(game.PlayerScore()) + "/" +
               std::to_string(game.ComputerScore()) + " and pips " + std::to_string(c) + "/" +
               std::to_string(p) + ": \"" + text + "\"");
    };
    const std::size_t n = numbers.size();
    // Totals come last, player then computer: "Passons à la #° manche... Pour l'instant, vous avez
    // # points, et moi #." read as {3, 20, 15} needs scores of 20 and 15.
    if ((Contains(text, "Total pour vous : ") || Contains(text, "Pour l'instant")) &&
        (n < 2 || numbers[n - 2] != game.PlayerScore() || numbers[n - 1] != game.ComputerScore())) {
        wrong("scores");
    }
    if (Contains(text, "Passons à la ") && (n < 1 || numbers[0] != game.RoundNumber())) {
        wrong("a round number");
    }
    // A blocked round decided by the pips left (rules 0 and 1).
    if (Contains(text, " points, et vous, ") && (n != 2 || numbers[0] != c || numbers[1] != p)) {
        wrong("pips");
    }
    // A draw states one pip count, which must equal both hands'.
    if (Contains(text, "tous les deux ") && (n != 1 || numbers[0] != c || numbers[0] != p)) {
        wrong("pips");
    }
    if (Contains(text, "° manche avec ") && n == 6) {
        // round, points won, the computer's pips, the player's pips, then the totals.
        const bool playerWon = text.starts_with("Vous");
        // The winner's points are the loser's pips minus the winner's: with the computer holding
        // 30 and the player 12, a player win must state 18.
        const long long won = playerWon ? c - p : p - c;
        if (numbers[0] != game.RoundNumber() || numbers[1] != won || numbers[2] != c ||
            numbers[3] != p) {
            wrong("a round's points");
        }
    }
}

void SoakHost::PlaySoundEffect(const std::string& name) {
    CheckSound(name);
    ScriptedHost::PlaySoundEffect(name);
}

void SoakHost::PlaySoundEffectSync(const std::string& name) {
    CheckSound(name);
    ScriptedHost::PlaySoundEffectSync(name);
}

void SoakHost::SetCommentText(const std::string& text) {
    if (!ProgramTexts::IsCommentText(text)) {
        Report("writes on the commentary line something that is not the program's: \"" + text +
               "\"");
    }
    // Clearing the line after an abandon is not reported; any other comment is.
    if (!text.empty()) {
        CheckShownAfterAbandon("the comment \"" + text + "\"");
    }
    ScriptedHost::SetCommentText(text);
}

void SoakHost::SetScoreText(ScoreLabel label, const std::string& text) {
    // Label6 shows the player's score and Label5 the computer's; the text must be the plain
    // decimal of that score, so "07" for 7 fails.
    const int score =
        label == ScoreLabel::Label6 ? Watched->PlayerScore() : Watched->ComputerScore();
    if (!ProgramTexts::IsScoreText(text) || text != std::to_string(score)) {
        Report(std::string(label == ScoreLabel::Label6 ? "Label6" : "Label5") + " shows \"" + text +
               "\" for a score of " + std::to_string(score));
    }
    ScriptedHost::SetScoreText(label, text);
}
