/*
 * Reads and replaces whole files, with failures thrown as std::system_error. A write goes to a
 * draft beside the file, then to the disk, and only then takes the file's name by a rename.
 */
#include "platform/storage/files.h"

#include "platform/net/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace strivane {
namespace {

// Reads errno, so call it straight after the failed call.
[[noreturn]] void Fail(const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), file.string());
}

void WriteToDisk(const std::filesystem::path& file, std::string_view bytes) {
    // O_TRUNC clears a draft left by an interrupted run; O_NOFOLLOW fails on a symbolic link
    // instead of writing through it.
    const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (out.Number() < 0) {
        Fail(file);
    }
    // One write may take fewer bytes than it was given, so the rest is offered again.
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(out.Number(), bytes.data(), bytes.size()));
        if (written < 0) {
            Fail(file);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Must come before the rename, or a power cut could leave the new name on incomplete data.
    if (fdatasync(out.Number()) != 0) {
        Fail(file);
    }
}

/// Makes a rename outlast a power cut. Not every file system can, and the rename holds either way.
void SyncFolder(const std::filesystem::path& folder) {
    const Descriptor entries(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (entries.Number() >= 0) {
        fsync(entries.Number());
    }
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Number() < 0) {
        // Absence alone gives nothing. Were other errors treated alike, Device would replace an id
        // it merely failed to read.
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail(file);
    }
    std::string bytes;
    std::array<char, 16384> block;
    // Zero is the end of the file; a negative count enters the loop and throws.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(in.Number(), block.data(), block.size()))) {
        if (count < 0) {
            Fail(file);
        }
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    // A rename cannot cross file systems, so the draft shares the folder: "device-id" is drafted
    // as ".device-id.new".
    const std::filesystem::path draft = file.parent_path() / ("." + file.filename().string() + ".new");
    try {
        WriteToDisk(draft, bytes);
        std::filesystem::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    SyncFolder(file.parent_path());
}

} // namespace strivane
