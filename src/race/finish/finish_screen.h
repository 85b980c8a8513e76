#pragma once

#include "platform/scene/component.h"
#include "wire/web_api.h"

namespace strivane {

class ResultUIScript;
class YouWillGetUIScript;

/// The end of a race: pays what it earned, shows the winner's or the loser's banner, and then the result panel.
class FinishGameUIScript : public Component {
public:
    static inline Handle<FinishGameUIScript> instance;

    Handle<Object> WinnerUI;
    Handle<Object> LoserUI;
    /// The number of the daily challenge that comes next, once one is won.
    int CurrentDailyChallenge = 0;
    Handle<ResultUIScript> Result;
    /// What a daily challenge paid; it lies under the winner's banner.
    Handle<YouWillGetUIScript> RewardUI;

    /// Ends the race as `FinishLineScript::DidWin` says. Only a race's first call counts.
    void ShowFinishUI();
    /// The player leaves before the race has ended, and so gives it up: a league race counts as lost.
    void GiveUp();

    /// The league orders for a win, and for a loss that a video has made good.
    static Enums::LeagueOrder WinningOrder();
    static void GivePointLeague();
    static void GivePointLeagueOnLose();
    /// Whether league points count three times, or twice.
    static bool ChickingTrable();
    static bool ChickingDouble();
    /// What the title settings give for an online win.
    static int OnlineXP();
    static int OnlineGold();

    void ShowListGift(const std::vector<API::Rewarded>& Rewarded) const;
    /// Moves the player up the ladder.
    void WinDailyChallenge();

    /// Each race scene is a race of its own for the league.
    void OnCreated() override;
    /// Notes a league race as soon as it is under way.
    void OnFrame() override;

    STRIVANE_FIELDS(FinishGameUIScript, WinnerUI, LoserUI, Result, RewardUI)

private:
    void PayDailyChallenge();
    Task ShowEnding(bool won);

    bool _finished = false;
    bool _noted = false;
};

} // namespace strivane
