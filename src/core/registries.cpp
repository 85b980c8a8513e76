/*
 * Finds pictures by name. Rewards go through a constant table whose rows give the small and the
 * large style together, and a name without a row falls back to the package. The flags are
 * collected into a list when their component is created, and Find searches that list afterwards.
 */
#include "core/registries.h"

#include "core/game_manager.h"
#include "core/text_compare.h"
#include "platform/data/resources.h"
#include "race/country_names.h"

namespace strivane {
namespace {

using Images = ImageContainer;

struct RewardPictures {
    std::string_view name;
    // Pointers to members rather than pictures, so the table can be a compile-time constant and
    // each container yields its own picture through it.
    Picture Images::*small;
    Picture Images::*large;
};

// Kept out of kRewards because it answers a failed search; "package" itself gets it that way too.
constexpr RewardPictures kPackage{"package", &Images::package, &Images::package_2};
constexpr RewardPictures kRewards[] = {
    {"Gold", &Images::GoldTaket, &Images::Gold_2},
    {"Diamond", &Images::DiamondTaket, &Images::Diamond_2},
    {"speed", &Images::speed, &Images::speed_2},
    {"dron", &Images::dron, &Images::dron_2},
    {"shadow", &Images::rpg, &Images::rpg_2},
    {"shield", &Images::shield, &Images::shield_2},
    {"trap", &Images::trap, &Images::trap_2},
    {"invisible", &Images::invisible, &Images::invisible_2},
    {"boy1", &Images::boy1, &Images::Boy_Ch_1},
    {"boy2", &Images::boy2, &Images::Boy_Ch_2},
    {"boy3", &Images::boy3, &Images::Boy_Ch_3},
    {"girl1", &Images::girl1, &Images::Girl_Ch_1},
    {"girl2", &Images::girl2, &Images::Girl_Ch_2},
    {"xp", &Images::xp, &Images::xp_2},
    {"slot", &Images::slot, &Images::slot_2},
    {"threepowerslots", &Images::threepowerslots, &Images::threepowerslots_2},
    {"powerbooster", &Images::powerbooster, &Images::powerbooster_2},
    {"noads", &Images::noads, &Images::noads_2},
    {"doublecash", &Images::doublecash, &Images::doublecash_2},
    {"doublepoint", &Images::doublepoint, &Images::doublepoint_2},
    {"triplepoint", &Images::triplepoint, &Images::triplepoint_2},
    {"gold_package_1", &Images::gold_package_1, &Images::gold_package_1_2},
    {"gold_package_2", &Images::gold_package_2, &Images::gold_package_2_2},
    {"gold_package_3", &Images::gold_package_3, &Images::gold_package_3_2},
    {"gold_package_4", &Images::gold_package_4, &Images::gold_package_4_2},
};

const RewardPictures& PicturesOf(std::string_view name) {
    // The match is exact: "Gold" gives GoldTaket and Gold_2, but "gold" finds no row and gives the
    // package.
    const auto* found = std::ranges::find(kRewards, name, &RewardPictures::name);
    return found == std::end(kRewards) ? kPackage : *found;
}

} // namespace

const ImageContainer& ImageContainer::Get() {
    return *GameManager::instance->ImageContainer;
}

const Picture& ImageContainer::RetunSpriteReward(std::string_view name) const {
    return this->*PicturesOf(name).small;
}

const Picture& ImageContainer::RetunSpriteReward2(std::string_view name) const {
    return this->*PicturesOf(name).large;
}

void FlagsContry::OnCreated() {
    for (const ContryName::ContinentsCountries& country : ContryName::ContriesList()) {
        std::string path = "flags/" + country.code;
        // The code "FR" leads to "flags/fr", so pictures are asked for by lower-case names.
        std::ranges::transform(path, path.begin(), ToLowerAscii);
        // A country without a picture is left out, so Find answers null for it as for an unknown
        // code.
        if (Picture flag = Picture::Named(path)) {
            flaglist.push_back({country.NameCountries, country.code, country.Continent, std::move(flag)});
        }
    }
}

const flagsScriptItem* FlagsContry::Find(std::string_view code) const {
    const auto found = std::ranges::find_if(
        flaglist, [&](const flagsScriptItem& entry) { return EqualsIgnoringCase(entry.SimpolContry, code); });
    // Points into flaglist, so it holds only until that list changes.
    return found == flaglist.end() ? nullptr : &*found;
}

} // namespace strivane
