#pragma once

#include "core/records.h"

// Between the local state and the record that the cloud keeps of it.

namespace strivane {

KovatrimCore::PlayerSaveLoad TakeSnapshot();

/// Replaces the progress of `GameManager::Player` and of the protected store by the record's.
void ApplyRecord(const KovatrimCore::PlayerSaveLoad& record);

} // namespace strivane
