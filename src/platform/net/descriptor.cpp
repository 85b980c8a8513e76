/*
 * Closes owned descriptors and builds an interruptible wait on an eventfd. Ring makes the eventfd
 * readable, and it stays so until Reset reads the count back to zero, so a ring before Await is
 * not lost.
 */
#include "platform/net/descriptor.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace strivane {

Descriptor::~Descriptor() {
    if (_number >= 0) {
        close(_number);
    }
}

Bell::Bell() : _event(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void Bell::Ring() const {
    eventfd_write(_event.Number(), 1);
}

void Bell::Reset() const {
    eventfd_t rings = 0;
    // Does not block on a bell that has not rung, because the eventfd is non-blocking.
    eventfd_read(_event.Number(), &rings);
}

Bell::Wait Bell::Await(int descriptor, For use, std::chrono::milliseconds limit) const {
    if (_event.Number() < 0) {
        // The process was out of descriptors. A wait that nothing could interrupt must not begin.
        return Wait::Rung;
    }
    const short wanted = use == For::Reading ? POLLIN : POLLOUT;
    std::array<pollfd, 2> watched{{{_event.Number(), POLLIN, 0}, {descriptor, wanted, 0}}};
    while (poll(watched.data(), watched.size(), static_cast<int>(limit.count())) < 0 && errno == EINTR) {
    }
    if (watched[0].revents != 0) {
        return Wait::Rung;
    }
    // poll reports errors and hang-ups unasked, so those count as Ready too.
    return watched[1].revents != 0 ? Wait::Ready : Wait::TimedOut;
}

} // namespace strivane
