/*
 * Turns a store listing entry into terms of sale, pays by those terms and asks the questions that
 * surround a purchase. `Read` checks the entry once, so that the tabs can use its price and
 * quantity without testing them again. The tabs then confirm, check the balance and pay, in that
 * order, and grant the goods only when `Pay` returns true.
 */
#include "menus/store/offer.h"

#include "core/const_variable.h"
#include "core/game_manager.h"
#include "core/logger.h"
#include "core/panels/message_ui.h"
#include "economy/economy_script.h"
#include "menus/main_ui.h"
#include "menus/store/store_panel.h"
#include "wire/numbers.h"

#include <fmt/core.h>

namespace strivane {
namespace {

using Enums::VirtualCurrency;

// Returning `nullopt` lets `Read` log the reason and reject the entry in a single return
// statement.
std::nullopt_t Withdraw(const StoreItem& entry, std::string_view why) {
    KovatrimCore::Logger::LogWarning(fmt::format("'{}' is not sold: {}", entry.ItemId, why));
    return std::nullopt;
}

} // namespace

std::optional<Offer> Offer::Read(const StoreItem& entry, Quantity quantity) {
    // A gold price wins when there are several. Without one the first price in the map is taken
    // and counts as diamonds.
    const auto gold = entry.Prices.find(ConstVariable::BackEndPlayer::GO);
    const bool inGold = gold != entry.Prices.end();
    const auto price = inGold ? gold : entry.Prices.begin();
    // The test for the end must come first, because an entry without prices has nothing to
    // dereference. A price of zero is accepted.
    if (price == entry.Prices.end() || price->second < 0) {
        return Withdraw(entry, "it has no price");
    }
    // Blank data reads as 0, which passes when the quantity is optional and fails when it is
    // required. Text that is no number fails in both cases.
    const std::optional<int> data = entry.CustomData.empty() ? 0 : ParseInt(entry.CustomData);
    if (!data || (quantity == Quantity::Required && *data <= 0)) {
        return Withdraw(entry, "its custom data is no quantity");
    }
    return Offer{inGold ? VirtualCurrency::Gold : VirtualCurrency::Diamond, price->second, *data};
}

bool Offer::IsAffordable() const {
    const Player& player = GameManager::Player;
    // An exact balance is enough: 500 gold pays a price of 500.
    return (currency == VirtualCurrency::Gold ? player.Gold : player.Diamond) >= price;
}

bool Offer::Pay(bool walletMayComplain) const {
    EconomyScript& wallet = *EconomyScript::instance;
    return currency == VirtualCurrency::Gold ? wallet.TakeGold(price, walletMayComplain, false)
                                             : wallet.TakeDiamond(price, walletMayComplain, false);
}

// `buy` runs only after the answer, when the balance may have changed, so it has to check for
// itself that the price can be paid. A no calls nothing.
void ConfirmPurchase(Owner owner, Wording question, std::function<void()> buy) {
    MainUIScript::instance->MessageBox->Present(owner, {.title = "FR.MsgConfirmation",
                                                        .text = std::move(question),
                                                        .ok = "FR.MsgYes",
                                                        .cancel = "FR.MsgNo",
                                                        .onOk = std::move(buy)});
}

void OfferPackages(Owner owner, VirtualCurrency lacking) {
    MainUIScript::instance->MessageBox->Present(
        owner, {.title = "FR.MsgConfirmation",
                .text = lacking == VirtualCurrency::Diamond ? "FR.NotEnoughDiamond" : "FR.NotEnoughGold",
                .ok = "FR.MsgPackage",
                .cancel = "FR.MsgOK",
                .cancelTone = "sky",
                .onOk = [] { MainUIScript::instance->StoreUI->Package(); }});
}

} // namespace strivane
