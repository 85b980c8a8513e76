#pragma once

#include "platform/scene/component.h"
#include "platform/ui/picture.h"

namespace strivane {

/// The small pictures of ImageContainer, apart because one class can name only so many fields.
class SmallPictures : public Component {
public:
    Picture GoldTaket, DiamondTaket, Gold, Diamond;
    /// `rpg` is the shadow.
    Picture speed, dron, rpg, shield, trap, invisible;
    Picture boy1, boy2, boy3, girl1, girl2;
    Picture xp, slot, powerbooster, doublepower, doublegold, noads, doublecash, doublepoint, triplepoint,
        threepowerslots;
    Picture package, gold_package_1, gold_package_2, gold_package_3, gold_package_4;
    Picture diamond_package_1, diamond_package_2, diamond_package_3, diamond_package_4, diamond_package_5,
        diamond_package_6;

    STRIVANE_FIELDS(SmallPictures, GoldTaket, DiamondTaket, Gold, Diamond, speed, dron, rpg, shield, trap, invisible,
                    boy1, boy2, boy3, girl1, girl2, xp, slot, powerbooster, doublepower, doublegold, noads, doublecash,
                    doublepoint, triplepoint, threepowerslots, package, gold_package_1, gold_package_2, gold_package_3,
                    gold_package_4, diamond_package_1, diamond_package_2, diamond_package_3, diamond_package_4,
                    diamond_package_5, diamond_package_6)
};

/// The picture of every reward and item, in a small style and (ending in `_2`) a large one.
class ImageContainer : public SmallPictures {
public:
    /// Short for `*GameManager::instance->ImageContainer`.
    static const ImageContainer& Get();

    Picture Gold_2, Diamond_2;
    Picture speed_2, dron_2, rpg_2, shield_2, trap_2, invisible_2;
    Picture Boy_Ch_1, Boy_Ch_2, Boy_Ch_3, Girl_Ch_1, Girl_Ch_2;
    Picture Ch_1, Ch_2, Ch_3, Ch_4, Ch_5;
    Picture xp_2, slot_2, powerbooster_2, doublepower_2, doublegold_2, noads_2, doublecash_2, doublepoint_2,
        triplepoint_2, threepowerslots_2;
    Picture package_2, gold_package_1_2, gold_package_2_2, gold_package_3_2, gold_package_4_2;
    /// For a player who has no picture, and for no country in particular.
    Picture PlayerSprite, GloableSprite;

    /// The small and the large picture of "Gold", "Diamond" or an item type's name; the package's for any other name.
    const Picture& RetunSpriteReward(std::string_view name) const;
    const Picture& RetunSpriteReward2(std::string_view name) const;

    STRIVANE_FIELDS_AFTER(SmallPictures, ImageContainer, Gold_2, Diamond_2, speed_2, dron_2, rpg_2, shield_2, trap_2,
                          invisible_2, Boy_Ch_1, Boy_Ch_2, Boy_Ch_3, Girl_Ch_1, Girl_Ch_2, Ch_1, Ch_2, Ch_3, Ch_4, Ch_5,
                          xp_2, slot_2, powerbooster_2, doublepower_2, doublegold_2, noads_2, doublecash_2,
                          doublepoint_2, triplepoint_2, threepowerslots_2, package_2, gold_package_1_2,
                          gold_package_2_2, gold_package_3_2, gold_package_4_2, PlayerSprite, GloableSprite)
};

/// A country and its flag.
struct flagsScriptItem {
    std::string NameContry;
    /// The two-letter code.
    std::string SimpolContry;
    std::string Continent;
    Picture FlagContry;
};

/// The countries that have a flag.
class FlagsContry : public Component {
public:
    std::vector<flagsScriptItem> flaglist;

    /// The country with this code, in any case; or null.
    const flagsScriptItem* Find(std::string_view code) const;

    void OnCreated() override;
};

} // namespace strivane
