// The preference file, as it is read at start-up: a damaged one is refused with a reason, and whatever is accepted
// is written back to a file that reads as the same preferences.

#include "platform/storage/preference_file.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace strivane;
    PreferenceMap values;
    try {
        values = DecodePreferences({reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::string written = EncodePreferences(values);
    if (EncodePreferences(DecodePreferences(written)) != written) {
        std::abort();
    }
    return 0;
}
