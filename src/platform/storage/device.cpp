/*
 * Settles the device id once, in the constructor, which needs the state folder to exist already.
 * The machine's facts are looked up at each call and kept nowhere. Language and country come from
 * the same locale name, and a lookup that finds nothing gives a fallback such as "Unknown" or
 * "PC".
 */
#include "platform/storage/device.h"

#include "platform/base/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

#include <sys/utsname.h>

#include <fstream>
#include <random>

namespace strivane {
namespace {

constexpr std::size_t kIdLength = 32;

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"C", "English"},     {"POSIX", "English"}, {"ar", "Arabic"},  {"de", "German"},  {"en", "English"},
    {"es", "Spanish"},    {"fa", "Persian"},    {"fr", "French"},  {"hi", "Hindi"},   {"id", "Indonesian"},
    {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},  {"nl", "Dutch"},   {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ru", "Russian"},    {"sv", "Swedish"}, {"tr", "Turkish"}, {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

/// Not from the game's generator: two players who start with the same seed are still two players.
std::string NewId() {
    std::random_device source("/dev/urandom");
    std::string id;
    while (id.size() < kIdLength) {
        // Each draw is 32 bits, padded to eight digits, so four rounds give exactly 32. Without
        // the padding a small number would upset the length that the constructor checks.
        id += fmt::format("{:08x}", source());
    }
    return id;
}

std::string_view LocaleName() {
    // The first variable that is set and not empty wins, so LC_ALL overrides the other two.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

utsname SystemNames() {
    // Zeroed first, so the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

Device::Device(const DataFolder& folder) {
    const std::filesystem::path file = folder.StateFolder() / "device-id";
    if (const auto stored = ReadWholeFile(file)) {
        // Cuts at the first character that is no lower-case hexadecimal digit, normally the
        // newline written below. A shorter or longer run counts as damaged.
        _id = stored->substr(0, stored->find_first_not_of("0123456789abcdef"));
        if (_id.size() == kIdLength) {
            return;
        }
        // Replaces any file set aside earlier. If the rename fails it throws, and no new id is
        // made.
        std::filesystem::rename(file, file.string() + ".damaged");
        LogError("The device id is damaged; it was set aside and a new one made");
    }
    _id = NewId();
    WriteWholeFile(file, _id + '\n');
}

std::string Device::SystemLanguage() {
    const std::string_view locale = LocaleName();
    for (const auto& [code, name] : kLanguages) {
        // The whole code must match: "tr_TR.UTF-8" is cut to "tr", and "C.UTF-8" to "C", which
        // gives English.
        if (code == locale.substr(0, locale.find_first_of("_.@"))) {
            return std::string(name);
        }
    }
    return "Unknown";
}

std::string Device::CountryCode() {
    const std::string_view locale = LocaleName().substr(0, LocaleName().find_first_of(".@"));
    // "tr_TR.UTF-8" gives "TR". With no underscore, npos + 1 wraps to 0 and the whole name is
    // tested: "en" fails for its small letters and "C" for its length.
    const std::string_view code = locale.substr(locale.find('_') + 1);
    return std::string(code.size() == 2 && code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == code.npos ? code
                                                                                                             : "");
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

std::string Device::Name() {
    return SystemNames().nodename;
}

std::string Device::Model() {
    std::string model;
    // If the file cannot be opened, the line stays empty and "PC" is returned.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

std::string Device::ApplicationVersion() {
    return STRIVANE_VERSION;
}

} // namespace strivane
