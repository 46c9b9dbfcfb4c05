#pragma once
// Reads a whole file that could be anything: a folder, a device that never
// ends (/dev/zero), or far bigger than a text the game expects.
#include <cstddef>
#include <string>

namespace rl {

enum class FileReadStatus { Ok, Missing, NotRegular, TooLarge, Unreadable };

// Reads at most maxBytes (one more byte makes it TooLarge) of a regular file.
FileReadStatus readWholeFile(const std::string& path, std::size_t maxBytes, std::string& text);
// "cannot open the file", "not a regular file", ... for messages.
std::string describe(FileReadStatus status, std::size_t maxBytes);

} // namespace rl
