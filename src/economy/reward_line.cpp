/*
 * Builds one reward line from a name and an amount, then puts it on a picture and a label. Gold
 * and Diamond show the amount, while other names show the item's display name and leave the amount
 * unseen.
 */
#include "economy/reward_line.h"

#include "core/registries.h"
#include "economy/economy_script.h"
#include "localisation/wording.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace strivane::KovatrimCore {

GiftUI GiftUI::Of(std::string name, int amount) {
    // The picture is looked up before `name` is moved into the result.
    const Picture& picture = ImageContainer::Get().RetunSpriteReward2(name);
    return {std::move(name), std::to_string(amount), picture};
}

void GiftUI::ShowIn(ui::Image& image, ui::Text& label) const {
    image.picture = Sprite;
    if (name == NameOf(Enums::VirtualCurrency::Gold) || name == NameOf(Enums::VirtualCurrency::Diamond)) {
        Wording::Verbatim(value).ShowIn(label);
    } else {
        label.SetText(EconomyScript::GetDisplayItemName(name, label));
    }
}

} // namespace strivane::KovatrimCore
