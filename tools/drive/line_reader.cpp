/*
 * Splits standard input into lines through a buffer of its own, reading the descriptor directly
 * because bytes held back by a stdio buffer would be hidden from poll.
 */
#include "line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace strivane {

bool LineReader::IsReady() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (!HasLine() && poll(&input, 1, 0) > 0) {
        ReadSome();
    }
    return HasLine();
}

std::optional<std::string> LineReader::Next() {
    while (!HasLine()) {
        ReadSome();
    }
    if (_buffer.empty()) {
        return std::nullopt;
    }
    // The last line may lack its newline: find then gives npos, and the whole rest of the buffer
    // is taken and erased.
    std::string line = _buffer.substr(0, _buffer.find('\n'));
    _buffer.erase(0, line.size() + 1);
    return line;
}

void LineReader::ReadSome() {
    std::array<char, 4096> bytes;
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count > 0) {
        _buffer.append(bytes.data(), static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
        _ended = true;
    }
}

} // namespace strivane
