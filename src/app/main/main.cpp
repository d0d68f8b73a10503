/*
 * Reads the command line and plays the game, unless a request such as --version has already been
 * answered, which also counts as success. A std::exception that gets this far becomes a message on
 * the error stream and a failing exit code.
 */
#include "Version.h"
#include "app/DesktopGame.h"
#include "app/options/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    try {
        CLI::App parser("Quorin: run an internet cafe, and grow it into a chain.", "quorin");
        parser.set_version_flag("--version", "Quorin " QUORIN_VERSION "_" QUORIN_VERSION_CODE);
        quorin::LaunchOptions options;
        quorin::AddLaunchOptions(parser, options);
        if (quorin::ParseCommandLine(parser, argc, argv))
            quorin::PlayOnDesktop(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "quorin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
