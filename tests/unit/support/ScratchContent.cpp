/*
 * Builds a content folder for one test by copying chosen shipped folders under the system temp
 * folder. The process id and test name keep parallel runs apart.
 */
#include "ScratchContent.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace rl::test {

std::filesystem::path makeScratchContent(const std::filesystem::path& shippedContent, const std::string& tag,
                                         std::initializer_list<const char*> folders) {
    namespace fs = std::filesystem;
    // Null while no test is running, as in suite-wide setup.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path root = fs::temp_directory_path() / ("ridgeline-" + tag + "-" + std::to_string(::getpid()) + "-" +
                                                       (info ? info->name() : "setup"));
    fs::create_directories(root / "scenes");
    for (const char* folder : folders) fs::copy(shippedContent / folder, root / folder, fs::copy_options::recursive);
    return root;
}

} // namespace rl::test
