#pragma once

#include <filesystem>
#include <string_view>

namespace strivane::test {

/// A fresh folder for one test. It is removed afterwards, unless the test failed: then its path is printed.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    /// Writes a file below the folder, making the folders on its way.
    void Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};

} // namespace strivane::test
