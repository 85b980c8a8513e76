// What a step of the overlay shows: the dim layer, the lifted element, the message and the hands.

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "race/required_parts.h"
#include "tutorials/overlay_tutorial.h"

namespace strivane {
namespace {

/// The anchors' objects, in the order of PosObject after NotSet.
constexpr std::string_view kAnchors[] = {"urpos", "ulpos", "umpos", "dlpos", "drpos", "dmpos", "mpos", "ulcpos"};

// A unit direction, a scale that mirrors the picture through a negative axis, and a turn about z.
// The direction drives the movement, while the other two only change how the hand looks.
struct HandPose {
    Vec3 pointing;
    Vec3 scale;
    float degrees;
};
/// In the order of HandDirection.
const HandPose kHandPoses[] = {
    {{0, 1, 0}, {1, 1, 1}, 0}, {{0, -1, 0}, {1, -1, 1}, 0}, {{-1, 0, 0}, {-1, 1, 1}, 90}, {{1, 0, 0}, {1, 1, 1}, -90}};

/// How far the pointing hand moves towards its target.
constexpr float kHandTravel = 50;
/// From what the dragging hand holds to its middle.
const Vec3 kDragHandOffset{70, -50, 0};
// Shared by the dragging hand, which shrinks to this as it presses, and by the OK button's endless
// pulse.
constexpr float kPressedScale = 0.7f;
constexpr float kOkPunch = 0.5f;
/// A result's lines lie below the middle of the screen, so no message stands lower than this above it.
constexpr float kRiseOverResult = 100;

// Takes the middle of the rectangle in the element's own space and carries it into the world, so
// the result does not depend on where the element's pivot lies.
Vec3 CentreOf(const Object& element) {
    return TransformPoint(element.WorldMatrix(), Vec3(element.Require<ui::Rect>().Bounds().Centre(), 0));
}

/// Makes the child's picture clear, to be faded in.
ui::Graphic& ClearedPicture(const Object& hand, std::string_view child) {
    auto& picture = RequiredChild(hand, child).Require<ui::Graphic>();
    picture.colour.a = 0;
    return picture;
}

} // namespace

// Has to run before any step is shown, as the methods below use these handles without a check. The
// names are paths under the overlay's root and must match its scene.
void UITutorialManager::FindParts() {
    const Object& root = GetObject();
    _hand = RequiredChild(root, "Hand");
    _pressHand = RequiredChild(root, "PressHand");
    _pressPoint = RequiredChild(root, "PressHand/press").Require<ui::Graphic>();
    _parentCanvas1 = RequiredChild(root, "ParentCanvas1");
    _parentCanvas2 = RequiredChild(root, "ParentCanvas2");
    _backGround = RequiredChild(root, "bg").Require<ui::Graphic>();
    Message = RequiredChild(root, "Message").Require<ui::Graphic>();
    _messageText = RequiredChild(root, "Message/txt").Require<ui::Text>();
    _messageOK = RequiredChild(root, "Message/ok").Require<ui::Button>();
}

Vec3 UITutorialManager::GetPos(PosObject anchor) const {
    // The origin stands for no anchor. It must be caught here, because the subtraction below would
    // turn NotSet into index -1.
    if (anchor == PosObject::NotSet) {
        return Vec3(0);
    }
    Vec3 position = RequiredChild(GetObject(), kAnchors[static_cast<int>(anchor) - 1]).Position();
    if (IsInGame) {
        // Raises the height only and never lowers it. With the centre at y 540 the limit is 640:
        // an anchor at 300 moves up to 640, while one at 900 stays.
        position.y = std::max(position.y, CentreOf(GetObject()).y + kRiseOverResult);
    }
    return position;
}

void UITutorialManager::SetFocusUITutorial(const TutorialObject& step) {
    SetParentCanvas1(*step.ImageToFocus);
    if (!step.HasOkButton) {
        // Without an OK the step can end only through its target, so the target is remembered and
        // the hand points at it.
        _awaitedTarget = step.ImageToFocus;
        SetPressHand(CentreOf(*step.ImageToFocus), step.HandDirection, step.HandOffsetPos);
    }
    // The step is copied into the closure, since the message may be shown long after this call has
    // returned, once the dimming is complete.
    const auto speak = [this, step] {
        ShowMessage(step.TheMessage, GetPos(step.MessagePos), step.HasOkButton, step.MessageScale);
    };
    // Only a list's first step fades the layer in, and its message waits for that. Later steps
    // speak at once, over the dimness that is already there.
    if (_currentIndex == 0 && step.ShowBackground) {
        Dim().OnComplete(this, speak);
    } else {
        speak();
    }
}

void UITutorialManager::SetFocusUITutorial(const MovableTutorialObject& step) {
    SetParentCanvas1(*step.FirstObject);
    SetParentCanvas2(*step.SecondObject);
    // The object to be dragged is the one awaited, not the place where it is to go.
    _awaitedTarget = step.FirstObject;
    ShowMessage(step.TheMessage, GetPos(step.MessagePos), step.HasOK, 1);
    ShowDragHand(*step.FirstObject, *step.SecondObject);
}

void UITutorialManager::RestOldIndex() {
    // The loops must stop before the button's scale is reset, or the pulse would go on writing its
    // own scale over it.
    _okButtonSequence.Kill();
    _pressHandSequence.Kill();
    _messageOK->GetObject().SetLocalScale(1);
    _messageText->SetText("");
    for (Object* shown : {&Message->GetObject(), _hand.Get(), _pressHand.Get()}) {
        shown->SetActive(false);
    }
    // The reverse of the order in which the two-object step lifts them.
    _secondSpotlight.PutBack();
    _firstSpotlight.PutBack();
    _awaitedTarget = nullptr;
}

// An earlier Undim must be stopped first, because it ends by switching the layer off and would
// take the new list's dimness with it. The fade is returned so that the caller can wait for its
// end.
Tween UITutorialManager::Dim() {
    // The list before may still be fading out.
    tween::KillAll(_backGround.Get());
    _backGround->colour.a = 0;
    _backGround->GetObject().SetActive(true);
    return tween::Fade(*_backGround, BackGroundDarkness, AnimationDuration);
}

void UITutorialManager::Undim() {
    // The layer stays active until it is fully clear, as switching it off at once would cut the
    // fade short.
    tween::Fade(*_backGround, 0, AnimationDuration).OnComplete(this, [this] {
        _backGround->GetObject().SetActive(false);
    });
}

void UITutorialManager::ShowMessage(const std::string& text, const Vec3& position, bool hasOk, float scale) {
    Object& ok = _messageOK->GetObject();
    ok.SetActive(hasOk);
    // One punch, then an endless pulse. The callback stores the pulse in the same member, so
    // RestOldIndex kills whichever of the two is running.
    _okButtonSequence = tween::PunchScale(ok, Vec3(kOkPunch), AnimationDuration).OnComplete(this, [this, &ok] {
        _okButtonSequence =
            tween::Scale(ok, kPressedScale, AnimationDuration).Loop(Tween::kForever, LoopMode::BackAndForth);
    });

    Object& box = Message->GetObject();
    _messageText->SetText(text);
    box.SetLocalScale(scale);
    box.SetPosition(position);
    box.SetActive(true);
    // Runs in real time, so the message also appears while the game's time is stopped.
    tween::Fade(*Message, 1, AnimationDuration).InRealTime();
}

void UITutorialManager::SetPressHand(const Vec3& position, HandDirection direction, float offset) {
    const HandPose& pose = kHandPoses[static_cast<int>(direction)];
    // The hand ends at the offset and starts 50 units short of it. For Left with an offset of -20
    // it starts 70 to the right of the target and stops 20 to the right.
    const Vec3 start = position + pose.pointing * (offset - kHandTravel);
    _hand->SetLocalScale(pose.scale);
    _hand->SetLocalRotation(FromEuler({0, 0, pose.degrees}));
    _hand->SetPosition(start);
    _hand->SetActive(true);

    ui::Graphic& picture = ClearedPicture(*_hand, "Image");
    // The hand fades in over the first half of its way and out over the second, so the jump back
    // to the start of each loop is not seen.
    const float half = AnimationDuration / 2;
    _pressHandSequence = Sequence(this)
                             .Then(tween::Move(*_hand, start + pose.pointing * kHandTravel, AnimationDuration))
                             .With(tween::Fade(picture, 1, half))
                             .At(half, tween::Fade(picture, 0, half))
                             .Loop(Tween::kForever)
                             .InRealTime();
}

void UITutorialManager::ShowDragHand(const Object& source, const Object& target) {
    // The same offset is added at both ends of the way, so the hand keeps its hold on the element
    // while it moves.
    const Vec3 start = CentreOf(source) + kDragHandOffset;
    _pressPoint->colour.a = 0;
    _pressHand->SetPosition(start);
    _pressHand->SetActive(true);

    ui::Graphic& picture = ClearedPicture(*_pressHand, "hand");
    _pressHandSequence = Sequence(this)
                             .Call([this, start] { _pressHand->SetPosition(start); })
                             .Then(tween::Fade(picture, 1, AnimationDuration))
                             .Then(tween::Scale(*_pressHand, kPressedScale, AnimationDuration))
                             .With(tween::Fade(*_pressPoint, 1, AnimationDuration))
                             .Then(tween::Move(*_pressHand, CentreOf(target) + kDragHandOffset, AnimationDuration))
                             .Then(tween::Scale(*_pressHand, 1, AnimationDuration))
                             .With(tween::Fade(*_pressPoint, 0, AnimationDuration))
                             .Then(tween::Fade(picture, 0, AnimationDuration))
                             .Loop(Tween::kForever);
}

} // namespace strivane
