#include "scenario/ScenarioRunner.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "scenario/ScenarioRun.h"

namespace scenario {

int runScenario(const std::string& text, const std::string& fileName, const ScenarioOptions& options,
                std::ostream& out) {
    ScenarioRun run(fileName, options, out);
    return run.execute(text);
}

int runScenarioFile(const std::string& path, const ScenarioOptions& options, std::ostream& out, std::ostream& err) {
    // A scenario that cannot be read must never pass as an empty one: that would be a false pass.
    const auto refuse = [&](const std::string& why) {
        err << "trailblade: cannot read scenario " << path << ": " << why << std::endl;
        return 2;
    };
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return refuse("no such file");
    if (std::filesystem::is_directory(status)) return refuse("it is a folder");
    if (!std::filesystem::is_regular_file(status)) return refuse("not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse(std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return refuse(std::strerror(errno));
    return runScenario(text.str(), path, options, out);
}

}  // namespace scenario
