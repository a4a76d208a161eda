#pragma once
// Writing a whole file so that it is either the new bytes or what was there before, never a
// part: the bytes go to a temporary file beside it, are synced, and take its name at once.

#include <optional>
#include <string>

namespace eng {

// The plain file a write to `path` lands on: `path` itself, or where its symbolic links lead
// (a link is written through, never replaced). None, with the reason, when something other
// than a plain file is there (a folder, a named pipe, a device) or the links go round.
std::optional<std::string> replaceTarget(const std::string& path, std::string& error);

// Writes `bytes` to replaceTarget(path). False with the reason (the disk full, the folder
// missing or not writable, not a plain file) when the file could not be written; nothing is
// then left behind, and what was already there is untouched.
bool replaceFile(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace eng
