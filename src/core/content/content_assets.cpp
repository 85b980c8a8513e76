/*
 * Builds each content table from its YAML document on the first request and then hands out the one
 * cached object, so its callers share a single mutable instance.
 */
#include "core/content/content_assets.h"

#include "platform/data/read_data.h"
#include "platform/data/resources.h"

namespace strivane {

template <class Asset>
Asset& ContentAsset<Asset>::instance() {
    Resources& resources = Resources::Get();
    return *resources.Cached<Asset>(Asset::kPath, [&] {
        return std::make_shared<Asset>(ReadAs<Asset>(resources.Document("tables", Asset::kPath)));
    });
}

// The definition of instance() is visible in this source alone, so a new asset type needs its own
// line here or its users fail to link.
template struct ContentAsset<KovatrimIAPManager>;
template struct ContentAsset<KovatrimXPManager>;
template struct ContentAsset<KovatrimDailyChallengeManager>;
template struct ContentAsset<KovatrimDailyGiftManager>;
template struct ContentAsset<KovatrimLanguageAsset>;

} // namespace strivane
