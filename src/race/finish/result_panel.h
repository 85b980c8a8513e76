#pragma once

#include "platform/scene/component.h"
#include "platform/ui/picture.h"

namespace strivane {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// Closes a race with an opponent: who won, what the race earned, and the way home. After a lost online race it may
/// offer a video that gives the league point back.
class ResultUIScript : public Component {
public:
    Handle<ui::Image> BackGrand;
    Picture WinnerSpriteBackGround, LoserSpriteBackGround;
    /// The winner's and the loser's mark, and the two players' places for them.
    Handle<Object> WinnerBGSprite, LoseBGSprite;
    Handle<Object> SpriteStatusPlayer, SpriteStatusOpponent;
    Handle<ui::Image> PlayerImage, OpponentImage;
    Handle<ui::Text> NamePlayerText, OpponentText;
    /// The offer of the video.
    Handle<ui::Button> ExtraPButton;
    Handle<ui::Text> ExtraText;
    /// The lines of experience, league points and gold.
    Handle<Object> Xp, P, Gold;
    Handle<ui::Text> XpText, PText, GoldText;
    /// Keeps their place in the dialog, which closes ranks when there are none.
    Handle<Object> RoomForScores;
    /// Only Home does anything; the other two are optional.
    Handle<ui::Button> HomeBtn, ContinueBtn, RepateBtn;
    /// The last draw for the offer.
    int getrandom = 0;
    /// What the lines show. The league server does its own counting.
    int IncreaseXp = 0;
    int IncreaseP = 0;
    int IncreaseG = 0;

    /// Also grants the experience of a daily challenge that was won.
    void ShowResult(bool DidWin);
    /// The video was watched to its end.
    void RewardBasedVideo_OnAdRewarded();

    void OnCreated() override;

    STRIVANE_FIELDS(ResultUIScript, BackGrand, WinnerSpriteBackGround, LoserSpriteBackGround, WinnerBGSprite,
                    LoseBGSprite, SpriteStatusPlayer, SpriteStatusOpponent, PlayerImage, OpponentImage, NamePlayerText,
                    OpponentText, ExtraPButton, ExtraText, Xp, P, Gold, XpText, PText, GoldText, HomeBtn, ContinueBtn,
                    RepateBtn, RoomForScores)

private:
    void ShowPlayers(bool won) const;
    void CountEarnings(bool won);
    void ShowLines();
    bool DrawOffer();
    void StartTutorial(bool won) const;
    void WatchVideo();
};

} // namespace strivane
