#include "scenario/ScenarioRunner.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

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
    // Read by hand: a stream would take a read that fails part way for the end of the file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return refuse(std::strerror(errno));
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int why = errno;
            ::close(fd);
            return refuse(std::strerror(why));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return runScenario(text, path, options, out);
}

}  // namespace scenario
