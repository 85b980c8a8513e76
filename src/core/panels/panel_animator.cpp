/*
 * Moves panels in and out with tweens and gives close buttons their behaviour. ClosePanel takes
 * the target off the stack, then either hands it to the shared animator or deactivates it at once.
 * An animated panel stays active until its closing tween completes.
 */
#include "core/panels/panel_animator.h"

#include "core/const_variable.h"
#include "core/game_manager.h"
#include "core/panels/panel_stack.h"
#include "core/sound_manager.h"
#include "menus/animation_messages.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"

namespace strivane {
namespace {

/// What grows and shrinks: a message's dialog, so that its backdrop stays whole, or else all of the panel.
Object& ScaledPart(Object& panel) {
    const auto* animator = panel.Get<AnimationMessages>();
    if (animator == nullptr) {
        return panel;
    }
    // Only the dialog is scaled from here on, so the panel around it has to be at full size.
    panel.SetLocalScale(1);
    return *animator->dialog;
}

} // namespace

void AnimationControlerUIScript::Open(Object& panel, bool message) const {
    panel.SetPosition((message ? CenterPos : StartPos)->Position());
    Object& moved = message ? ScaledPart(panel) : panel;
    // A motion may still be running, such as a close interrupted by a new opening; two tweens
    // would fight over the same part.
    tween::KillAll(moved);
    if (message) {
        moved.SetLocalScale(0);
        tween::Scale(moved, 1, DurationMove / 2);
    } else {
        tween::Move(moved, CenterPos->Position(), DurationMove);
    }
    panel.SetActive(true);
}

void AnimationControlerUIScript::Close(Object& panel, bool isMessage) const {
    const Vec3 centre = CenterPos->Position();
    panel.SetPosition(centre);
    Object& moved = isMessage ? ScaledPart(panel) : panel;
    tween::KillAll(moved);
    const Tween motion = isMessage ? tween::Scale(moved, 0, DurationMove / 2)
                                   : tween::Move(moved, StartPos->Position(), DurationMove / 2);
    motion.OnComplete(panel, [&panel, &moved, centre] {
        // Deactivated before the reset, so the panel is not seen jumping back. A plain Show sets
        // neither position nor scale, hence both are restored here.
        panel.SetActive(false);
        panel.SetPosition(centre);
        moved.SetLocalScale(1);
    });
}

void ClosePanels::OnStart() {
    GetObject().Require<ui::Button>().clicked.Add(this, [this] { ClosePanel(); });
}

void ClosePanels::ClosePanel() const {
    SoundManager::Get().Close->Play();
    Object& target = Parent ? *Parent : *GetObject().Parent();
    if (auto* panel = target.Get<GlobalGenericClass>()) {
        // Unlisted directly, because the base Hide would also deactivate the panel at once and
        // leave nothing to animate.
        ManagerUIs::instance->RemoveToFEFO(*panel);
    }

    // An explicit Parent slides or shrinks only if it carries an AnimationControlerUIScript
    // itself; the button's own parent needs none.
    const bool animated = GameManager::CurrentScene == Enums::Scean::Main && AnimationControlerUIScript::instance &&
                          target.Name() != ConstVariable::UIs::InGameUI &&
                          (!Parent || target.Get<AnimationControlerUIScript>() != nullptr);
    if (animated) {
        AnimationControlerUIScript::instance->Close(target, isMessage);
    } else {
        target.SetActive(false);
    }
}

} // namespace strivane
