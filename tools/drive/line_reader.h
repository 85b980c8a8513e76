#pragma once

#include <optional>
#include <string>

namespace strivane {

/// Lines from standard input, with a way to ask whether one is there without waiting for it.
class LineReader {
public:
    /// Whether Next would return at once.
    bool IsReady();
    /// Waits for a line; nothing at the end of the input.
    std::optional<std::string> Next();

private:
    bool HasLine() const { return _ended || _buffer.find('\n') != std::string::npos; }
    void ReadSome();

    std::string _buffer;
    bool _ended = false;
};

} // namespace strivane
