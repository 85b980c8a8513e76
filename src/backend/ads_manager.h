#pragma once

#include "platform/services/adverts.h"

namespace strivane {

/// The ids that an advertising service would have given the game.
struct AdUnits {
    std::string rewarded;
    std::string interstitial;
    std::string banner;

    STRIVANE_FIELDS(AdUnits, rewarded, interstitial, banner)
};

/// Keeps one rewarded video and one interstitial ready, and shows them on request. It grants nothing itself.
class AdsManager : public Component {
public:
    static inline Handle<AdsManager> instance;
    static inline std::string outputMessage;
    /// The real seconds that an offer lets pass between its video's reward and the grant.
    static constexpr float kGrantDelay = 0.2f;

    std::shared_ptr<Advert> rewardedAd;
    std::shared_ptr<Advert> interstitial;
    std::shared_ptr<Advert> bannerView;
    std::string applicationId;
    AdUnits gameUnits;
    AdUnits testUnits;
    bool isTest = true;

    /// Shows the video if one is loaded. `onEarned` belongs to this showing alone: it is called once if that is
    /// watched to its end and the owner still exists, and never for a later video.
    void ShowRewardedAd(Owner owner = nullptr, std::function<void()> onEarned = {});
    void ShowInterstitial();

    /// Prepares both.
    void IniAds();
    void CreateAndLoadRewardedAd();
    void RequestInterstitial();
    void LoadAds() const;

    void RequestBanner();
    void ShowBanner() const;
    void DestroyBanner() const;

    static AdRequest CreateAdRequest() { return {}; }
    static void OutputMessage(std::string message) { outputMessage = std::move(message); }

    void OnCreated() override;
    void OnStart() override { Advert::Initialise(applicationId); }

    STRIVANE_FIELDS(AdsManager, applicationId, gameUnits, testUnits, isTest)

private:
    void MakeSingleten();
    const AdUnits& Units() const { return isTest ? testUnits : gameUnits; }
    /// A new advert that logs its events under this name.
    std::shared_ptr<Advert> MakeAdvert(AdFormat format, const std::string& unit, const std::string& name);
};

/// An older way to keep a rewarded video loaded, by asking every few seconds.
class AddHelper : public Component {
public:
    static inline Handle<AddHelper> Instance;

    bool AdsVedioReade = false;
    bool adsShowing = false;
    bool isTest = true;
    float WaitTime = 5;
    float timer = 0;

    void OnCreated() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

    STRIVANE_FIELDS(AddHelper, isTest, WaitTime)

private:
    std::shared_ptr<Advert> _video;
};

// These two only mark their objects.

class KovatrimAdsHelper : public Component {};
class SecondAdsHelper : public Component {};

} // namespace strivane
