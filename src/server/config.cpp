/*
 * Turns the YAML settings into one Config. The files are first merged into a single tree, and only
 * then do the small readers convert its sections, so they see the final values and not those of
 * one file. Settings that need more than a type, such as the public URL, the prices and the
 * league's rewards, are checked by their reader, which reports through Fail on the setting
 * concerned.
 */
#include "server/config.h"

#include "server/setting.h"

namespace strivane::server {
namespace {

std::chrono::seconds ReadSeconds(const Setting& setting) {
    return std::chrono::seconds(setting.Number(1));
}

// An empty text passes. Otherwise both rules hold, and the scheme is compared by case, so one in
// capitals is turned down.
std::string ReadPublicUrl(const Setting& setting) {
    const std::string& url = setting.Text();
    if (!url.empty() && ((!url.starts_with("http://") && !url.starts_with("https://")) || url.ends_with('/'))) {
        setting.Fail("must begin with http:// or https:// and not end with /");
    }
    return url;
}

StoreItem ReadStoreItem(const Setting& entry) {
    entry.WithKeys({"GO", "DI", "data"});
    StoreItem item{.ItemId = entry.Key()};
    for (const Setting& field : entry.Entries()) {
        if (field.Key() == "data") {
            item.CustomData = field.Text();
        } else {
            // Every key but "data" is taken for a currency, so a new key that is no price needs a
            // branch of its own before this one.
            item.Prices[field.Key()] = field.Number(0);
        }
    }
    // The game would ask for the first price in gold, whichever currency that price is in.
    if (item.Prices.size() > 1) {
        // Merging can cause this: if one file prices an item in GO and a later one adds DI, both
        // remain. An item with no price passes.
        entry.Fail("has two prices; take one away with ~");
    }
    return item;
}

StoreListing ReadStore(const Setting& store) {
    StoreListing listing{.StoreId = store.Key()};
    for (const Setting& entry : store.Entries()) {
        listing.Store.push_back(ReadStoreItem(entry));
    }
    return listing;
}

// Only the two currency names are told apart; any other key becomes an item. "Gold: 500" gives
// {"Gold", "VirtualCurrency", 500}.
API::PlayerInit ReadStarterGift(const Setting& gift) {
    API::PlayerInit init{.Id = "StarterGift"};
    for (const Setting& entry : gift.Entries()) {
        const bool isCurrency = entry.Key() == "Gold" || entry.Key() == "Diamond";
        init.Items.push_back({entry.Key(), isCurrency ? "VirtualCurrency" : "VirtualItem", entry.Number(1)});
    }
    return init;
}

AddressLimits ReadAddressLimits(const Setting& limits) {
    limits.WithKeys({"httpConnections", "presenceConnections", "matchConnections", "accountsPerHour"});
    const auto count = [&](std::string_view key) { return static_cast<std::size_t>(limits[key].Number(1)); };
    return {count("httpConnections"), count("presenceConnections"), count("matchConnections"),
            limits["accountsPerHour"].Number(1)};
}

LeagueConfig ReadLeague(const Setting& league) {
    league.WithKeys({"name", "periodSeconds", "rewards"});
    LeagueConfig config{league["name"].Text(), ReadSeconds(league["periodSeconds"])};
    for (const Setting& row : league["rewards"].Items()) {
        row.WithKeys({"gold", "diamonds"});
        // Ids follow the order of the rows: the list is empty at the first, which gets 1, and the
        // tenth gets 10.
        const int id = static_cast<int>(config.rewards.size()) + 1;
        config.rewards.push_back({id, row["gold"].Number(0), row["diamonds"].Number(0)});
    }
    // Counted after the loop, so that too few rows and too many are both caught.
    if (config.rewards.size() != KovatrimLeague::kFullGroup) {
        league["rewards"].Fail("must have ten rows");
    }
    return config;
}

} // namespace

// The list must not be empty, since front() is read unchecked. The first file is the base, and the
// order of the rest decides which value wins.
Config ReadConfig(const std::vector<std::filesystem::path>& files) {
    Setting root = Setting::Load(files.front());
    for (std::size_t i = 1; i < files.size(); ++i) {
        root.Overlay(Setting::Load(files[i]));
    }
    root.WithKeys({"titleId", "publicUrl", "behindProxy", "presence", "challengeSeconds", "requestSeconds",
                   "perAddress", "titleData", "catalogue", "stores", "starterGift", "league"});

    // The initialisers must keep the order of Config's fields. titleData and stores are left out
    // here because they are filled entry by entry below.
    Config config{
        .titleId = root["titleId"].Text(),
        .publicUrl = ReadPublicUrl(root["publicUrl"]),
        .behindProxy = root["behindProxy"].Flag(),
        .presenceSilence = ReadSeconds(root["presence"].WithKeys({"silenceSeconds"})["silenceSeconds"]),
        .challengeLife = ReadSeconds(root["challengeSeconds"]),
        .requestLife = ReadSeconds(root["requestSeconds"]),
        .perAddress = ReadAddressLimits(root["perAddress"]),
        .catalogue = root["catalogue"].Text(),
        .starterGift = ReadStarterGift(root["starterGift"]),
        .league = ReadLeague(root["league"]),
    };
    for (const Setting& entry : root["titleData"].Entries()) {
        config.titleData[entry.Key()] = entry.Text();
    }
    for (const Setting& store : root["stores"].Entries()) {
        config.stores[store.Key()] = ReadStore(store);
    }
    return config;
}

} // namespace strivane::server
