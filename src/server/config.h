#pragma once

#include "wire/backend.h"
#include "wire/web_api.h"

#include <chrono>
#include <filesystem>

namespace strivane::server {

struct LeagueConfig {
    std::string name;
    std::chrono::seconds period{};
    /// Ten, best first.
    std::vector<KovatrimLeague::Rewarded> rewards;
};

/// What one client address may hold at once on each port, and how fast it may open accounts.
struct AddressLimits {
    std::size_t httpConnections = 0;
    std::size_t presenceConnections = 0;
    std::size_t matchConnections = 0;
    /// As many at once, and again as many in each hour.
    int accountsPerHour = 0;
};

/// What the operator decides. data/server/defaults.yaml explains each setting.
struct Config {
    std::string titleId;
    std::string publicUrl;
    bool behindProxy = false;
    std::chrono::seconds presenceSilence{};
    std::chrono::seconds challengeLife{};
    std::chrono::seconds requestLife{};
    AddressLimits perAddress;
    TextMap titleData;
    std::string catalogue;
    std::map<std::string, StoreListing> stores;
    API::PlayerInit starterGift;
    LeagueConfig league;
};

/// Reads the files, each laid over those before it. A mistake throws a std::runtime_error whose one line names the
/// file and the setting.
Config ReadConfig(const std::vector<std::filesystem::path>& files);

} // namespace strivane::server
