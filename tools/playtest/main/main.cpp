/*
 * Reads the command line into a PlaytestOptions and runs one playtest with it, turning an
 * exception into a line on standard error and a failing exit code.
 */
#include "playtest/Playtest.h"
#include "playtest/Verb.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    constexpr std::int64_t kYear2200 = 7'258'118'400;
    try {
        CLI::App parser("Plays Quorin from a script, without a display.", "playtest");
        parser.footer("Verbs:\n" + quorin::Verb::Help());
        quorin::PlaytestOptions options;
        quorin::AddLaunchOptions(parser, options.launch);
        parser.add_option("--seed", options.seed, "Seeds the game's random numbers")->type_name("N");
        // Both ends of the range are accepted, so 0 and 7258118400 pass while -1 is refused. The
        // emptied description keeps those bounds out of the help text.
        parser.add_option("--now", options.now, "The time of the launch")
            ->type_name("UNIX")
            ->check(CLI::Range(std::int64_t{0}, kYear2200).description(""));
        parser.add_flag("--real-time", options.isRealTime,
                        "Runs on the machine's clock, not on a stepped one");
        parser.add_flag("--verbose", options.isVerbose, "Prints the game's log");
        parser.add_option("script", options.script, "The commands; standard input without it")
            ->type_name("FILE");
        // Parsing fills the options through references, so they are read only after it. A false
        // result plays nothing and still exits with success.
        if (quorin::ParseCommandLine(parser, argc, argv))
            quorin::RunPlaytest(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
