/*
 * Hands the component types of the interface to the scene's registry in one call.
 */
#include "platform/scene/component_registry.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/model_view.h"
#include "platform/ui/photograph.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace strivane::ui {

void Screen::RegisterComponents(ComponentRegistry& registry) {
    // Group, Mask and Rect come in through element.h. The shared bases Element, Graphic and
    // Control are not listed.
    registry.Add<Box, Button, Canvas, Group, Image, Layout, Mask, ModelView, Photograph, Rect, ScrollView, Slider, Text,
                 TextInput>();
}

} // namespace strivane::ui
