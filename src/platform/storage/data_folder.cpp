/*
 * Claims one folder for one running game and maps plain names to files in it. The constructor
 * makes the folder and takes the lock, and throws if either fails, so the other methods can count
 * on both. After that, file errors are logged and come back as an empty result or false.
 */
#include "platform/storage/data_folder.h"

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "wire/server_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cstring>

namespace strivane {
namespace {

/// Leaves room, within what a file system allows, for the name of the file's draft.
constexpr std::size_t kLongestName = 200;

[[noreturn]] void Refuse(const std::filesystem::path& folder, std::string_view why) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), why));
}

} // namespace

DataFolder::DataFolder(const std::filesystem::path& path)
    : _path(std::filesystem::absolute(path.empty() ? DefaultPath() : path)) {
    // The result is true just when a folder was made. One that was already there gives false with
    // no error, and keeps the permissions it has.
    std::error_code error;
    if (std::filesystem::create_directories(StateFolder(), error)) {
        // The device id in it is what logs the player in. Not every file system has permissions.
        std::error_code ignored;
        std::filesystem::permissions(StateFolder(), std::filesystem::perms::owner_all, ignored);
    } else if (error) {
        Refuse(_path, error.message());
    }

    // The lock belongs to the open file, which a child process would share. Without O_CLOEXEC a
    // program started by the game could keep the folder claimed after the game ends.
    _claim = Descriptor(open((StateFolder() / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // LOCK_NB makes a second game fail at once with EWOULDBLOCK instead of waiting for the first
    // to end.
    if (_claim.Number() < 0 || flock(_claim.Number(), LOCK_EX | LOCK_NB) != 0) {
        Refuse(_path, errno == EWOULDBLOCK ? "another game is running on it; close that one, or give this one a "
                                             "folder of its own with --data-dir"
                                           : std::strerror(errno));
    }
}

std::filesystem::path DataFolder::DefaultPath() {
    return UserDataFolder();
}

bool DataFolder::IsPlainName(std::string_view name) {
    // Taken as unsigned, the bytes of UTF-8 letters are above ' ' and pass.
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c != '\x7F' && c != '/' && c != '\\'; };
    // The dot rule shuts out "." and "..", and also the drafts of WriteWholeFile, such as
    // ".save.new".
    return !name.empty() && name.size() <= kLongestName && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view name) const {
    if (!IsPlainName(name)) {
        LogWarning("'{}' is not a plain file name", name);
        return std::nullopt;
    }
    return _path / name;
}

bool DataFolder::Contains(std::string_view name) const {
    std::error_code ignored;
    // The name "state" is plain, but it is a folder and so not contained.
    return IsPlainName(name) && std::filesystem::is_regular_file(_path / name, ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const try {
    const auto file = PathOf(name);
    // A missing file gives nothing without a log line; a file that exists but cannot be read is
    // logged below.
    return file ? ReadWholeFile(*file) : std::nullopt;
} catch (const std::system_error& error) {
    LogError("Could not read {}", error.what());
    return std::nullopt;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) const try {
    const auto file = PathOf(name);
    if (file) {
        WriteWholeFile(*file, bytes);
    }
    return file.has_value();
} catch (const std::system_error& error) {
    LogError("Could not write {}: {}", name, error.code().message());
    return false;
}

bool DataFolder::Remove(std::string_view name) const {
    std::error_code error;
    // A name that is absent, not plain or a folder's leaves the error clear, so the result is
    // true.
    if (Contains(name) && !std::filesystem::remove(_path / name, error) && error) {
        LogError("Could not remove {}: {}", name, error.message());
    }
    return !error;
}

} // namespace strivane
