#pragma once
// Writing a whole file so that it is either the new bytes or what was there before, never a
// part: the bytes go to a temporary file beside it, are synced, and take its name at once.

#include <string>

namespace eng {

// False with the reason (the disk full, the folder missing or not writable) when the file
// could not be written; nothing is then left behind, and a file already at path is untouched.
bool replaceFile(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace eng
