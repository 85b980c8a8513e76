#pragma once

#include "wire/date_time.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace strivane {

/// The protected preference store: texts by key, kept in the form that `GameManager::TypeScurity` selects. It has no
/// state of its own. A value that cannot be read as what is asked for reads as missing, and is logged.
/// Records are read and written by "core/store/stored_record.h".
class ScurityCore {
public:
    class Installation;

    void Writing(std::string_view key, std::string_view value, std::string_view separator = {}) const;
    void WriteInt(std::string_view key, int value) const;
    void WriteDate(std::string_view key, DateTime value) const;

    /// Empty when the key is missing.
    std::string Reading(std::string_view key) const;
    /// The value split at every comma, empty pieces kept.
    std::vector<std::string> ReadingList(std::string_view key) const;
    std::optional<std::string> ReadText(std::string_view key) const;
    std::optional<int> ReadInt(std::string_view key) const;
    std::optional<DateTime> ReadDate(std::string_view key) const;

    /// Whether the key exists.
    bool Chicking(std::string_view key) const;
    /// Store the flag "1" and "0".
    void EnableChicking(std::string_view key) const;
    void DisableChicking(std::string_view key) const;
    /// Whether the key holds "1".
    bool ChickingWithfalseValue(std::string_view key) const;

    void DeleteData(std::string_view key) const;
    /// Removes every preference, protected and plain alike.
    void DeleteAllData() const;

    /// To and from the stored form. Text that is not in that form reads as empty.
    static std::string EncryptionStr(std::string_view text);
    static std::string DecriptionStr(std::string_view text);
    /// The MD5 digest, as 32 lowercase hexadecimal digits.
    static std::string GetHash(std::string_view text);

    /// Logs that the key's value is not `expected` ("a number"). The value itself may be a secret, and is left out.
    static void ReportUnreadable(std::string_view key, std::string_view expected);
};

/// The id with which the game logs in: that of a linked account, else this device's.
class ScurityCore::Installation {
public:
    static constexpr const char* INSTALLATION = "INSTALLATION";
    /// The id, once it has been derived in this run.
    static inline std::string sID;

    /// Derives the id once in a run.
    static std::string IdDevice();
    /// Derives it anew, as is needed after an account was linked. The argument only picks this form.
    static std::string IdDevice(bool WithoutCheckId);

    static bool CheckIdFacebook();
    static bool CheckIdIOS();

private:
    static constexpr ScurityCore sc{};

    static std::string Adopt(std::string linkedId);
};

} // namespace strivane
