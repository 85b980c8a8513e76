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

/// What the operator decides. data/server/defaults.yaml explains each setting.
struct Config {
    std::string titleId;
    std::string publicUrl;
    bool behindProxy = false;
    std::chrono::seconds presenceSilence{};
    std::chrono::seconds challengeLife{};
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
