#pragma once

#include "platform/scene/component.h"

namespace strivane {

/// Directs the race that teaches a new player the moves and the powers.
class InGameTutorialManager : public Component {
public:
    static constexpr const char* YouWon = "FR.WonRace";

    /// The player's runner.
    Handle<Object> Player;
    bool TutorialIsFinished = false;

    /// Greets the player, once the match room has given way to the race.
    void DoWelcome() {}
    /// Shows a key's text in the next speech bubble.
    void ShowMessage(std::string_view /*text*/, bool /*isOk*/) {}
};

} // namespace strivane
