/*
 * Connects the buttons of two tutorial panels when they start: one picks a mission and loads the
 * chosen city for an endless run, the other closes its message.
 */
#include "tutorials/tutorial_panels.h"

#include "backend/api_server.h"
#include "core/game_manager.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"

namespace strivane {

void TutorialUI::OnStart() {
    ContinueOne->clicked.Add(this, [] {
        using enum KovatrimEnums::MissionType;
        GameManager& game = *GameManager::instance;
        // The current mission is listed besides the four fixed ones. If it is Gold, Gold fills two
        // of the five entries and is drawn more often.
        const KovatrimEnums::MissionType missions[] = {game.MissionType, Windows, Time, Gold, Bat};
        game.GameMode = Enums::GameMode::Endless;
        game.MissionType = missions[Random::Range(0, static_cast<int>(std::size(missions)))];
        KovatrimAPIServer::LoadChosenCity();
    });
}

void TutorialUI::EnablePanel(Object& panel) const {
    HideAllPanel();
    panel.SetActive(true);
}

void MessageTutorialUIScript::OnStart() {
    OkBtn->clicked.Add(this, [this] { Close(); });
}

void MessageTutorialUIScript::Show(std::string_view /*category*/) const {
    for (const Handle<Object> picture : {Eagle_K1, Eagle_R1, Eagle_K2, Submarin_K1, Submarin_E1, Submarin_K2}) {
        picture->SetActive(false);
    }
}

} // namespace strivane
