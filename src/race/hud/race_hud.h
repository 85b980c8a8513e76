#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"
#include "platform/scene/tween.h"
#include "platform/ui/picture.h"

#include <array>

namespace strivane {

namespace ui {
class Button;
class Image;
class Slider;
class Text;
} // namespace ui
class PlayerControl;

/// The HUD of a race with an opponent: both runners' progress, the powers, the emojis, the way out, and the
/// countdowns that start the race.
class InGameOnlineUIScript : public Component {
public:
    static inline Handle<InGameOnlineUIScript> Instance;

    /// The powers: drone, shadow, shield, turbo, trap and invisibility.
    Handle<ui::Button> btnFireSky, btnShoot, btnShield, btnSpeed, btnTrip, btnInvisble;
    /// Opens and closes the list of them.
    Handle<ui::Button> btnPower;
    Handle<ui::Button> btnEmoj;
    Handle<ui::Button> btnShowPauseMenus, btnMuteSound, btnExit;
    /// The race goes on behind it.
    Handle<Object> PauseMenuPanel;
    Handle<Object> Emojpanel;
    /// For an open and a closed list.
    Picture PowerOnSprite, PowerOffSprite;
    /// All that a countdown hides.
    Handle<Object> IngamePanel;
    /// The local and the opposing runner's progress.
    Handle<ui::Slider> player1, player2;
    Handle<Object> impjiCreatedPosition, impjiCreatedPositionOpponent;
    /// Where the emoji panel rests, off the screen.
    Handle<Object> impjiPanelBackPosition;
    Handle<ui::Text> CounterStart;
    /// The distance between the runners.
    Handle<ui::Text> TopParMissionLenght;
    /// Both phones know an emoji by its index here.
    std::vector<Handle<ui::Button>> L_Emoji;
    /// The running countdown.
    Sequence seq;
    Picture SoundIcon, SoundMute;
    Handle<PlayerControl> PlayerPC;
    Handle<ui::Image> PlayerProfilePicture, OPPProfilePicture;
    /// Of the emoji shown last.
    Sequence seqshowEmoje;
    /// The list of powers is open.
    bool ShowPunshes = false;
    /// The pictures on `btnPower` and `btnMuteSound`.
    Handle<ui::Image> PowerImage, SoundImage;
    /// Stands in an open list that is empty.
    Handle<Object> NoPowers;

    /// The countdown of a race against the bot, which starts it.
    void Animation123();
    /// The countdown of a networked race, after which the phone that is not the master starts it on both.
    void startOtherPlayer();
    /// Starts the race after a short wait, with no countdown.
    Task SyncScene();

    /// Shows one of the player's emojis, to a friend too.
    void createImoje(int imojeIndex);
    /// Shows one of the opponent's for this many seconds. An index that names none is ignored.
    void AI_CrateImoje(int imojeInedex, float dur);

    /// Leaves the race without asking.
    void exitButton();

    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }

    void OnCreated() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

    STRIVANE_FIELDS(InGameOnlineUIScript, btnFireSky, btnShoot, btnShield, btnSpeed, btnTrip, btnInvisble, btnPower,
                    btnEmoj, btnShowPauseMenus, btnMuteSound, btnExit, PauseMenuPanel, Emojpanel, PowerOnSprite,
                    PowerOffSprite, IngamePanel, player1, player2, impjiCreatedPosition, impjiCreatedPositionOpponent,
                    impjiPanelBackPosition, CounterStart, TopParMissionLenght, L_Emoji, SoundIcon, SoundMute,
                    PlayerProfilePicture, OPPProfilePicture, PowerImage, SoundImage, NoPowers)

private:
    struct PowerButton {
        Enums::PunchType power;
        Handle<ui::Button> button;
    };

    void ShowProfilePictures() const;
    void ShowProgress();
    void BindPowers();
    void BindEmojis();
    void BindPauseMenu();
    void FindRunner();

    std::array<PowerButton, 6> PowerButtons() const;
    std::vector<Enums::PunchType> OfferedPowers() const;
    void TogglePowerList();

    void OpenEmojiPanel();
    Tween SlideEmojiPanel(float x, float seconds) const;
    Sequence ShowEmoji(int index, Object& place, float seconds);

    void ToggleSound() const;
    void ShowSoundIcon() const;
    void AskToExit();
    /// A race that has ended cannot be given up, and leaving it would skip its result.
    void DropLateQuestion();
    /// Once the runner has crossed the line, or the race is decided, nothing is left to play or to leave: powers,
    /// emojis and the pause menu go, and the result comes.
    void PutAwayControls();

    /// Shows the countdown in place of the HUD until its end.
    Sequence Countdown();
    void SwapInCountdown(bool counting) const;

    int _shownGap = -1;
    bool _askingToExit = false;
    bool _controlsAway = false;
};

} // namespace strivane
