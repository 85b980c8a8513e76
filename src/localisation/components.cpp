/*
 * Adds the language manager, its picker and the components that show localised texts or pictures
 * to the caller's registry, and keeps no state itself.
 */
#include "localisation/components.h"

#include "localisation/language_manager.h"
#include "localisation/language_ui.h"
#include "localisation/localised_components.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"

namespace strivane {

void RegisterLocalisationComponents(ComponentRegistry& registry) {
    registry.Add<LanguageManager, LanguageUI>();
    registry.Add<TextChanger, TextSupportTextChanger, KovatrimElementLanguage, ArabicTextWriter, PlayTextScript>();
}

} // namespace strivane
