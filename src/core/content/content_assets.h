#pragma once

#include "core/records.h"
#include "localisation/language_sys.h"
#include "wire/web_api.h"

// The game's built-in content. Each asset is the file "tables/<its class name>.yaml".

namespace strivane {

template <class Asset>
struct ContentAsset {
    /// Read at first use, and kept while the engine runs. Throws a DataError.
    static Asset& instance();
};

/// The catalogue's readable source, from which the build makes the resource "IAP".
struct KovatrimIAPManager : ContentAsset<KovatrimIAPManager> {
    static constexpr const char* kPath = "KovatrimIAPManager";
    std::vector<KovatrimCore::VirtualItem> VI;

    STRIVANE_FIELDS(KovatrimIAPManager, VI)
};

struct KovatrimXPManager : ContentAsset<KovatrimXPManager> {
    static constexpr const char* kPath = "KovatrimXPManager";
    std::vector<KovatrimCore::XPSystem> XPList;

    STRIVANE_FIELDS(KovatrimXPManager, XPList)
};

struct KovatrimDailyChallengeManager : ContentAsset<KovatrimDailyChallengeManager> {
    static constexpr const char* kPath = "KovatrimDailyChallengeManager";
    API::DailyChallenge DailyChallenge;

    STRIVANE_FIELDS(KovatrimDailyChallengeManager, DailyChallenge)
};

struct KovatrimDailyGiftManager : ContentAsset<KovatrimDailyGiftManager> {
    static constexpr const char* kPath = "KovatrimDailyGiftManager";
    API::Gift Gift;

    STRIVANE_FIELDS(KovatrimDailyGiftManager, Gift)
};

/// The source of the four older language tables.
struct Language {
    std::vector<KovatrimLanguage> En;
    std::vector<KovatrimLanguage> Ar;
    std::vector<KovatrimLanguage> Du;
    std::vector<KovatrimLanguage> Tr;

    STRIVANE_FIELDS(Language, En, Ar, Du, Tr)
};

struct KovatrimLanguageAsset : ContentAsset<KovatrimLanguageAsset> {
    static constexpr const char* kPath = "KovatrimLanguageAsset";
    Language Languages;

    STRIVANE_FIELDS(KovatrimLanguageAsset, Languages)
};

} // namespace strivane
