/*
 * Parses the command line and hands it to one run mode, whose result becomes the exit code. The
 * modes are tested in a fixed order and the first one set wins; with none set, the game runs in a
 * window.
 */
#include <iostream>

#include "CommandLine.h"
#include "ContentCheck.h"
#include "TextCheck.h"
#include "TypeDump.h"
#include "WindowedRun.h"
#include "scenario/HeadlessRun.h"

int main(int argc, char** argv) {
    std::string error;
    const std::optional<CommandLine> options = parseCommandLine(argc, argv, error);
    if (!options) {
        std::cerr << "trailblade: " << error << "\n\n" << usageText();
        return 2;
    }
    if (options->help) {
        std::cout << usageText();
        return 0;
    }
    // A std::exception out of a mode ends as one message and code 2, like a bad command line.
    try {
        if (options->checkTexts) return runTextCheck(std::cout);
        if (options->checkContent) return runContentCheck(std::cout);
        if (options->dumpTypes) return runTypeDump(std::cout);
        if (options->scenario) return runScenarioCommand(*options);
        if (options->dumpScene) return runSceneDump(*options);
        if (options->headless) return runHeadless(*options);
        return runWindowed(*options);
    } catch (const std::exception& e) {
        std::cerr << "trailblade: " << e.what() << "\n";
        return 2;
    }
}
