#pragma once

#include <chrono>
#include <utility>

namespace strivane {

/// Owns a file descriptor, or none.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor();

    int Number() const { return _number; }

private:
    int _number;
};

/// Lets one thread interrupt another's wait on a socket. Once rung it stays so until it is reset.
class Bell {
public:
    enum class Wait { Ready, Rung, TimedOut };
    enum class For { Reading, Writing };
    static constexpr std::chrono::milliseconds kForever{-1};

    Bell();

    void Ring() const;
    void Reset() const;
    /// Waits until the descriptor is ready or has failed, the bell rings, or the time is up. The bell comes first.
    Wait Await(int descriptor, For use, std::chrono::milliseconds limit) const;
    /// The same with another bell in place of the descriptor.
    Wait Await(const Bell& other, std::chrono::milliseconds limit) const {
        return Await(other._event.Number(), For::Reading, limit);
    }

private:
    Descriptor _event;
};

} // namespace strivane
