// The playtest command: the game, driven by a script.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "playtest/script.h"

// Turns the flags into one Options value, builds a Driver from it and has runScript play the
// commands, with the script's output going to standard output. A std::exception from any of these
// steps, such as a time that cannot be read, ends as one line on standard error and a failing exit
// code.
int main(int argc, char** argv) {
    using namespace ringlight;
    try {
        playtest::Options options;
        std::string now;
        std::string scriptFile;
        CLI::App parser("Plays Ringlight by a script; docs/playtest.md lists its commands.", "playtest");
        addAppFlags(parser, options.app);
        parser.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");
        parser.add_option("--now", now, "The device's time at the start, as 2027-01-05T10:00")->type_name("TIME");
        parser.add_option("--record", options.record, "Writes what the game plays, as a wave file")->type_name("FILE");
        parser.add_flag("--stems", options.stems, "With --record: the voice lines and the rest as files of their own");
        parser.add_option("SCRIPT", scriptFile, "Standard input unless given")->check(CLI::ExistingFile);
        if (const auto exitCode = parseFlags(parser, argc, argv)) return *exitCode;

        // Left unset without the flag, so that the driver keeps the device's own time.
        if (!now.empty()) options.now = playtest::parseTime(now);
        // Without a SCRIPT this stream opens nothing and is never read, since std::cin takes its
        // place below.
        std::ifstream file(scriptFile);
        playtest::Driver game(options);
        playtest::runScript(game, scriptFile.empty() ? std::cin : file, std::cout);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Printed with stdio, which cannot throw again on the way out.
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
