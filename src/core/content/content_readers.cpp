/*
 * Supplies the item catalogue and three smaller tables as values that callers own. The catalogue
 * is a packed resource that must pass a digest check, Base64 decoding and JSON parsing in that
 * order. The other tables are copied out of the shared content assets.
 */
#include "core/content/content_readers.h"

#include "core/content/content_assets.h"
#include "core/logger.h"
#include "core/store/scurity_core.h"
#include "economy/economy_script.h"
#include "platform/data/resources.h"
#include "wire/encoding.h"
#include "wire/json.h"

namespace strivane::KovatrimCore {
namespace {

constexpr const char* kCataloguePath = "IAP.json";

// The fallback is a static object for each asset type, so the returned reference outlives the
// catch block. A DataError is absorbed here; unrelated exceptions pass through.
template <class Asset>
const Asset& AssetOrEmpty() {
    try {
        return Asset::instance();
    } catch (const DataError& error) {
        Logger::LogError(error.what());
        static const Asset empty;
        return empty;
    }
}

} // namespace

std::optional<KovatrimIAPManagerRun> ReadIAP() {
    const std::optional<std::string> text = Resources::Get().TryRead(kCataloguePath);
    if (!text) {
        Logger::LogError("The catalogue is missing");
        return std::nullopt;
    }
    // The digest is taken of the Base64 text, before decoding, so a newly exported catalogue reads
    // as none until EconomyScript::hash matches it.
    if (ScurityCore::GetHash(*text) != EconomyScript::hash) {
        Logger::Log("You have replace hash in Econmy Script");
        return std::nullopt;
    }
    auto catalogue = FromJson<KovatrimIAPManagerRun>(DecodeBase64(*text).value_or(""));
    if (!catalogue) {
        Logger::LogError("The catalogue is damaged");
    }
    return catalogue;
}

KovatrimXPManagerRun ReadXP() {
    return {AssetOrEmpty<KovatrimXPManager>().XPList};
}

API::DailyChallenge ReadDailyChallenge() {
    return AssetOrEmpty<KovatrimDailyChallengeManager>().DailyChallenge;
}

API::Gift ReadDailyGift() {
    return AssetOrEmpty<KovatrimDailyGiftManager>().Gift;
}

} // namespace strivane::KovatrimCore
