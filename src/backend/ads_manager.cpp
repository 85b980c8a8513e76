/*
 * Keeps adverts loaded ahead of need and replaces them after use. AdsManager holds one advert per
 * format and asks for the next whenever one is requested for showing, while AddHelper polls a
 * rewarded video of its own, taking its ids from AdsManager. Both learn what happens to an advert
 * through listeners attached before it loads.
 */
#include "backend/ads_manager.h"

#include "platform/base/log.h"

namespace strivane {

void AdsManager::OnCreated() {
    MakeSingleten();
    Advert::Initialise();
}

void AdsManager::MakeSingleten() {
    // The first manager survives scene changes. A later one, brought by another scene, destroys
    // its own object and leaves the instance alone.
    if (instance) {
        GetObject().Destroy();
    } else {
        instance = this;
        GetObject().KeepAcrossScenes();
    }
}

void AdsManager::ShowRewardedAd(Owner owner, std::function<void()> onEarned) {
    LogInfo("Show Rewarded");
    if (rewardedAd && rewardedAd->IsLoaded() && !AdvertScreen::IsCovering()) {
        // The callback is attached to this one advert just before it shows. When no video is
        // ready, or another advert covers the screen, it is dropped without being called.
        rewardedAd->earnedReward.Add(owner, [onEarned = std::move(onEarned)](const AdReward&) { onEarned(); });
        rewardedAd->Show();
    }
    CreateAndLoadRewardedAd();
}

void AdsManager::ShowInterstitial() {
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
    } else {
        LogInfo("Interstitial is not ready yet");
    }
    RequestInterstitial();
}

void AdsManager::IniAds() {
    CreateAndLoadRewardedAd();
    RequestInterstitial();
}

void AdsManager::CreateAndLoadRewardedAd() {
    LogInfo("Requested Rewarded");
    // A loaded video is kept for the next request. One that is missing, still loading, failed or
    // used up is replaced by a new advert with fresh listeners.
    if (rewardedAd && rewardedAd->IsLoaded()) {
        return;
    }
    rewardedAd = MakeAdvert(AdFormat::Rewarded, Units().rewarded, "RewardedAd");
    rewardedAd->earnedReward.Add(this, [](const AdReward& reward) {
        LogInfo("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type);
        LogInfo("adsReward");
    });
    LoadAds();
}

void AdsManager::RequestInterstitial() {
    interstitial = MakeAdvert(AdFormat::Interstitial, Units().interstitial, "Interstitial");
    interstitial->Load(CreateAdRequest());
}

void AdsManager::LoadAds() const {
    if (rewardedAd) {
        rewardedAd->Load(CreateAdRequest());
    }
}

void AdsManager::RequestBanner() {
    // The old banner is closed first, because the assignment below drops this manager's hold on
    // it.
    DestroyBanner();
    bannerView = MakeAdvert(AdFormat::Banner, Units().banner, "Ad");
    bannerView->Load(CreateAdRequest());
}

void AdsManager::ShowBanner() const {
    if (bannerView) {
        bannerView->Show();
    }
}

void AdsManager::DestroyBanner() const {
    if (bannerView) {
        bannerView->Close();
    }
}

std::shared_ptr<Advert> AdsManager::MakeAdvert(AdFormat format, const std::string& unit, const std::string& name) {
    // The inner lambdas copy the name and the event, since they run long after this call has
    // returned. "RewardedAd" with "Loaded" logs "HandleRewardedAdLoaded event received".
    const auto note = [&](const char* event) { return [=] { LogInfo("Handle{}{} event received", name, event); }; };
    const auto noteFailure = [&](const char* event) {
        return [=](const std::string& why) { LogInfo("Handle{}{} event received with message: {}", name, event, why); };
    };
    auto advert = std::make_shared<Advert>(format, unit);
    advert->loaded.Add(this, note("Loaded"));
    advert->failedToLoad.Add(this, noteFailure("FailedToLoad"));
    advert->opening.Add(this, note("Opening"));
    advert->failedToShow.Add(this, noteFailure("FailedToShow"));
    advert->closed.Add(this, note("Closed"));
    advert->leavingApplication.Add(this, note("LeftApplication"));
    return advert;
}

void AddHelper::OnStart() {
    // AdsManager must have been created by now. It sets its instance in OnCreated.
    const AdsManager& settings = *AdsManager::instance;
    Advert::Initialise(settings.applicationId);
    _video = std::make_shared<Advert>(AdFormat::Rewarded, (isTest ? settings.testUnits : settings.gameUnits).rewarded);
    _video->loaded.Add(this, [this] {
        AdsVedioReade = true;
        LogInfo("Ads was loaded");
    });
    _video->failedToLoad.Add(this, [this](const std::string&) { AdsVedioReade = false; });
    // An opened video is used up, so the flag falls until another load succeeds.
    _video->opening.Add(this, [this] { AdsVedioReade = false; });
    _video->earnedReward.Add(this, [this](const AdReward&) { adsShowing = true; });
    _video->closed.Add(this, [this] { adsShowing = false; });
    _video->Load();
}

void AddHelper::OnFrame() {
    timer += Clock::Delta();
    // With a WaitTime of 5, the first frame that takes the sum above 5 seconds resets it and asks
    // again, unless a video is loaded.
    if (timer > WaitTime) {
        timer = 0;
        if (!_video->IsLoaded()) {
            _video->Load();
        }
    }
}

} // namespace strivane
