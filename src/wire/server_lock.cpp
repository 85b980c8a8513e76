/*
 * Lets a server and games share state through locks on single bytes of one file, beside the
 * address written in it. The server claims the folder and then publishes its address, which games
 * can read while the Ready lock is held. Use is a shared lock for games and an exclusive one for a
 * closing server, so the two cannot overlap.
 */
#include "wire/server_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>

namespace strivane {
namespace {

/// Each fact is a lock on one byte of the file, whose text is the server's address.
enum class Fact { Claimed, Ready, Used };

// The fields not named here become zero, among them l_pid, which the F_OFD commands require to be
// zero.
flock LockOn(Fact fact, short kind) {
    return {.l_type = kind, .l_whence = SEEK_SET, .l_start = static_cast<off_t>(fact), .l_len = 1};
}

// An F_OFD lock belongs to the open file description, so two ServerLock objects conflict even
// within one process. On a conflict this fails at once.
bool Set(int file, Fact fact, short kind) {
    flock lock = LockOn(fact, kind);
    return fcntl(file, F_OFD_SETLK, &lock) == 0;
}

// Asks whether a write lock could be placed, since that conflicts with read and write locks alike.
// Locks set through the same descriptor do not count.
bool IsSetByOthers(int file, Fact fact) {
    flock lock = LockOn(fact, F_WRLCK);
    return fcntl(file, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

/// The convention has a relative path in these variables ignored.
std::optional<std::filesystem::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? std::optional<std::filesystem::path>(value) : std::nullopt;
}

} // namespace

std::filesystem::path UserDataFolder() {
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME")) {
        return *data / "strivane";
    }
    if (const auto home = FolderFromEnvironment("HOME")) {
        return *home / ".local/share/strivane";
    }
    throw std::runtime_error("there is no home folder to keep the game's data in; name a folder with --data-dir");
}

ServerLock::ServerLock(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::create_directories(folder, error)) {
        // Not every file system has permissions.
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    }
    // Close-on-exec keeps a program started from here from inheriting the descriptor, which would
    // hold the locks after this object has closed its own.
    _file = open((folder / "server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_file < 0) {
        throw std::system_error(error ? error.value() : errno, std::generic_category(),
                                "cannot use the folder " + folder.string());
    }
}

ServerLock::~ServerLock() {
    close(_file);
}

bool ServerLock::Claim() {
    return Set(_file, Fact::Claimed, F_WRLCK);
}

void ServerLock::Publish(const std::string& url) {
    // The Ready lock comes last, so that a game that sees it finds the whole address written.
    if (ftruncate(_file, 0) != 0 || pwrite(_file, url.data(), url.size(), 0) != std::ssize(url) ||
        !Set(_file, Fact::Ready, F_WRLCK)) {
        throw std::system_error(errno, std::generic_category(), "cannot write server.lock");
    }
}

bool ServerLock::CloseIfUnused() {
    return Set(_file, Fact::Used, F_WRLCK);
}

bool ServerLock::BeginUse() {
    return Set(_file, Fact::Used, F_RDLCK);
}

void ServerLock::EndUse() {
    Set(_file, Fact::Used, F_UNLCK);
}

bool ServerLock::IsUsedByOthers() const {
    flock lock = LockOn(Fact::Used, F_WRLCK);
    // A write lock there is the closing server's.
    return fcntl(_file, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_RDLCK;
}

bool ServerLock::IsClaimed() const {
    return IsSetByOthers(_file, Fact::Claimed);
}

std::optional<std::string> ServerLock::Url() const {
    std::array<char, 64> text{};
    const ssize_t size = IsSetByOthers(_file, Fact::Ready) ? pread(_file, text.data(), text.size(), 0) : 0;
    return size > 0 ? std::optional(std::string(text.data(), static_cast<std::size_t>(size))) : std::nullopt;
}

} // namespace strivane
