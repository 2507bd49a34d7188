// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// What the program was asked on its command line. Read before any window or display is touched,
// so that --version and --help answer anywhere, even without a display.
class CommandLine {
public:
    enum class Action { Play, PrintVersion, PrintHelp, Refuse };

    // argv[0] is the program's name; the others are its options.
    static CommandLine Parse(int argc, const char* const* argv);

    Action What = Action::Play;
    // With Play: the rule whose table opens at once, 0..3, instead of the rules screen.
    std::optional<int> StartRule;
    // With Refuse: the one-line complaint, without the hint that follows it.
    std::string Complaint;

    // The texts the program prints for each action, in French, each ending in a new line.
    static std::string VersionText();
    static std::string HelpText();
    // The complaint, then how to read the help.
    std::string RefusalText() const;

    // The exit status of a refused command line, as other programs use it for bad usage.
    static constexpr int UsageExitCode = 2;
};
