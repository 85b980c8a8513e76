/*
 * Plays a runner by casting rays down the road and calling the same PlayerControl actions for
 * lanes, jumps, slides and powers. Each frame Look gathers what is ahead, SeekDust and Dodge act
 * on that one view, and SweepLowRays shifts the height for the next. DutyCycle switches this
 * steering on and off through a shared flag, so the bot has moments when it does not react. Powers
 * and emojis run in separate timed loops that end at their first wake after the race is decided.
 */
#include "race/runner/bot_driver.h"

#include "core/data_initialize.h"
#include "core/game_manager.h"
#include "platform/base/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "race/hazards/speed_zone.h"
#include "race/hazards/trap_setting.h"
#include "race/race_manager.h"
#include "race/runner/player_control.h"

namespace strivane {
namespace {

using Enums::PunchType;

constexpr int kRightLane = 0;
constexpr int kMiddleLane = 1;
constexpr int kLeftLane = 2;

constexpr float kLongestDutyCycle = 0.7f;
constexpr float kSecondsBetweenPowers = 10;
constexpr float kSecondsBetweenEmojis = 17;

// Accepts null, the result of a ray that hit nothing, so callers can pass a view's entries
// directly.
const ControlPlayerSpeed* ZoneOf(const Collider* collider) {
    const bool isZone = collider != nullptr && collider->GetObject().Tag() == ControlPlayerSpeed::kTag;
    return isZone ? collider->GetObject().Get<ControlPlayerSpeed>() : nullptr;
}

bool IsDust(const Collider* collider) {
    const ControlPlayerSpeed* zone = ZoneOf(collider);
    return zone != nullptr && zone->SpeedChangerType == ControlPlayerSpeed::RoadType::Dust;
}

/// The others are for catching up.
bool IsForLeader(PunchType power) {
    return power == PunchType::Shield || power == PunchType::Trap || power == PunchType::Invisible;
}

} // namespace

void AI_Controler::OnCreated() {
    _playerController = GetObject().Require<PlayerControl>();
}

void AI_Controler::OnStart() {
    // On the player's own object the component only steers: it starts no power or emoji loop and
    // keeps the AI_Level it has.
    if (GameManager::instance->PlayerGO != GetObject()) {
        if (!PlayerControl_Manager::IsTutorialRace()) {
            Run(PowerLoop());
            Run(EmojiLoop());
        }
        // Drawn before DutyCycle starts, since that task reads the level as its loop condition.
        AI_Level = Random::Between(0, kLongestDutyCycle);
    }
    Run(DutyCycle());
}

void AI_Controler::OnFrame() {
    if (!_doAction || !_playerController->AllReferencesSet || !PlayerControl_Manager::IsUnderWay()) {
        return;
    }
    // Choices are made only on the ground, but the sweep below goes on in the air.
    if (_playerController->CharacterControllerComp->IsGrounded()) {
        const View view = Look();
        const int lane = _playerController->ActualLine;
        SeekDust(view, lane);
        Dodge(view, lane);
    }
    SweepLowRays();
}

AI_Controler::View AI_Controler::Look() const {
    const Vec3 position = GetObject().Position();
    // During a jump the rays start from height 0, not from the raised body, so that they still
    // meet what stands on the road.
    const float ground = _playerController->IsJumping ? 0 : position.y;
    const auto cast = [&](float x, float height) -> const Collider* {
        const Vec3 start{x, ground + height, position.z};
        const auto hit = Physics::CastRay(start, start - kForward * MaxDistance, TrapSetting::kLayer);
        return hit ? hit->collider : nullptr;
    };
    const float lane = GameManager::instance->LineDistance;
    // The upper ray follows the runner's own x, while the low ones are cast in all three lanes.
    // Their order has to match the lane constants: index 0, the right lane, is at -lane.
    return {cast(position.x, UpperRaycastPosition),
            {cast(-lane, _bottomRaycastPosition), cast(0, _bottomRaycastPosition), cast(lane, _bottomRaycastPosition)}};
}

void AI_Controler::SeekDust(const View& view, int lane) const {
    // From a side lane only the middle is considered. From the middle, the right lane is looked at
    // if it holds a zone of any type, and the left one otherwise.
    int beside = kMiddleLane;
    if (lane == kMiddleLane) {
        beside = ZoneOf(view.low[kRightLane]) != nullptr ? kRightLane : kLeftLane;
    }
    if (IsDust(view.low[beside])) {
        // The difference is the step to take: from the middle, 2 - 1 = +1 goes left and 0 - 1 = -1
        // goes right.
        _playerController->ChangeLine(beside - lane);
    }
}

void AI_Controler::Dodge(const View& view, int lane) const {
    const auto isFree = [&](int other) { return view.low[other] == nullptr; };
    // With nothing at the upper height, a low obstacle in the lane is jumped; with only the upper
    // height blocked, the runner slides below. A lane change is left for when both are blocked.
    if (view.up == nullptr) {
        if (!isFree(lane)) {
            _playerController->Jump();
        }
    } else if (isFree(lane)) {
        _playerController->Slide();
    } else if (lane != kMiddleLane) {
        // Goes to the middle if that is free, or else across to the far side: from lane 0 the step
        // is (1 - 0) * 2 = +2, from lane 2 it is -2. The far lane is not tested.
        _playerController->ChangeLine((kMiddleLane - lane) * (isFree(kMiddleLane) ? 1 : 2));
    } else if (isFree(kLeftLane)) {
        _playerController->ChangeLine(+1);
    } else if (isFree(kRightLane)) {
        _playerController->ChangeLine(-1);
    }
}

void AI_Controler::SweepLowRays() {
    // One low height is shared by all three lanes and travels between 0 and BottomRaycastPosition,
    // so successive frames cover obstacles of different heights.
    _bottomRaycastPosition += BottomRaycastSpeed * _bottomRaycastDirection * Clock::Delta();
    if (_bottomRaycastPosition >= BottomRaycastPosition) {
        // The direction is set, not flipped, so a frame that overshoots a limit cannot make it
        // turn back and forth out there.
        _bottomRaycastDirection = -1;
    } else if (_bottomRaycastPosition <= 0) {
        _bottomRaycastDirection = +1;
    }
}

Task AI_Controler::DutyCycle() {
    _doAction = true;
    // A level of 0 ends the task at once with steering left on. At 0.6 the bot acts for 0.3
    // seconds and ignores the road for 0.3; a higher level lengthens both halves alike, and so the
    // longest lapse.
    while (AI_Level != 0) {
        co_await Seconds(AI_Level / 2);
        _doAction = false;
        co_await Seconds(AI_Level / 2);
        _doAction = true;
    }
}

// The first of its powers that it has not used yet: a second of a kind would be refused, and hold up the rest.
PunchType AI_Controler::NextPower() const {
    const auto unused = [this](PunchType power) {
        return power != PunchType::None && !_playerController->HasUsed(power);
    };
    if (GameManager::instance->GameMode == Enums::GameMode::DailyEvent) {
        for (const API::ArmsAI& arm : PlayerControl_Manager::Instance->DailyLevel.Arms_AI) {
            const auto item = ParseEnum<Enums::TypeItem>(arm.Name);
            // A name that parses to no item becomes None, which unused refuses, so such an entry
            // is passed over and the search goes on.
            if (const PunchType power = item ? KovatrimCore::PowerOf(*item) : PunchType::None; unused(power)) {
                return power;
            }
        }
        return PunchType::None;
    }
    for (const KovatrimCore::VirtualItem& item : DataInitialize::Get().Opponent.ItemPlayer) {
        if (const PunchType power = KovatrimCore::PowerOf(item.Type); unused(power)) {
            return power;
        }
    }
    return PunchType::None;
}

Task AI_Controler::PowerLoop() {
    for (;;) {
        co_await RealSeconds(kSecondsBetweenPowers);
        if (PlayerControl_Manager::HasEnded()) {
            co_return;
        }
        const PunchType power = NextPower();
        // The road runs toward -z, so the larger z is behind: with the player at -100 and the bot
        // at -120, the bot leads.
        const bool leads = GameManager::instance->PlayerGO->Position().z > GetObject().Position().z;
        // A power that does not suit the bot's place is not fired. It stays unused, so NextPower
        // offers it again after the next wait, and later ones are not tried before it.
        if (IsForLeader(power) == leads) {
            _playerController->FirePower(power, false);
        }
    }
}

Task AI_Controler::EmojiLoop() {
    for (;;) {
        co_await RealSeconds(kSecondsBetweenEmojis);
        if (PlayerControl_Manager::HasEnded()) {
            co_return;
        }
        const PlayerControl_Manager& race = *PlayerControl_Manager::Instance;
        race.OpponentEmoji.Raise(Random::Range(0, race.EmojiCount - 1));
    }
}

} // namespace strivane
