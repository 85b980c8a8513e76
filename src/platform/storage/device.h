#pragma once

#include "platform/base/service.h"

#include <string>

namespace strivane {

class DataFolder;

/// Facts about the machine and the program.
class Device : public Service<Device> {
public:
    /// Throws when there is no id yet and a new one cannot be stored: an account made with it would be lost.
    explicit Device(const DataFolder& folder);

    /// 32 random hexadecimal digits, made once for each data folder. It outlives the deletion of every preference.
    /// It logs the player in, so it is never written to the log.
    static const std::string& UniqueId() { return Get()._id; }

    /// The English name of the user's language, such as "Turkish", or "Unknown".
    static std::string SystemLanguage();
    /// The two capitals of the user's country, by their locale; empty when that names none.
    static std::string CountryCode();
    /// Such as "Linux 6.1.0 x86_64".
    static std::string OperatingSystem();
    static std::string Name();
    static std::string Model();
    /// Such as "1.0.0".
    static std::string ApplicationVersion();

private:
    std::string _id;
};

} // namespace strivane
