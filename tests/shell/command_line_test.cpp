// SPDX-License-Identifier: GPL-3.0-or-later
// The options the program reads before it opens any window.
#include "command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// One command line and what Parse must make of it: the action, the rule index it keeps
// (zero-based: "--rule 1" gives 0), and the complaint, empty when the line is accepted.
struct Case {
    std::vector<const char*> arguments; // after the program's name
    Action what;
    std::optional<int> startRule;
    std::string complaint;
};

// gtest uses this to name a failing case by its arguments, each in brackets, for example
// [--rule][2].
void PrintTo(const Case& c, std::ostream* os) {
    for (const char* argument : c.arguments)
        *os << '[' << argument << ']';
}

// Puts a program name in front because CommandLine::Parse takes argc and argv as main gets them.
// The vector is taken by value, so the case's own list stays as it was.
CommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "marvole");
    return CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data());
}

class Options : public ::testing::TestWithParam<Case> {};

TEST_P(Options, AreReadAsTheHelpDescribesThem) {
    const Case& c = GetParam();
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.What, c.what);
    EXPECT_EQ(line.StartRule, c.startRule);
    EXPECT_EQ(line.Complaint, c.complaint);
}

// Help wins over an earlier --rule, and the first --rule given is kept ("--rule 1 --rule 2" gives
// 0). Values outside 1 to 4, trailing text, an empty value and a number too large for any integer
// are refused, each quoted in the complaint. A --rule with no value at all has its own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, Options,
    ::testing::Values(
        Case{{}, Action::Play, std::nullopt, ""},
        Case{{"--version"}, Action::PrintVersion, std::nullopt, ""},
        Case{{"-v"}, Action::PrintVersion, std::nullopt, ""},
        Case{{"--help"}, Action::PrintHelp, std::nullopt, ""},
        Case{{"--rule", "2", "-h"}, Action::PrintHelp, std::nullopt, ""},
        Case{{"--rule", "1"}, Action::Play, 0, ""},
        Case{{"--rule=4"}, Action::Play, 3, ""},
        Case{{"-r", "3"}, Action::Play, 2, ""},
        Case{{"--rule", "1", "--rule", "2"}, Action::Play, 1, ""},
        Case{{"--rule", "0"}, Action::Refuse, std::nullopt,
             "règle inconnue : « 0 » (choisissez un numéro de 1 à 4)"},
        Case{{"--rule=5"}, Action::Refuse, std::nullopt,
             "règle inconnue : « 5 » (choisissez un numéro de 1 à 4)"},
        Case{{"--rule", "2x"}, Action::Refuse, std::nullopt,
             "règle inconnue : « 2x » (choisissez un numéro de 1 à 4)"},
        Case{{"--rule="}, Action::Refuse, std::nullopt,
             "règle inconnue : «  » (choisissez un numéro de 1 à 4)"},
        Case{{"--rule", "99999999999999999999"}, Action::Refuse, std::nullopt,
             "règle inconnue : « 99999999999999999999 » (choisissez un numéro de 1 à 4)"},
        Case{{"--rule"}, Action::Refuse, std::nullopt,
             "l'option --rule attend un numéro de règle (1 à 4)"},
        Case{{"--regle", "2"}, Action::Refuse, std::nullopt, "option inconnue : --regle"},
        Case{{"partie"}, Action::Refuse, std::nullopt, "option inconnue : partie"},
        // Qt's own options are not offered: the window takes no settings from the command line.
        Case{{"-platform", "xcb"}, Action::Refuse, std::nullopt, "option inconnue : -platform"}));

// The version line is "marvole " and MARVOLE_VERSION plus a newline. The help must name every
// option and end with a newline, and a refusal is prefixed with the program's name and points to
// --help.
TEST(OptionTexts, NameTheProgramItsVersionEveryOptionAndTheWayToTheHelp) {
    EXPECT_EQ(CommandLine::VersionText(), std::string("marvole ") + MARVOLE_VERSION + "\n");
    const std::string help = CommandLine::HelpText();
    for (const char* option : {"--rule N", "--help", "--version", "le Bergen game"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_EQ(help.back(), '\n');
    EXPECT_EQ(Parse({"-x"}).RefusalText(),
              "marvole : option inconnue : -x\n"
              "Saisissez « marvole --help » pour plus d'informations.\n");
}

} // namespace
