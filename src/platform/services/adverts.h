#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

// Where a store build would talk to an advertising network. This one is connected to none: its adverts are the game's
// own, from the templates in "Services/".

namespace strivane {

namespace ui {
class Button;
class Graphic;
class Text;
} // namespace ui

enum class AdFormat { Rewarded, Interstitial, Banner };

struct AdRequest {};

struct AdReward {
    int amount = 1;
    std::string type = "reward";
};

/// One advert, which is loaded and then shown once. It stays alive while it is on the screen, so its events come even
/// if its owner has moved on to the next.
class Advert : public std::enable_shared_from_this<Advert> {
public:
    /// Starts the service. It may be called again.
    static void Initialise(std::string_view applicationId = {});

    Advert(AdFormat format, std::string unit) : _format(format), _unit(std::move(unit)) {}

    Event<> loaded;
    Event<const std::string&> failedToLoad;
    Event<> opening;
    Event<const std::string&> failedToShow;
    /// A rewarded advert was watched to its end. Raised before `closed`.
    Event<const AdReward&> earnedReward;
    Event<> closed;
    Event<> leavingApplication;

    void Load(const AdRequest& request = {});
    bool IsLoaded() const { return _loaded; }
    void Show();
    /// Takes it off the screen, with no reward.
    void Close();

private:
    friend class AdvertScreen;

    std::string Template() const;

    AdFormat _format;
    std::string _unit;
    bool _loaded = false;
    Handle<Object> _screen;
};

/// An advert on the screen. One with a length counts down in real time and then closes itself.
class AdvertScreen : public Component {
public:
    float seconds = 0;
    Handle<ui::Text> countdown;
    Handle<ui::Graphic> dial;
    Handle<ui::Button> closeButton;

    /// Whether one covers the game.
    static bool IsCovering() { return static_cast<bool>(_covering); }

    STRIVANE_FIELDS(AdvertScreen, seconds, countdown, dial, closeButton)

private:
    friend class Advert;

    void Begin(std::shared_ptr<Advert> advert);
    Task CountDown();

    static inline Handle<AdvertScreen> _covering;
    std::shared_ptr<Advert> _advert;
};

} // namespace strivane
