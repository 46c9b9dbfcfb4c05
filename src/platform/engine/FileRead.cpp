/*
 * Checks what a path is before opening it, then reads it in 64 KiB chunks until the data ends or
 * passes the cap, and reports the outcome as a status that can be turned into a message.
 */
#include "platform/engine/FileRead.h"

#include <filesystem>
#include <fstream>

namespace rl {

FileReadStatus readWholeFile(const std::string& path, std::size_t maxBytes, std::string& text) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return FileReadStatus::Missing;
    // Tested before the open, since opening a pipe could block.
    if (!fs::is_regular_file(status)) return FileReadStatus::NotRegular;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileReadStatus::Unreadable;
    // Read through the cap rather than trusting the size the file reports.
    text.clear();
    char chunk[1 << 16];
    // A short last read fails but still has a gcount, so its bytes are kept; the next read yields
    // 0 and ends the loop.
    while (text.size() <= maxBytes && in.read(chunk, sizeof chunk).gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return FileReadStatus::Unreadable;
    return text.size() > maxBytes ? FileReadStatus::TooLarge : FileReadStatus::Ok;
}

std::string describe(FileReadStatus status, std::size_t maxBytes) {
    switch (status) {
    case FileReadStatus::Ok: return "read";
    case FileReadStatus::Missing:
    case FileReadStatus::Unreadable: return "cannot open the file";
    case FileReadStatus::NotRegular: return "not a regular file";
    case FileReadStatus::TooLarge:
        // The shift drops fractions: 1.5 MiB prints as 1 MB.
        return "the file is larger than " +
               (maxBytes >= (1u << 20) ? std::to_string(maxBytes >> 20) + " MB" : std::to_string(maxBytes) + " bytes");
    }
    return "cannot open the file";
}

} // namespace rl
