#pragma once

#include "core/enums.h"
#include "localisation/wording.h"
#include "platform/scene/handle.h"
#include "wire/backend.h"

#include <functional>
#include <optional>

// What the store's tabs share: the terms of a sale, the questions about it and the payment.

namespace strivane {

/// The terms on which the store listing sells something.
struct Offer {
    /// Gold or Diamond.
    Enums::VirtualCurrency currency = Enums::VirtualCurrency::Gold;
    int price = 0;
    /// A package's amount or a timed item's seconds.
    int quantity = 0;

    enum class Quantity { Optional, Required };

    /// Nothing, and a line in the log, for an entry whose price or quantity is unfit to sell by.
    static std::optional<Offer> Read(const StoreItem& entry, Quantity quantity);

    bool IsAffordable() const;
    /// Takes the price, and leaves the cloud save to the grant that follows. False when nothing was taken.
    [[nodiscard]] bool Pay(bool walletMayComplain) const;
};

/// Asks in the menu's message box, and calls `buy` on a yes.
void ConfirmPurchase(Owner owner, Wording question, std::function<void()> buy);
/// Says that the player has too little of the currency, and offers the way to the packages.
void OfferPackages(Owner owner, Enums::VirtualCurrency lacking);

} // namespace strivane
