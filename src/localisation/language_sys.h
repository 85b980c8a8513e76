#pragma once

#include "core/enums.h"

#include <string>
#include <string_view>
#include <vector>

namespace strivane {

namespace ui {
class Text;
}

/// One entry of an older table.
struct KovatrimLanguage {
    int Id = 0;
    std::string Key;
    std::string Value;

    STRIVANE_FIELDS(KovatrimLanguage, Id, Key, Value)
};

// The resource of an older table is the JSON of one of these.

struct EnLanguage {
    std::vector<KovatrimLanguage> En;
    STRIVANE_FIELDS(EnLanguage, En)
};

struct ArLanguage {
    std::vector<KovatrimLanguage> Ar;
    STRIVANE_FIELDS(ArLanguage, Ar)
};

struct DuLanguage {
    std::vector<KovatrimLanguage> Du;
    STRIVANE_FIELDS(DuLanguage, Du)
};

struct TrLanguage {
    std::vector<KovatrimLanguage> Tr;
    STRIVANE_FIELDS(TrLanguage, Tr)
};

/// The older, smaller translation system, for the keys that begin with "BN.". The language manager keeps the game
/// manager's one loaded.
class LanguageSys {
public:
    std::vector<KovatrimLanguage> Language;
    KovatrimEnums::Language CodeLanguage = KovatrimEnums::Language::En;

    /// Loads a table. A value that is no language loads the English one and leaves `CodeLanguage` alone.
    void Initialize(KovatrimEnums::Language code);

    /// Empty for a key that the table lacks. Arabic comes shaped, with its diacritics.
    std::string Translate(std::string_view key) const;
    /// Puts the translation into the field, or "Not Set Localization" when there is none.
    void Translate(ui::Text& field, std::string_view key) const;
};

} // namespace strivane
