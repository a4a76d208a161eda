/*
 * Looks at a store's file with plain file calls, without SQLite, and renames a damaged one out of
 * the way. The header check sorts a path by its first 100 bytes and picks out the two marks that
 * identify a store. The move first finds one name that is free for the file and its three
 * companions alike, then renames the file, then the companions that exist.
 */
#include "engine/prefs/SqliteStoreFile.h"

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace eng::sqlitestore {

namespace {

namespace fs = std::filesystem;

// Widened to unsigned before shifting, so a first byte of 128 or more cannot overflow a signed
// int. Bytes 0, 0, 0, 2 give 2.
std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Exact to the second only; moveAside's counter separates two moves within one second.
std::string timestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Does not follow links, so a dangling symlink also counts as taken.
bool nameTaken(const std::string& name) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(name, ec);
    // A name that cannot even be looked at counts as taken: better another counter than a
    // rename that replaces something.
    if (ec && ec != std::errc::no_such_file_or_directory) return true;
    return fs::exists(status);
}

}  // namespace

FileHeader readHeader(const std::string& path) {
    FileHeader header;
    std::error_code ec;
    // A missing path or a directory keeps the default kind, Absent.
    if (!fs::is_regular_file(path, ec)) return header;
    std::ifstream in(path, std::ios::binary);
    unsigned char bytes[100] = {};
    in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    const std::streamsize got = in.gcount();
    // A file that cannot be opened also yields 0 bytes and reads as Empty.
    if (got == 0) {
        header.kind = FileHeader::Kind::Empty;
        return header;
    }
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its NUL
    // A file of 1 to 99 bytes is too short for a header, whatever it starts with.
    if (got < static_cast<std::streamsize>(sizeof bytes) || std::memcmp(bytes, kMagic, sizeof kMagic) != 0) {
        header.kind = FileHeader::Kind::NotADatabase;
        return header;
    }
    header.kind = FileHeader::Kind::Database;
    // SQLite's header format keeps the user version at offset 60 and the application id at 68,
    // both big-endian.
    header.userVersion = bigEndian32(bytes + 60);
    header.applicationId = bigEndian32(bytes + 68);
    return header;
}

bool moveAside(const std::string& path, std::string& movedTo, std::string& whyNot) {
    const std::string base = path + ".corrupt-" + timestampNow();
    std::string target;
    // Tries the bare name, then -1 up to -999.
    for (int counter = 0; counter < 1000 && target.empty(); ++counter) {
        std::string candidate = counter == 0 ? base : base + "-" + std::to_string(counter);
        bool free = !nameTaken(candidate);
        for (const char* suffix : kCompanionSuffixes) free = free && !nameTaken(candidate + suffix);
        if (free) target = std::move(candidate);
    }
    if (target.empty()) {
        whyNot = "no free name beside " + base;
        return false;
    }
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        whyNot = "renaming to " + target + " failed: " + ec.message();
        return false;
    }
    // Set before the companions move, so it names the file's new place even if one of them then
    // fails.
    movedTo = target;
    for (const char* suffix : kCompanionSuffixes) {
        const std::string companion = path + suffix;
        if (!nameTaken(companion)) continue;
        fs::rename(companion, target + suffix, ec);
        if (ec) {
            whyNot = "moved the file to " + target + " but not " + companion + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace eng::sqlitestore
