// The record of a player's progress that the game reads from the cloud: a damaged one is refused, and one that is
// taken in must upload as a record that reads back the same. The moments at which its timed items began and end are
// read as the loadout reads them.

#include "backend/save_record.h"
#include "json_reply.h"
#include "platform/base/log.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace strivane;
    // A line for each damaged record would drown the fuzzer's own.
    [[maybe_unused]] static const bool quiet = (RedirectLog([](LogLevel, std::string_view) {}), true);
    const auto record = ReadRecord({reinterpret_cast<const char*>(data), size});
    if (!record) {
        return 0;
    }
    const std::string uploaded = ToJson(*record);
    const auto again = ReadRecord(uploaded);
    fuzz::Require(again && ToJson(*again) == uploaded);
    for (const KovatrimCore::VirtualItem& item : record->ItemPlayer) {
        fuzz::ReadMoment(item.StartDurationId);
        fuzz::ReadMoment(item.AssociatedId);
    }
    return 0;
}
