#pragma once

#include "core/enums.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "wire/web_api.h"

namespace strivane {

class AudioSource;

/// Runs a race scene: it holds the flags that all of the race reads, creates the runners of a race that is not
/// networked, and leaves the room when the scene goes.
class PlayerControl_Manager : public Component {
public:
    static inline Handle<PlayerControl_Manager> Instance;

    /// From its creation to its destruction.
    bool IsGameStarted = false;
    /// The race is decided.
    bool IsGameEnded = false;
    /// Set by a countdown, cleared at the finish.
    bool IsRacing = false;

    Handle<AudioSource> MainAudioInGame;
    float InGameVolume = 0.215f;
    /// Of this map. It becomes `GameManager::LineDistance`, however the race was reached.
    float LineDistance = 2;

    /// In a daily challenge, this attempt's copy of the level. Fired powers leave its two lists of arms.
    API::Level DailyLevel;

    /// The bot or the friend shows the emoji of this index. The HUD listens, and says how many there are.
    Event<int> OpponentEmoji;
    int EmojiCount = 0;

    /// Whether there is a race and it is running.
    static bool IsUnderWay() { return Instance && Instance->IsRacing; }
    /// Whether there is a race and it is decided: from then on no runner starts a power or an emoji.
    static bool HasEnded() { return Instance && Instance->IsGameEnded; }
    static bool IsTutorialRace();
    /// An id comes from a save, a server's table or another phone, so it may name no character of this version.
    static bool IsCharacter(const std::string& id);
    /// The default character's for any other id.
    static std::string RunnerTemplate(const std::string& id);

    void UseDailyPower(bool isPlayer, Enums::TypeItem item);

    void OnCreated() override;
    void OnStart() override { FaddingInSoundStartingGame(); }
    void OnDisabled() override;
    void OnDestroyed() override;

    STRIVANE_FIELDS(PlayerControl_Manager, MainAudioInGame, InGameVolume, LineDistance)

private:
    void InstanceAI();
    void InstantiatePlayer();
    void SetPlayerPos(const Object& runner);
    /// A lane that nobody has yet.
    int GetLineNumber();
    void FaddingInSoundStartingGame() const;

    std::vector<int> _usedLines;
};

} // namespace strivane
