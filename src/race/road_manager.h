#pragma once

#include "platform/scene/component.h"

namespace strivane {

class DestroyBarrier;
class TramAnimation;

/// Keeps road ahead of the runners. The road is a few long patterns: once every runner is well into the one placed
/// last, the next is moved to its end, until the road reaches the finish. Lengths are negative, as the road runs
/// toward -z.
class RoadManager : public Component {
public:
    struct Pattern {
        std::string name;
        Handle<Object> PatternObject;
        /// Its breakable obstacles. Both phones number them, and the patterns, alike.
        std::vector<Handle<DestroyBarrier>> Traps;
        float PatternLength = 0;
    };

    static inline Handle<RoadManager> Instance;

    // Of the map

    /// In order, the first at the origin. Each has an "EndPoint", and its obstacles under a "TrapContainer".
    std::vector<Handle<Object>> Patterns;
    /// The distance from the origin to the finish.
    float MissionLength = 0;
    Handle<Object> FinishLine;
    /// Closes the road behind the finish; optional.
    Handle<Object> PatternEnd;
    Handle<TramAnimation> Tram;

    std::vector<Pattern> PatternsList;
    /// The one that the runners were in at the last move.
    Handle<Object> CurrentPattern;
    float CurrentPatternLength = 0;
    /// The one placed last; empty before the first move.
    Handle<Object> NextPattern;
    /// The course of the tutorial race.
    Handle<Object> Tutorial;

    /// Null for ids that name none.
    DestroyBarrier* FindBarrier(int patternID, int trapID) const;

    void OnLoaded() override;
    void OnCreated() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

    STRIVANE_FIELDS(RoadManager, Patterns, MissionLength, FinishLine, PatternEnd, Tram)

private:
    void AddPattern(Object& pattern);
    void LayTutorialCourse();
    void SetFinishLine() const;
    void MovePattern();
    void CloseRoad();

    bool _stopGenerateRoad = false;
    /// The z of the far end of the placed road.
    float _currentLevelLength = 0;
    /// The index of the pattern placed last.
    std::size_t _indexCache = 0;
};

} // namespace strivane
