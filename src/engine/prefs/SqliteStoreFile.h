#pragma once
// The store's file seen from outside SQLite: what its header says before SQLite may touch it,
// and moving a damaged store, with its journal files, aside.

#include <cstdint>
#include <string>

namespace eng::sqlitestore {

// What the first 100 bytes of a file say it is, read before SQLite may touch the file (a hot
// journal of another program's database would be rolled back just by reading it).
struct FileHeader {
    enum class Kind { Absent, Empty, NotADatabase, Database } kind = Kind::Absent;
    std::uint32_t applicationId = 0;
    std::uint32_t userVersion = 0;
};

FileHeader readHeader(const std::string& path);

// Renames path, and whichever journal files SQLite keeps beside it, to a free
// <path>.corrupt-YYYYMMDD-HHMMSS[-N]. Moving the companions matters as much as the file: a WAL
// left behind would be replayed into, or deleted by, the store that replaces it.
bool moveAside(const std::string& path, std::string& movedTo, std::string& whyNot);

}  // namespace eng::sqlitestore
