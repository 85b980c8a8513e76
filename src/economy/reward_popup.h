#pragma once

#include "core/panels/panel.h"
#include "economy/reward_line.h"

namespace strivane {

/// Shows what the player was given, one line for each tap on OK. It grants nothing itself.
class RewardsUIScript : public GlobalGenericClass {
public:
    std::vector<KovatrimCore::GiftUI> ListGift;
    /// The line on show.
    int indexui = 0;

    Handle<ui::Button> OkButton;
    Handle<ui::Text> RewardText;
    Handle<ui::Image> RewardImage;

    /// Replaces the lines, and shows the first.
    void ShowLines(std::vector<KovatrimCore::GiftUI> lines);
    void Show() override;

    void OnStart() override;

    STRIVANE_FIELDS(RewardsUIScript, OkButton, RewardText, RewardImage)

private:
    bool HasLine() const { return indexui < std::ssize(ListGift); }
    void ShowLine() const;
};

} // namespace strivane
