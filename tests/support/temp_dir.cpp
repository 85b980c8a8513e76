/*
 * Makes a folder with a unique name for a test, fills it on request, and removes it at the end
 * unless the test has failed.
 */
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace strivane::test {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "strivane-test-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TempDir::~TempDir() {
    if (testing::Test::HasFailure()) {
        std::cerr << "The test's files are kept in " << _path << '\n';
        return;
    }
    // The overload with an error code does not throw, as a destructor must not.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempDir::Write(std::string_view name, std::string_view bytes) const {
    const auto file = _path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace strivane::test
