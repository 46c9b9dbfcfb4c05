#pragma once
// A scratch content folder for one test: includes stay inside their content
// folder, so a test scene gets copies of the shipped folders it includes.
#include <filesystem>
#include <initializer_list>
#include <string>

namespace rl::test {

// Makes TMP/ridgeline-TAG-PID-TEST with an empty scenes/ and copies of
// `folders` from `shippedContent`; the caller removes it.
std::filesystem::path makeScratchContent(const std::filesystem::path& shippedContent, const std::string& tag,
                                         std::initializer_list<const char*> folders);

} // namespace rl::test
