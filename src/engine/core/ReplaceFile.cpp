/*
 * Finds the plain file behind a path and replaces its contents in one step. replaceFile first
 * resolves the links, then writes and syncs a temporary file next to the target, and finally
 * renames it over the target. Until that rename the old file is untouched, and a failure on the
 * way removes the temporary file and reports the reason in error.
 */
#include "engine/core/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {

std::optional<std::string> replaceTarget(const std::string& path, std::string& error) {
    // As many links as the system itself follows before it gives up.
    constexpr int kMostLinks = 40;
    std::string target = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat st {};
        // lstat looks at the link itself; stat would follow it and hide where it leads.
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT) return target;  // a new file (or a link's target yet to be made)
            error = "cannot reach " + target + ": " + std::strerror(errno);
            return std::nullopt;
        }
        if (S_ISREG(st.st_mode)) return target;
        if (!S_ISLNK(st.st_mode)) {
            error = target + " is not a plain file";
            return std::nullopt;
        }
        // The spare byte shows truncation: a 10-byte link gets 11 bytes, and a result filling all
        // 11 means it grew since lstat. A reported size of zero gets 4096 instead.
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) {
            error = "cannot read the link " + target + (n < 0 ? std::string(": ") + std::strerror(errno) : "");
            return std::nullopt;
        }
        link.resize(static_cast<std::size_t>(n));
        const std::size_t slash = target.rfind('/');
        // A relative link counts from the folder holding it: /a/b pointing to c leads to /a/c.
        target = link.front() == '/' || slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
    }
    error = path + " leads through more than " + std::to_string(kMostLinks) + " symbolic links";
    return std::nullopt;
}

bool replaceFile(const std::string& path, const std::string& bytes, std::string& error) {
    const std::optional<std::string> target = replaceTarget(path, error);
    if (!target) return false;
    // The same folder keeps the rename within one file system, and the process id keeps two
    // processes off each other's temporary file.
    const std::string temporary = *target + ".part-" + std::to_string(getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temporary + ": " + std::strerror(errno);
        return false;
    }
    const auto fail = [&](const std::string& what) {
        // The message is built first, because close and unlink may overwrite errno.
        error = what + " " + temporary + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // Interrupted before writing anything, so try again; a short write carries on from
        // written.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the message.
            if (n == 0) errno = ENOSPC;
            return fail("cannot write");
        }
        written += static_cast<std::size_t>(n);
    }
    // Synced before the rename, so that a crash cannot leave the name on bytes that never reached
    // the disk.
    if (::fsync(fd) != 0) return fail("cannot sync");
    // Not through fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        error = "cannot close " + temporary + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), target->c_str()) != 0) {
        error = "cannot rename " + temporary + " to " + *target + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
