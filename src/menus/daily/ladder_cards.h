#pragma once

#include "platform/scene/component.h"
#include "wire/web_api.h"

namespace strivane {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// One level of the daily challenge ladder, with what it pays.
class DailyChallengeItemLevel : public Component {
public:
    Handle<ui::Text> IdText;
    Handle<ui::Image> ImageLevel;
    Handle<ui::Text> RewardText;
    Handle<ui::Button> DailyButton;
    /// Shown on a level with several rewards, which it previews.
    Handle<ui::Button> RewardBtn;
    /// Covers a level that has been won.
    Handle<Object> Lock;
    /// Mark the level that is to be raced, and the one whose powers are on show.
    Handle<Object> CurrentMark;
    Handle<Object> ChosenMark;
    API::Level Daily;

    void ShowLevel(const API::Level& level, int currentId);
    void OnClickButton() const;
    void ShowListGift() const;

    void OnStart() override;

    STRIVANE_FIELDS(DailyChallengeItemLevel, IdText, ImageLevel, RewardText, DailyButton, RewardBtn, Lock, CurrentMark,
                    ChosenMark)
};

/// A power that a level gives the player.
class DailyChallengeItemPower : public Component {
public:
    /// Optional, and left as the data has it.
    Handle<ui::Text> IdText;
    Handle<ui::Image> ImageLevel;
    /// The power's name.
    Handle<ui::Text> RewardText;

    STRIVANE_FIELDS(DailyChallengeItemPower, IdText, ImageLevel, RewardText)
};

} // namespace strivane
