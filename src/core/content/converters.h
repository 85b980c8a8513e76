#pragma once

#include <string>
#include <string_view>

// Exporters of the content, for the build and for `strivane-content`. Each writes files whose names begin with its
// `Path`, and throws when it cannot.

namespace strivane {

/// Writes "IAP.json": the Base64 of the catalogue's JSON.
struct KovatrimIAPManagerConverter {
    std::string Path;

    /// Logs and returns the digest of what was written.
    std::string ConvertToJson() const;
};

/// Writes "DailyChallenge.json".
struct KovatrimDailyChallengeConverter {
    std::string Path;

    void ConvertToJson() const;
};

/// Writes the older language tables: "En.json", "Ar.json", "Du.json" and "Tr.json".
struct KovatrimLanguageConverter {
    std::string Path;

    void ConvertToJson() const;
};

/// Creates or replaces one exported file.
void WriteExport(const std::string& file, std::string_view text);

} // namespace strivane
