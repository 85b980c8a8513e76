/*
 * Steps through a list of rewards, with `indexui` as the position that showing resets and each tap
 * on OK advances. The tap past the last line hides the panel.
 */
#include "economy/reward_popup.h"

#include "core/widgets/taps.h"
#include "platform/scene/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane {
namespace {

/// Each picture pops up from this scale, in this many seconds.
constexpr float kPopScale = 0.4f;
constexpr float kPopSeconds = 0.35f;

} // namespace

void RewardsUIScript::OnStart() {
    OnTap(OkButton, this, [this] {
        ++indexui;
        if (HasLine()) {
            ShowLine();
        } else {
            Hide();
        }
    });
}

void RewardsUIScript::ShowLines(std::vector<KovatrimCore::GiftUI> lines) {
    ListGift = std::move(lines);
    Show();
}

void RewardsUIScript::Show() {
    GlobalGenericClass::Show();
    indexui = 0;
    ShowLine();
}

// With an empty list, a default line is drawn instead of indexing out of range.
void RewardsUIScript::ShowLine() const {
    (HasLine() ? ListGift[indexui] : KovatrimCore::GiftUI()).ShowIn(*RewardImage, *RewardText);

    Object& picture = RewardImage->GetObject();
    // A tap during the pop would otherwise leave the earlier tween competing for the scale.
    tween::KillAll(picture);
    picture.SetLocalScale(kPopScale);
    tween::Scale(picture, 1, kPopSeconds).WithEase(Ease::OutBack).InRealTime();
}

} // namespace strivane
