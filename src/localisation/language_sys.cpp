/*
 * Reads one of four older translation tables and looks keys up in it. `Initialize` replaces the
 * table and records its language, which `Translate` then uses to decide whether a value needs
 * Arabic shaping.
 */
#include "localisation/language_sys.h"

#include "core/const_variable.h"
#include "core/logger.h"
#include "platform/data/resources.h"
#include "platform/text/arabic.h"
#include "platform/ui/text.h"
#include "wire/json.h"

#include <fmt/core.h>

#include <algorithm>

namespace strivane {
namespace {

using Table = std::vector<KovatrimLanguage>;
using Code = KovatrimEnums::Language;
namespace files = KovatrimConset::Files;

// The member pointer picks the list inside the wrapper, so one body serves all four types. A
// missing file is parsed as empty text, so it shares the warning and the empty result with a
// damaged one.
template <class Wrapper>
Table ReadTable(std::string_view file, Table Wrapper::*list) {
    if (const auto wrapper = FromJson<Wrapper>(Resources::Get().TryRead(file).value_or(""))) {
        return *wrapper.*list;
    }
    KovatrimCore::Logger::LogWarning(fmt::format("The language table {} is missing or damaged", file));
    return {};
}

Table ReadTable(Code code) {
    switch (code) {
    case Code::Ar:
        return ReadTable(files::Ar, &ArLanguage::Ar);
    case Code::Du:
        return ReadTable(files::Du, &DuLanguage::Du);
    case Code::Tr:
        return ReadTable(files::Tr, &TrLanguage::Tr);
    default:
        return ReadTable(files::En, &EnLanguage::En);
    }
}

} // namespace

void LanguageSys::Initialize(Code code) {
    Language = ReadTable(code);
    if (!NameOf(code).empty()) {
        CodeLanguage = code;
    }
}

std::string LanguageSys::Translate(std::string_view key) const {
    const auto entry = std::ranges::find(Language, key, &KovatrimLanguage::Key);
    // An empty key is refused even if the table holds an entry with an empty key.
    if (key.empty() || entry == Language.end()) {
        return {};
    }
    return CodeLanguage == Code::Ar ? ShapeArabic(entry->Value, {.showDiacritics = true}) : entry->Value;
}

void LanguageSys::Translate(ui::Text& field, std::string_view key) const {
    const std::string text = Translate(key);
    // An entry whose value is empty also gets the placeholder text, just like a missing key.
    field.SetText(text.empty() ? "Not Set Localization" : text);
}

} // namespace strivane
