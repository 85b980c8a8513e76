#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"

namespace strivane {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
class InGameOnlineUIScript;
class PlayerControl;
class mobileControlTuch;

/// Directs the race that teaches a new player the moves and the powers. It is on the root of the course, whose
/// TutorialTrigger boxes call its steps. A step stops the game's time until the player does what its bubble asks, so
/// all that the director shows moves in real time.
class InGameTutorialManager : public Component {
public:
    enum class TutorialSteps {
        NotSet,
        Welcome,
        KeepRunning,
        SwipeRight,
        SwipeLeft,
        SwipeUp,
        SwipeDown,
        Drone,
        Speed,
        Feelings,
        YouWon,
        CreateAI,
        AIShootDrone,
        Shield,
        AIFeelings
    };
    STRIVANE_NESTED_ENUM(TutorialSteps, NotSet, Welcome, KeepRunning, SwipeRight, SwipeLeft, SwipeUp, SwipeDown, Drone,
                         Speed, Feelings, YouWon, CreateAI, AIShootDrone, Shield, AIFeelings)
    enum class TutorialButton { NotSet, Drone, Shield, Speed, Emoji, Power, ShowEmoji };

    /// The bubbles' language keys.
    static constexpr const char* Welcome = "FR.Welcome";
    static constexpr const char* KeepRunning = "FR.RunAndAvoid";
    static constexpr const char* SwipeRight = "FR.SwipeRight";
    static constexpr const char* SwipeLeft = "FR.SwipeLeft";
    static constexpr const char* SwipeUp = "FR.SwipeUp";
    static constexpr const char* SwipeDown = "FR.SwipeDown";
    static constexpr const char* Drone = "FR.UseDrone";
    static constexpr const char* Speed = "FR.UseVelocity";
    static constexpr const char* Feelings = "FR.Feelings";
    static constexpr const char* YouWon = "FR.WonRace";
    static constexpr const char* Shield = "FR.DroneComing";
    static constexpr const char* Power = "FR.UseSpecial";

    /// The player's runner, once the director has taken charge of it.
    Handle<Object> Player;
    /// In seconds, of each of its animations.
    float AnimationDuration = 0.8f;
    /// The line is crossed, and the next OK ends the tutorial.
    bool TutorialIsFinished = false;

    /// Takes charge of the runners, the HUD and the match room's loading view, as each comes to exist.
    void PrepareTutorial();
    /// Puts the finish line in the place of this box.
    void TriggerSetFinishLine(Object& box);

    // Steps

    /// Its OK starts the countdown.
    void DoWelcome();
    /// Each waits for its swipe and then makes the move for the player, whose runner it leaves frozen.
    Task DoSwipeRight();
    Task DoSwipeLeft();
    Task DoSwipeUp();
    Task DoSwipeDown();
    void DoDrone() { TeachPower(TutorialButton::Drone); }
    void DoSpeed() { TeachPower(TutorialButton::Speed); }
    void DoShield() { TeachPower(TutorialButton::Shield); }
    void DoFeelings();
    /// Sets the bot running, and gives the player control.
    void ActivateAI() const;
    void DoAIShoot() const;
    void DOAIFeelings() const;

    // Bubbles

    /// Shows a key's text on the other side than the bubble before. One with an OK pauses the game until that is
    /// tapped.
    void ShowMessage(std::string_view text, bool isOk) { ShowMessage(text, isOk, _isRight); }
    void ShowMessage(std::string_view text, bool isOk, bool isRight);
    void DisableMessage();
    static void PauseGame();
    /// Also takes the bubble away.
    void ResumeGame();

    void OnLoaded() override;
    void OnDestroyed() override;

    STRIVANE_FIELDS(InGameTutorialManager, AnimationDuration)

private:
    struct PowerLesson {
        Enums::PunchType power;
        const char* text;
        Handle<ui::Button> button;
    };

    Task GettingPlayerAndAI();
    void TakeRunners();
    void PlaceBot() const;
    Task PrepareUi();
    Task SetFinishLine(Vec3 position);

    /// Shows the arrow and the hand, which `gesture` moves, until the touch input sets this flag.
    Task AwaitSwipe(Handle<ui::Image> arrow, bool mobileControlTuch::*swiped, Sequence gesture);
    void MoveForPlayer(const std::function<void(PlayerControl&)>& move) const;

    PowerLesson LessonOf(TutorialButton power) const;
    void TeachPower(TutorialButton power);
    Task PointAtPower();
    void ClickAction(TutorialButton button);
    void OkClick();
    void TutorialFinished() const;

    void ShowMessage(std::string_view text, bool isOk, Object& bubble, ui::Text& label, ui::Button& okButton);
    void ShowOkButton(ui::Button& okButton);
    /// Points at a place of the canvas, toward the right or the left, and puts the spotlight on it.
    void SetPressHand(const Vec3& position, bool isRight);
    void HidePressHand();
    /// From the size of a button to that of a scene.
    void WidenSpotLight() const;
    static Vec3 MiddleOf(const ui::Button& button);
    /// Points at the power or the emoji button, and has it glow until StopButtonAnimation.
    void ButtonAnimation(TutorialButton button);
    void StopButtonAnimation(ui::Button& button) const;
    /// The swiping hand's two loops: a turn of the wrist, and a stroke between two heights above its place.
    Sequence FlickHand(float degrees);
    Sequence StrokeHand(float from, float to);
    /// An endless loop in which the picture fades in and out while its mover goes from one place to the other.
    Sequence Glide(Object& mover, ui::Image& picture, const Vec3& from, const Vec3& to);

    Handle<Object> _ai;
    Handle<InGameOnlineUIScript> _inGameUi;
    Handle<mobileControlTuch> _mobileControlTuch;
    Handle<PlayerControl> _playerControl;
    Handle<Object> _leftMessage, _rightMessage;
    Handle<ui::Text> _leftText, _rightText;
    Handle<ui::Button> _leftOk, _rightOk;
    /// The side of the next bubble.
    bool _isRight = false;
    Handle<Object> _handParent;
    /// The hand that points at buttons.
    Handle<Object> _press;
    /// The arrows, and the hand that swipes.
    Handle<ui::Image> _up, _down, _left, _right, _hand;
    Vec3 _handRest;
    /// The backdrop, which dims all but a circle.
    Handle<Object> _spotLight;
    /// The power that is to be fired next.
    TutorialButton _nextButton = TutorialButton::NotSet;
    /// The loops of the HUD's button, the pointing hand and the OK button.
    Sequence _parentSequence, _pressHandSequence, _okButtonSequence;
    /// Where the open list shows its one power.
    Vec3 _weaponPosition;
    bool _isFirstPower = true;
    bool _isFirstMessage = false;
};

} // namespace strivane
