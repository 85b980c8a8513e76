#pragma once

#include "core/records.h"
#include "wire/web_api.h"

#include <optional>

// A resource that is missing or damaged is logged, and reads as no catalogue or as an empty table.

namespace strivane::KovatrimCore {

/// The catalogue, if the digest of the resource "IAP" is `EconomyScript::hash`.
std::optional<KovatrimIAPManagerRun> ReadIAP();
KovatrimXPManagerRun ReadXP();
API::DailyChallenge ReadDailyChallenge();
API::Gift ReadDailyGift();

} // namespace strivane::KovatrimCore
