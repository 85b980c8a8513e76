/*
 * Looks up an IPv4 address with a time limit and a way to cancel. A detached thread asks the
 * resolver and rings a bell when done; the caller waits on that bell and its own.
 */
#include "platform/net/resolve.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <atomic>
#include <memory>
#include <thread>

namespace strivane {
namespace {

constexpr std::chrono::seconds kLookupLimit{5};

// Shared by both threads, so it outlives whichever leaves first. INADDR_NONE means no answer.
struct Lookup {
    std::atomic<std::uint32_t> address = INADDR_NONE;
    Bell finished;
};

void LookUp(const std::string& host, const std::shared_ptr<Lookup>& lookup) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) == 0) {
        lookup->address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
        freeaddrinfo(found);
    }
    // Rung after the address is stored, so a woken caller finds it.
    lookup->finished.Ring();
}

} // namespace

std::optional<std::uint32_t> ResolveHost(const std::string& host, const Bell& cancel) {
    if (in_addr numeric{}; inet_pton(AF_INET, host.c_str(), &numeric) == 1) {
        return numeric.s_addr;
    }
    // The system's resolver cannot be interrupted, so it gets a thread that nobody has to wait for.
    const auto lookup = std::make_shared<Lookup>();
    std::thread(LookUp, host, lookup).detach();
    cancel.Await(lookup->finished, kLookupLimit);
    // Tells the outcome by itself: after a failure, or a wait cut short without an answer, it is
    // still INADDR_NONE.
    const std::uint32_t address = lookup->address;
    return address != INADDR_NONE ? std::optional(address) : std::nullopt;
}

} // namespace strivane
