/*
 * A tap opens the language picker and stores the flag that lets InitializeGame::OnStart raise the
 * curtain directly on later runs.
 */
#include "core/startup/privacy_notice.h"

#include "core/const_variable.h"
#include "core/game_manager.h"
#include "core/widgets/taps.h"
#include "localisation/language_ui.h"

namespace strivane {

void PrivacyPolicyUI::OnStart() {
    OnTap(PrivacyBtn, this, [this] {
        GameManager::instance->languageUI->Show();
        GameManager::Scurity.EnableChicking(ConstVariable::FilesSetting::PrivcyPolicy);
        GetObject().SetActive(false);
    });
}

} // namespace strivane
