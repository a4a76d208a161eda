#include "WindowedRun.h"

#include <iostream>

int runWindowed(const CommandLine&) {
    std::cerr << "trailblade: this build has no window yet; run it with --headless "
                 "(for example --headless --scenario FILE).\n";
    return 2;
}
