#pragma once

#include "platform/ui/picture.h"

#include <string>

namespace strivane {

namespace ui {
class Image;
class Text;
} // namespace ui

namespace KovatrimCore {

/// One line of a reward pop-up or preview.
struct GiftUI {
    /// "Gold", "Diamond" or an item's id.
    std::string name;
    /// The amount.
    std::string value;
    Picture Sprite;

    /// The line for an amount of a currency or an item, with its large picture.
    static GiftUI Of(std::string name, int amount);

    /// Shows the picture, with the amount of a currency or the name of an item.
    void ShowIn(ui::Image& image, ui::Text& label) const;
};

} // namespace KovatrimCore
} // namespace strivane
