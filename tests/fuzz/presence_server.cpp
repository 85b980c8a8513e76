// What the presence server reads from its clients, and what its roster makes of it. The input is a stream of
// messages, each after a byte that says which of four lines sent it; a line that sends what the server refuses is
// closed and forgotten, as the server does. Whatever the roster sends must read as a sound answer at the client.

#include "server/presence/roster.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace strivane;
using namespace strivane::wire;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

/// Vouches for every player but "stranger", and lists each as a friend of the others.
class Accounts final : public server::PresenceAccounts {
public:
    std::optional<Profile> Vouch(const std::string& playerId, const std::string&) override {
        if (playerId == "stranger") {
            return std::nullopt;
        }
        return Profile{.displayName = playerId == "named" ? "Ayla" : "", .friends = {"alice", "bob", "named"}};
    }
};

class Line final : public server::PresenceLine {
public:
    const std::string& Address() const override { return _address; }

    void Send(std::string_view bytes) override {
        Require(!closed);
        BinaryReader reader(bytes, presence::kLimits);
        if (!answered) {
            presence::ReadLoginAnswer(reader);
            answered = true;
        } else {
            Require(!std::holds_alternative<presence::Unknown>(presence::ReadServerMessage(reader)));
        }
        Require(reader.Status() == ReadStatus::Ok && reader.Consumed() == bytes.size());
    }

    void Close() override { closed = true; }

    bool answered = false;
    bool closed = false;

private:
    std::string _address = "127.0.0.1";
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Accounts accounts;
    server::Roster roster(accounts);
    std::array<std::unique_ptr<Line>, 4> lines;
    for (auto& line : lines) {
        line = std::make_unique<Line>();
    }

    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (rest.size() > 1) {
        std::unique_ptr<Line>& line = lines[static_cast<unsigned char>(rest.front()) % lines.size()];
        rest.remove_prefix(1);
        BinaryReader reader(rest, presence::kLimits);
        const presence::ClientMessage message = presence::ReadClientMessage(reader);
        if (reader.Status() != ReadStatus::Ok) {
            break;
        }
        rest.remove_prefix(reader.Consumed());
        if (line->closed || !roster.Handle(*line, message)) {
            line->closed = true;
        }
        // The server forgets a closed line once its socket reports the end, and a new one may then take its place.
        for (auto& each : lines) {
            if (each->closed) {
                roster.Remove(*each);
                each = std::make_unique<Line>();
            }
        }
    }
    for (const auto& line : lines) {
        roster.Remove(*line);
    }
    return 0;
}
