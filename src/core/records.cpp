/*
 * Finds items in a list and translates between shop items and the powers they give. The lookups
 * share one search that returns the first match or null, and both translations read one table, so
 * they cannot disagree.
 */
#include "core/records.h"

#include "core/text_compare.h"

#include <algorithm>
#include <array>

namespace strivane::KovatrimCore {
namespace {

using Enums::PunchType;
using Enums::TypeItem;

struct Power {
    TypeItem item;
    PunchType power;
};

// Each item and each power appears once, which makes the table reversible: speed gives Turbo and
// Turbo gives speed. A repeated entry would be ignored in favour of the first.
constexpr std::array kPowers{
    Power{TypeItem::speed, PunchType::Turbo},   Power{TypeItem::dron, PunchType::Drone},
    Power{TypeItem::shadow, PunchType::Shadow}, Power{TypeItem::shield, PunchType::Shield},
    Power{TypeItem::trap, PunchType::Trap},     Power{TypeItem::invisible, PunchType::Invisible},
};

// The pointer leads into the caller's vector: it owns nothing and dangles once that vector
// reallocates or is destroyed, so never pass a temporary and keep the result.
const VirtualItem* FindFirst(const std::vector<VirtualItem>& items, auto matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

const VirtualItem* FindItem(const std::vector<VirtualItem>& items, TypeItem type) {
    return FindFirst(items, [&](const VirtualItem& item) { return item.Type == type; });
}

const VirtualItem* FindItem(const std::vector<VirtualItem>& items, std::string_view id) {
    return FindFirst(items, [&](const VirtualItem& item) { return item.ItemID == id; });
}

const VirtualItem* FindItemIgnoringCase(const std::vector<VirtualItem>& items, std::string_view id) {
    return FindFirst(items, [&](const VirtualItem& item) { return EqualsIgnoringCase(item.ItemID, id); });
}

// Items that are not powers, such as boy1, give None.
PunchType PowerOf(TypeItem type) {
    const auto found = std::ranges::find(kPowers, type, &Power::item);
    return found == kPowers.end() ? PunchType::None : found->power;
}

TypeItem ItemOf(PunchType power) {
    const auto found = std::ranges::find(kPowers, power, &Power::power);
    return found == kPowers.end() ? TypeItem::None : found->item;
}

} // namespace strivane::KovatrimCore
