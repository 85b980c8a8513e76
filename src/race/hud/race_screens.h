#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/ui/picture.h"

namespace strivane {

class UITutorialManager;
struct Player;

/// Makes a race's screens on its child "Canvas": the HUD of the mode, the end-of-race screen, and the overlay tutorial
/// while the result panel is still to be explained.
class ManagersUI : public Component {
public:
    static constexpr int COIN_SCORE_AMOUNT = 5;
    static inline Handle<ManagersUI> Instance;

    /// The whole part of the score.
    int lastScore = 0;
    /// Plays by itself when it is switched on.
    Handle<Object> StartCount3D;
    Handle<Object> InGameUI;
    Handle<UITutorialManager> UiTutorialManager;
    Handle<Object> FinishGameUI;
    float destanc = 0;
    float DistanceBetwenPlayer = 15;

    /// The way out of every race: gives up its match, if it has one, and loads the menu.
    static void LeaveRace();
    /// A player's own picture, or else the face of their runner.
    static Picture PictureOf(const Player& player);
    /// The face of the character, or the plain avatar when the id names none.
    static Picture CharacterPicture(const std::string& character);
    /// The opponent of this race as the bar, the tag and the result show them: the bot, or the character that the other
    /// player chose, which is all that the match room exchanges.
    static Picture OpponentPicture();

    void GetCoin();
    /// Scores this frame at one more than the given rate.
    void UpdateModifire(float modifierAmount);

    void OnLoaded() override;
    void OnCreated() override;

    STRIVANE_FIELDS(ManagersUI, StartCount3D, destanc, DistanceBetwenPlayer)

private:
    void CreateResultTutorial();

    Handle<Object> _canvas;
    float _score = 0;
    float _coinScore = 0;
    float _modifirScore = 0;
};

/// Sounds a countdown: its animation's events "Count" and "Go", or the calls of the same names.
class CountdownSounds : public Component {
public:
    AudioClip count;
    AudioClip go;

    void Count() const { GetObject().Require<AudioSource>().PlayOneShot(count); }
    void Go() const { GetObject().Require<AudioSource>().PlayOneShot(go); }

    void OnAnimationEvent(std::string_view name) override { name == "Go" ? Go() : Count(); }

    STRIVANE_FIELDS(CountdownSounds, count, go)
};

} // namespace strivane
