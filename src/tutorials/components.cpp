/*
 * Adds the tutorials' component types to the registry that the caller passes in, and keeps no
 * state of its own.
 */
#include "tutorials/components.h"

#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "tutorials/overlay_tutorial.h"
#include "tutorials/race_tutorial.h"
#include "tutorials/tutorial_panels.h"
#include "tutorials/tutorial_trigger.h"

namespace strivane {

void RegisterTutorialComponents(ComponentRegistry& registry) {
    registry.Add<TutorialTrigger, TutorialObjectAnimator, TutorialUI, TutorialSystemStore, MessageTutorialUIScript>();
    registry.Add<InGameTutorialManager, UITutorialManager>();
}

} // namespace strivane
