// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace {

// Begins both the version line and every refusal line.
constexpr std::string_view ProgramName = "marvole";
// The rules as the rules screen numbers its pictures, first to fourth.
constexpr int FirstRuleNumber = 1;
constexpr int LastRuleNumber = 4;

// A line that tells the caller to print Complaint through RefusalText and to exit with
// UsageExitCode.
CommandLine Refused(std::string complaint) {
    CommandLine line;
    line.What = CommandLine::Action::Refuse;
    line.Complaint = std::move(complaint);
    return line;
}

// A line with no rule and no complaint, used for the actions that only print a text.
CommandLine Answered(CommandLine::Action what) {
    CommandLine line;
    line.What = what;
    return line;
}

// A rule number as the user gives it, 1..4; nothing for any other text.
std::optional<int> RuleNumber(std::string_view text) {
    int number = 0;
    // from_chars takes no leading spaces or '+', and it refuses empty text, so " 3", "+3" and ""
    // all give nothing, while "03" reads as 3.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses trailing text: "2x" stops after "2" and is refused, and "5" parses but
    // falls outside 1..4.
    if (error != std::errc() || end != text.data() + text.size() || number < FirstRuleNumber ||
        number > LastRuleNumber)
        return std::nullopt;
    return number;
}

} // namespace

// Options are taken left to right, and the first one that decides stops the walk: "--bogus --help"
// is refused, "--help --bogus" prints the help, and with two --rule options the last one wins.
CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Either answers whatever else the line holds.
        if (argument == "--version" || argument == "-v")
            return Answered(Action::PrintVersion);
        if (argument == "--help" || argument == "-h")
            return Answered(Action::PrintHelp);
        std::string_view value;
        if (argument == "--rule" || argument == "-r") {
            // A trailing "-r" has nothing left to read as its number.
            if (i + 1 >= argc)
                return Refused("l'option " + std::string(argument) +
                               " attend un numéro de règle (1 à 4)");
            // The next argument is consumed whatever it looks like, so "-r --help" reads "--help"
            // as a rule and refuses it.
            value = argv[++i];
        } else if (argument.starts_with("--rule=")) {
            // "--rule=" with nothing after it leaves an empty value, which RuleNumber refuses.
            value = argument.substr(std::string_view("--rule=").size());
        } else {
            return Refused("option inconnue : " + std::string(argument));
        }
        const std::optional<int> number = RuleNumber(value);
        if (!number)
            return Refused("règle inconnue : « " + std::string(value) +
                           " » (choisissez un numéro de 1 à 4)");
        // Stored from 0, so "--rule 3" opens the rule with index 2.
        line.StartRule = *number - FirstRuleNumber;
    }
    return line;
}

std::string CommandLine::VersionText() {
    // The program name, a space, then MARVOLE_VERSION, which must be text that can be appended to
    // a std::string.
    return std::string(ProgramName) + " " + MARVOLE_VERSION + "\n";
}

std::string CommandLine::HelpText() {
    return "Utilisation : marvole [OPTION]\n"
           "Jeu de dominos : jouez contre Dovid selon l'une de quatre règles.\n"
           "\n"
           "Options :\n"
           "  -r, --rule N   ouvre directement la table de la règle N, sans passer\n"
           "                 par l'écran des règles :\n"
           "                   1  le double-six\n"
           "                   2  le double-six aux points\n"
           "                   3  le cinq partout (ou \"muggins\")\n"
           "                   4  le Bergen game\n"
           "  -h, --help     affiche cette aide et quitte\n"
           "  -v, --version  affiche la version et quitte\n"
           "\n"
           "Sans option, le jeu s'ouvre sur l'écran des règles.\n";
}

std::string CommandLine::RefusalText() const {
    return std::string(ProgramName) + " : " + Complaint + "\n" +
           "Saisissez « marvole --help » pour plus d'informations.\n";
}
