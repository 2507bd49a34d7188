/*
 * Holds the game's exact texts and matches a shown text against them: the remarks with their
 * allowed pauses, the commentary-line texts, and the message templates tagged by rule. Match walks
 * a template and a text together, turning each "#" into a decimal number and each "@" into a pip
 * digit. RemarkPause, IsCommentText, MessageNumbers and IsScoreText are lookups that succeed only
 * when the whole text matches. The tables are constexpr and only read, so the calls need no order.
 */
#include "program_texts.h"

#include <array>

namespace ProgramTexts {

namespace {

// The rules whose match has several rounds (all but rule 0).
constexpr int SeveralRounds = -1;

// One remark and the bounds its pause must fall within, both inclusive, in milliseconds; a remark
// with a fixed pause has Least equal to Most.
struct Remark {
    const char* Text;
    int Least, Most;
};

// The remarks of a match and their pauses; "A moi !" lasts 1000 ms plus a random part.
constexpr std::array<Remark, 9> Remarks{{
    {"Je pioche...", 1000, 1000},
    {"C'est moi qui ai tiré le domino le plus fort. Je commence.", 4000, 4000},
    {"C'est vous qui avez tiré le domino le plus fort. C'est vous qui commencez.", 4000, 4000},
    {"Egalité. On recommence !", 2000, 2000},
    {"A moi !", 1000, 3999},
    {"Je passe.", 1000, 1000},
    {"Je pioche.", 1000, 1000},
    {"Vous avez posé tous vos dominos.", 2000, 2000},
    {"Dovid a posé tous ses dominos.", 2000, 2000},
}};

// Every text the program may set on the commentary line; the empty string is one of them, so
// clearing the line passes IsCommentText.
constexpr std::array<const char*, 5> Comments{
    "", "A vous !", "Cliquez sur un domino pour savoir qui va commencer.", "Gagné !", "Perdu !"};

// A message template and the rule it belongs to; Rule holds SeveralRounds for a template that
// every rule but 0 shares.
struct Message {
    int Rule;
    const char* Pattern;
};

// Every message dialog, by the rule that shows it. Under rule 0 a round is the whole match
// ("Partie"); under the others it is one "manche" of several.
constexpr Message Messages[] = {
    // A hand emptied.
    {0, "Bravo ! Vous avez gagné !"},
    {0, "Désolé... J'ai gagné !"},
    {1, "Bravo ! Vous avez gagné cette manche !"},
    {1, "Désolé... J'ai gagné cette manche !"},
    {3, "Bravo ! Vous avez gagné cette manche ! Vous marquez 2 points supplémentaires."},
    {3, "Désolé... J'ai gagné cette manche ! Je marque 2 points supplémentaires."},
    // A blocked round, decided by the pips left.
    {0, "Partie bloquée... J'ai gagné car il me reste # points, et vous, #."},
    {0, "Partie bloquée... Vous avez gagné car il me reste # points, et vous, #."},
    {0, "Partie bloquée... Match nul car il nous reste tous les deux # points."},
    {1, "Manche bloquée... J'ai gagné cette manche car il me reste # points, et vous, #."},
    {1, "Manche bloquée... Vous avez gagné cette manche car il me reste # points, et vous, #."},
    {1, "Manche bloquée... Match nul car il nous reste tous les deux # points."},
    // A blocked round of the Bergen game, decided by the doubles left.
    {3, "Manche bloquée... J'ai gagné cette manche car il vous reste plus de doubles qu'à moi. "
        "Je marque 2 points supplémentaires."},
    {3, "Manche bloquée... Vous avez gagné cette manche car il me reste plus de doubles qu'à "
        "vous. Vous marquez 2 points supplémentaires."},
    {3, "Manche bloquée... J'ai gagné cette manche car il nous reste autant de doubles, mais le "
        "total de mes autres dominos (#) est inférieur au vôtre (#). Je marque 2 points "
        "supplémentaires."},
    {3, "Manche bloquée... Vous avez gagné cette manche car il nous reste autant de doubles, mais "
        "le total de mes autres dominos (#) est supérieur au vôtre (#). Vous marquez 2 points "
        "supplémentaires."},
    {3, "Manche bloquée... Match nul car il nous reste autant de doubles et il nous reste tous "
        "deux # points."},
    {3, "Manche bloquée... Vous avez gagné cette manche car j'ai encore un double, et pas vous. "
        "Vous marquez 2 points supplémentaires."},
    {3, "Manche bloquée... J'ai gagné cette manche car vous avez encore un double, et pas moi. "
        "Je marque 2 points supplémentaires."},
    {3, "Manche bloquée... J'ai gagné cette manche car aucun de nous n'a de double, mais le total "
        "de mes dominos (#) est inférieur au vôtre (#). Je marque 2 points supplémentaires."},
    {3, "Manche bloquée... Vous avez gagné cette manche car aucun de nous n'a de double, mais le "
        "total de mes dominos (#) est supérieur au vôtre (#). Vous marquez 2 points "
        "supplémentaires."},
    {3, "Manche bloquée... Match nul car aucun de nous n'a de double et il nous reste tous deux # "
        "points."},
    // Who starts a round of the Bergen game.
    {3, "Je possède le double le plus faible (le double @). Je marque 2 points et je commence."},
    {3, "Vous possédez le double le plus faible (le double @). Vous marquez 2 points et vous "
        "commencez."},
    {3, "Je possède un double (le double @) et pas vous. Je marque 2 points et je commence."},
    {3, "Vous possédez un double (le double @) et pas moi. Vous marquez 2 points et vous "
        "commencez."},
    {3, "Personne n'a de double, mais je possède le domino le plus faible (@-@). Je marque 2 "
        "points et je commence."},
    {3, "Personne n'a de double, mais vous possédez le domino le plus faible (@-@). Vous marquez "
        "2 points et vous commencez."},
    // The round summary of rule 1.
    {1, "Vous avez gagné la #° manche avec # points (il me restait # points et vous, #). Total "
        "pour vous : # points. Total pour moi : #."},
    {1, "J'ai gagné la #° manche avec # points (il me restait # points et vous, #). Total pour "
        "vous : # points. Total pour moi : #."},
    // Between rounds.
    {1, "Passons à la #° manche..."},
    {2, "Passons à la #° manche... Pour l'instant, vous avez # points, et moi #."},
    {3, "Passons à la #° manche... Pour l'instant, vous avez # points, et moi #."},
    // The end of a match of several rounds.
    {1, "J'ai gagné la partie car je suis le premier à avoir obtenu 50 points. Total pour vous : "
        "# points. Total pour moi : #."},
    {1, "Vous avez gagné la partie car vous êtes le premier à avoir obtenu 50 points. Total pour "
        "vous : # points. Total pour moi : #."},
    {2, "J'ai gagné la partie car je suis le premier à avoir obtenu 61 points. Total pour vous : "
        "# points. Total pour moi : #."},
    {2, "Vous avez gagné la partie car vous êtes le premier à avoir obtenu 61 points. Total pour "
        "vous : # points. Total pour moi : #."},
    {3, "J'ai gagné la partie car je suis le premier à avoir obtenu 15 points. Total pour vous : "
        "# points. Total pour moi : #."},
    {3, "Vous avez gagné la partie car vous êtes le premier à avoir obtenu 15 points. Total pour "
        "vous : # points. Total pour moi : #."},
    {SeveralRounds, "Match nul ! Total pour vous : # points. Total pour moi : #."},
};

// Only the ASCII digits count, so signs, spaces and any other character end a number.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Walks pattern and text with one cursor t into the text, and succeeds only when both end
// together; any mismatch returns nullopt, never partial numbers. Any other pattern character,
// including each byte of a multibyte letter, must equal the text's byte at t. Example: "il me
// reste # points, et vous, #." against "il me reste 31 points, et vous, 7." yields {31, 7}.
std::optional<std::vector<long long>> Match(const std::string& pattern, const std::string& text) {
    std::vector<long long> numbers;
    std::size_t t = 0;
    for (const char p : pattern) {
        if (p == '#') {
            // At least one digit, at most what a long long holds without doubt.
            const std::size_t start = t;
            // Greedy: a number takes every digit that follows, up to 18, so a "#" followed in the
            // pattern by a digit could never match.
            while (t < text.size() && IsDigit(text[t]) && t - start < 18) {
                ++t;
            }
            // No digit at all, or a 19th digit, rejects the text; 18 digits stay below the long
            // long limit, so the stoll call cannot overflow. Leading zeros pass: "007" reads as 7.
            if (t == start || (t < text.size() && IsDigit(text[t]))) {
                return std::nullopt;
            }
            numbers.push_back(std::stoll(text.substr(start, t - start)));
        } else if (p == '@') {
            // A pip is exactly one character from 0 to 6, so "@-@" against "2-5" gives {2, 5} and
            // against "7-1" fails.
            if (t >= text.size() || text[t] < '0' || text[t] > '6') {
                return std::nullopt;
            }
            numbers.push_back(text[t] - '0');
            ++t;
        } else {
            if (t >= text.size() || text[t] != p) {
                return std::nullopt;
            }
            ++t;
        }
    }
    // Text left after the pattern ends, as with "12 points" against "#", is a mismatch.
    if (t != text.size()) {
        return std::nullopt;
    }
    return numbers;
}

// The fixed remarks are tried first, under any rule. The blocked-round announcement depends on the
// rule: rule 0 says "Partie" and the others say "Manche", so the other word fails.
std::optional<PauseRange> RemarkPause(int rule, const std::string& text) {
    for (const Remark& remark : Remarks) {
        if (text == remark.Text) {
            return PauseRange{remark.Least, remark.Most};
        }
    }
    if (text == (rule == 0 ? "Partie bloquée !" : "Manche bloquée !")) {
        return PauseRange{2000, 2000};
    }
    return std::nullopt;
}

// Exact whole-string comparison, so a comment with an extra space or a trailing period fails.
bool IsCommentText(const std::string& text) {
    for (const char* comment : Comments) {
        if (text == comment) {
            return true;
        }
    }
    return false;
}

// Templates are tried in table order and the first match wins. A template tagged with another rule
// is never tried, so a rule 3 message shown under rule 1 is rejected. The draw with totals, tagged
// SeveralRounds, is accepted under every rule but 0.
std::optional<std::vector<long long>> MessageNumbers(int rule, const std::string& text) {
    for (const Message& message : Messages) {
        if (message.Rule == rule || (message.Rule == SeveralRounds && rule != 0)) {
            if (auto numbers = Match(message.Pattern, text)) {
                return numbers;
            }
        }
    }
    return std::nullopt;
}

// A score label must be one to 18 digits and nothing else, so a negative score such as "-4" is not
// a score text.
bool IsScoreText(const std::string& text) {
    return Match("#", text).has_value();
}

} // namespace ProgramTexts
