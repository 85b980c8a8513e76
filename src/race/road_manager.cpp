/*
 * Builds a list of patterns at the start and then recycles them, moving the next one to the far
 * end of the road whenever the runners have come far enough. OnLoaded checks what the later steps
 * use without checking, and OnStart either fills the list or lays the tutorial course, which turns
 * recycling off. OnFrame compares the runners with a threshold and then either moves a pattern or
 * closes the road for good. The placed length, the current pattern's length and the index advance
 * together in MovePattern, so they have to stay in step.
 */
#include "race/road_manager.h"

#include "backend/ads_manager.h"
#include "core/game_manager.h"
#include "platform/scene/world.h"
#include "race/hazards/destroy_barrier.h"
#include "race/hazards/trap_setting.h"
#include "race/race_manager.h"
#include "race/required_parts.h"
#include "race/scenery/tram.h"
#include "tutorials/race_tutorial.h"

namespace strivane {
namespace {

constexpr const char* kTrapContainer = "TrapContainer";
constexpr const char* kEndPoint = "EndPoint";
constexpr const char* kTutorialCourse = "Prefab/TutorialTraps";

/// A pattern is moved when this share of the current one, less this many units, is left to run.
constexpr float kShareLeft = 0.75f;
constexpr float kMargin = 50;

bool IsEndless() {
    return GameManager::instance->GameMode == Enums::GameMode::Endless;
}

} // namespace

// The ids are positions in PatternsList and in that pattern's Traps. Both are range-checked, so a
// negative or too large id gives null; in the tutorial race the list is empty and every id does.
DestroyBarrier* RoadManager::FindBarrier(int patternID, int trapID) const {
    if (patternID < 0 || patternID >= std::ssize(PatternsList)) {
        return nullptr;
    }
    const auto& traps = PatternsList[patternID].Traps;
    return trapID >= 0 && trapID < std::ssize(traps) ? traps[trapID].Get() : nullptr;
}

void RoadManager::OnLoaded() {
    if (Patterns.empty() || !FinishLine) {
        throw DataError(GetObject().Path() + " needs its Patterns and a FinishLine");
    }
    for (const Handle<Object> pattern : Patterns) {
        // AddPattern dereferences this child without a test, so its absence has to stop the load
        // here.
        RequiredChild(*pattern, kEndPoint);
    }
}

void RoadManager::OnStart() {
    if (!GameManager::instance->IsOffline()) {
        AdsManager::instance->IniAds();
    }
    if (PlayerControl_Manager::IsTutorialRace() && !IsEndless() && GameManager::CurrentScene == Enums::Scean::Basic) {
        LayTutorialCourse();
        // Leaves PatternsList empty and the finish line unplaced; the code below would otherwise
        // call front() on a list that may only be filled by AddPattern.
        return;
    }
    for (const Handle<Object> pattern : Patterns) {
        AddPattern(*pattern);
    }
    if (!IsEndless()) {
        SetFinishLine();
    }
    CurrentPattern = PatternsList.front().PatternObject;
    _currentLevelLength = CurrentPatternLength = PatternsList.front().PatternLength;
}

void RoadManager::AddPattern(Object& pattern) {
    Pattern added{pattern.Name(), pattern, {}, pattern.Find(kEndPoint)->LocalPosition().z};
    if (const Object* container = pattern.Find(kTrapContainer)) {
        for (const TrapSetting* trap : container->GetAll<TrapSetting>()) {
            auto* barrier = trap->GetObject().Get<DestroyBarrier>();
            if (barrier != nullptr && trap->IsBreakable()) {
                // Each id is the size before the push, which is the index the entry is about to
                // get. The pattern itself is pushed last, so PatternsList.size() is its own index
                // throughout the loop.
                barrier->TrapID = static_cast<int>(added.Traps.size());
                barrier->PatterntID = static_cast<int>(PatternsList.size());
                added.Traps.emplace_back(barrier);
            }
        }
    }
    PatternsList.push_back(std::move(added));
}

void RoadManager::LayTutorialCourse() {
    // OnFrame must not reach MovePattern in this race, as there is no list to index.
    _stopGenerateRoad = true;
    for (const Handle<Object> pattern : Patterns) {
        if (Object* container = pattern->Find(kTrapContainer)) {
            container->SetActive(false);
            container->Destroy();
        }
    }
    Tutorial = World::Instantiate(kTutorialCourse, {.parent = &GetObject(), .position = Vec3(), .rotation = Quat()});
    Tutorial->Require<InGameTutorialManager>().PrepareTutorial();
}

void RoadManager::SetFinishLine() const {
    FinishLine->SetPosition({0, 0, -MissionLength});
    FinishLine->SetActive(true);
}

void RoadManager::OnFrame() {
    if (_stopGenerateRoad) {
        return;
    }
    // Lengths are negative, so subtracting the share moves the threshold back toward the start.
    // With one pattern of -400 placed, it is -400 + 300 - 50 = -150: the next pattern is moved
    // once the runners reach z -150, with 250 units left.
    const float threshold = _currentLevelLength - kShareLeft * CurrentPatternLength - kMargin;
    // A missing runner counts as not having passed, so the road waits until the opponent exists,
    // except in endless mode, which does not ask for one.
    const auto hasPassed = [&](Handle<Object> runner) { return runner && runner->Position().z <= threshold; };
    const GameManager& game = *GameManager::instance;
    if (!hasPassed(game.PlayerGO) || !(IsEndless() || hasPassed(game.OpponentGO))) {
        return;
    }
    // With a MissionLength of 1000 and patterns of -400, road placed to -800 still gets another
    // pattern; at -1200 it is closed instead.
    if (IsEndless() || _currentLevelLength > -MissionLength) {
        MovePattern();
    } else {
        CloseRoad();
    }
}

void RoadManager::MovePattern() {
    // The index still names the pattern placed last, which now becomes the current one. Only then
    // does it advance, wrapping to 0 after the final pattern.
    CurrentPattern = PatternsList[_indexCache].PatternObject;
    CurrentPatternLength = PatternsList[_indexCache].PatternLength;
    _indexCache = (_indexCache + 1) % PatternsList.size();

    const Pattern& next = PatternsList[_indexCache];
    NextPattern = next.PatternObject;
    // Placed at the old far end, so this has to come before the length grows.
    NextPattern->SetPosition({0, 0, _currentLevelLength});
    _currentLevelLength += next.PatternLength;
    // Patterns come round again, so the breakable obstacles of the one just moved are handled on
    // each move.
    for (const Handle<DestroyBarrier> barrier : next.Traps) {
        barrier->Run(barrier->RestingObjs(0));
    }
    if (Tram) {
        Tram->SetPostionToStart();
    }
}

void RoadManager::CloseRoad() {
    _stopGenerateRoad = true;
    if (PatternEnd) {
        PatternEnd->SetPosition({0, 0, _currentLevelLength});
        PatternEnd->SetActive(true);
        NextPattern = PatternEnd;
    }
}

} // namespace strivane
