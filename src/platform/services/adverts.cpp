/*
 * Plays the game's own templates as adverts: Load checks that one exists, Show instantiates it and
 * hands the advert to its AdvertScreen, and Close removes it. The screen shares ownership of the
 * advert, while the advert holds only a handle back, so the two do not keep each other alive.
 * Events are raised within these calls, so listeners must be added beforehand.
 */
#include "platform/services/adverts.h"

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <cmath>

namespace strivane {

void Advert::Initialise(std::string_view applicationId) {
    if (!applicationId.empty()) {
        LogInfo("Adverts of {} are the game's own", applicationId);
    }
}

std::string Advert::Template() const {
    switch (_format) {
    case AdFormat::Rewarded:
        return "Services/RewardedAdvert";
    case AdFormat::Interstitial:
        return "Services/Advert";
    case AdFormat::Banner:
        break;
    }
    return "Services/Banner";
}

void Advert::Load(const AdRequest& /*request*/) {
    _loaded = !_unit.empty() && World::HasTemplate(Template());
    if (_loaded) {
        loaded.Raise();
    } else {
        failedToLoad.Raise(fmt::format("there is no advert for the unit '{}'", _unit));
    }
}

void Advert::Show() {
    // Only one covering advert may show at a time; banners are exempt.
    if (!_loaded || (_format != AdFormat::Banner && AdvertScreen::IsCovering())) {
        failedToShow.Raise(_loaded ? "another advert is showing" : "it is not loaded");
        return;
    }
    _loaded = false;
    _screen = World::Instantiate(Template());
    _screen->KeepAcrossScenes();
    // The advert must be owned by a shared_ptr, or shared_from_this throws.
    _screen->Require<AdvertScreen>().Begin(shared_from_this());
    opening.Raise();
}

void Advert::Close() {
    // The handle is emptied first, so a second Close, even from a listener, does nothing and
    // `closed` is raised once.
    if (const Handle<Object> screen = std::exchange(_screen, nullptr)) {
        screen->SetActive(false);
        screen->Destroy();
        closed.Raise();
    }
}

void AdvertScreen::Begin(std::shared_ptr<Advert> advert) {
    _advert = std::move(advert);
    // Without a length there is no countdown, back button or close button: it stays until Close is
    // called.
    if (seconds > 0) {
        _covering = this;
        Input::CaptureBack(this);
        closeButton->clicked.Add(this, [this] { _advert->Close(); });
        Run(CountDown());
    }
}

Task AdvertScreen::CountDown() {
    // Frame by frame and in small steps, so that time spent minimised does not count as watched.
    constexpr float kLongestStep = 0.25f;
    float left = seconds;
    while (left > 0 && !Input::BackReleased(this)) {
        // Rounded up, so 4.2 shows as 5 and 0 is not shown while time is left.
        countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        dial->fill = left / seconds;
        co_await NextFrame();
        // A frame that lasted 40 seconds takes off only 0.25.
        left -= std::min(Clock::Delta(TimeBase::Real), kLongestStep);
    }
    // Leaving with the back button normally has time left, and so earns nothing.
    if (left <= 0 && _advert->_format == AdFormat::Rewarded) {
        _advert->earnedReward.Raise({});
    }
    _advert->Close();
}

} // namespace strivane
