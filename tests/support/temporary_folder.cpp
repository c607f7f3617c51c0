/*
 * Keeps a numbered folder under the system's temporary one, and resolves each name by appending it
 * to fPath, which therefore must end in a backslash.
 */
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Orvix {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    fs::path path;
    int number = 0;
    do {
        path = fs::temp_directory_path() / (L"tonefuse-test-" + std::to_wstring(++number));
    } while (!fs::create_directory(path));
    fPath = path.native() + L'\\';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // parent_path only strips the final backslash here. The error code keeps the destructor from
    // throwing.
    fs::remove_all(fs::path{fPath}.parent_path(), error);
    EXPECT_FALSE(error) << "A file in the temporary folder is still open, or read-only: " << error.message();
}

bool TemporaryFolder::Has(std::wstring_view name) const {
    return fs::exists(GetPath(name));
}

std::wstring TemporaryFolder::Write(std::wstring_view name, std::string_view bytes) const {
    const fs::path path = GetPath(name);
    fs::create_directories(path.parent_path());
    std::ofstream file{path, std::ios::binary};
    // Throws at once if the file did not open.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    // Flushed here, since a failure while the stream closes itself would go unnoticed.
    file << bytes << std::flush;
    return path.native();
}

std::string TemporaryFolder::Read(std::wstring_view name) const {
    std::ifstream file{fs::path{GetPath(name)}, std::ios::binary};
    file.exceptions(std::ios::failbit | std::ios::badbit);
    return {std::istreambuf_iterator<char>{file}, {}};
}

}  // namespace Orvix
