#pragma once

#include "core/records.h"

// Between the local state and the record that the cloud keeps of it.

namespace strivane {

/// Nothing for an empty or damaged record, or one that holds no progress at all.
std::optional<KovatrimCore::PlayerSaveLoad> ReadRecord(std::string_view json);

KovatrimCore::PlayerSaveLoad TakeSnapshot();

/// Replaces the progress of `GameManager::Player` and of the protected store by the record's.
void ApplyRecord(const KovatrimCore::PlayerSaveLoad& record);

/// Deletes what a record adds to the protected store and never takes away: the follow rewards that have been claimed,
/// and the place in the gift calendar.
void ForgetRestoredClaims();

} // namespace strivane
