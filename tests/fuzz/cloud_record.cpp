// The record of a player's progress that the game reads from the cloud: a damaged one is refused, and one that is
// taken in must upload as a record that reads back the same.

#include "backend/save_record.h"
#include "platform/base/log.h"
#include "wire/json.h"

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
    if (!again || ToJson(*again) != uploaded) {
        std::abort();
    }
    return 0;
}
