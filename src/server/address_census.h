#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace strivane::server {

/// The text by which a client's address is counted and compared wherever the server keys by address: an IPv4 address
/// written as IPv4-mapped IPv6 (::ffff:192.0.2.7) is the IPv4 address itself.
inline std::string ClientAddress(const boost::asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()).to_string();
    }
    return address.to_string();
}

/// Counts the connections that each client address holds on one port, so that no one client can take all that the
/// port holds and lock the others out. For one thread.
class AddressCensus {
    struct Counts {
        std::size_t perAddress;
        std::unordered_map<std::string, std::size_t> held;
    };

public:
    /// One connection's place, given back when it is destroyed. It may outlive the census.
    class Place {
    public:
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        Place(Place&&) noexcept = default;
        Place& operator=(Place&&) = delete;
        ~Place() {
            if (_counts && --_counts->held.at(_address) == 0) {
                _counts->held.erase(_address);
            }
        }

    private:
        friend AddressCensus;
        Place(std::shared_ptr<Counts> counts, std::string address)
            : _counts(std::move(counts)), _address(std::move(address)) {}

        std::shared_ptr<Counts> _counts;
        std::string _address;
    };

    explicit AddressCensus(std::size_t perAddress) : _counts(std::make_shared<Counts>(Counts{perAddress, {}})) {}

    /// Nothing when the address, as ClientAddress writes it, already holds as many as it may.
    std::optional<Place> Admit(const std::string& address) {
        std::size_t& held = _counts->held[address];
        if (held >= _counts->perAddress) {
            return std::nullopt;
        }
        ++held;
        return Place(_counts, address);
    }

private:
    std::shared_ptr<Counts> _counts;
};

} // namespace strivane::server
