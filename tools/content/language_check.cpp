/*
 * Holds the language tables against the keys in use and against the English texts. FindUses
 * gathers keys from scenes, templates and source files, and CheckLanguages adds those of the
 * English table, so a translation must have both sorts. CheckTable then goes through one language
 * at a time. ReadTable turns JSON errors into DataError, which Findings::Try records, so a broken
 * table does not keep the other languages from being checked.
 */
#include "language_check.h"

#include "check.h"
#include "platform/data/resources.h"
#include "platform/text/font.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace strivane {
namespace {

constexpr std::string_view kLanguages[] = {"En", "Ar", "Fr", "Ru", "Es", "Tr", "De", "Pt"};
constexpr std::string_view kKeyPrefix = "FR.";
constexpr std::string_view kKeyLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

/// Texts by key.
using Table = std::map<std::string, std::string>;
/// For each key, a file that uses it.
using Uses = std::map<std::string, std::string>;

// A key is the prefix and the run of key letters after it: "FR.Play, then" holds FR.Play, and a
// second dot would end the key as the comma does.
void FindKeys(std::string_view text, const std::string& file, Uses& uses) {
    for (auto start = text.find(kKeyPrefix); start != text.npos; start = text.find(kKeyPrefix, start + 1)) {
        const std::string_view name = text.substr(start + kKeyPrefix.size());
        // A key that runs to the end of the text gives npos here, which the minimum turns into the
        // length of what is left.
        const std::size_t length = std::min(name.find_first_not_of(kKeyLetters), name.size());
        // A key that a template puts together shows whole in the expanded scenes.
        if (length > 0 && !name.substr(length).starts_with('$')) {
            // An entry that is there already stays, so a key is reported with the first file found
            // to use it.
            uses.emplace(text.substr(start, kKeyPrefix.size() + length), file);
        }
    }
}

// Goes down to the leaves of a document. The values of a map are searched, its field names are
// not.
void FindKeys(const DataNode& node, const std::string& file, Uses& uses) {
    if (node.IsList()) {
        for (const DataNode& item : node.AsList()) {
            FindKeys(item, file, uses);
        }
    } else if (node.IsMap()) {
        for (const auto& [field, value] : node.AsMap()) {
            FindKeys(value, file, uses);
        }
    } else {
        FindKeys(node.AsText(), file, uses);
    }
}

Uses FindUses(const std::filesystem::path& sources, Findings& findings) {
    Uses uses;
    for (const std::string_view folder : {"scenes", "templates"}) {
        for (const std::string& name : DocumentsIn(folder)) {
            const std::string file = fmt::format("{}/{}.yaml", folder, name);
            // A document that cannot be loaded becomes a finding, and the search goes on with the
            // next.
            findings.Try([&] { FindKeys(Resources::Get().Document(folder, name), file, uses); });
        }
    }
    std::error_code noSources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources, noSources)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path());
            // Files are searched as raw text whatever their type, so a key in a comment counts as
            // used.
            FindKeys(std::string(std::istreambuf_iterator<char>(file), {}), entry.path().filename(), uses);
        }
    }
    return uses;
}

// The try block spans the whole function, so bad syntax, a missing field and a value of the wrong
// type are all reported with the table's path. Where a key occurs twice, its first text is kept.
Table ReadTable(const std::string& path) try {
    Table table;
    const auto document = nlohmann::json::parse(Resources::Get().Read(path));
    for (const auto& entry : document.at("LanguageKeys")) {
        table.emplace(entry.at("Key"), entry.at("Value"));
    }
    return table;
} catch (const nlohmann::json::exception& error) {
    throw DataError(fmt::format("{}: {}", path, error.what()));
}

// Lists the placeholders in a fixed order and each once, so that a translation may move or repeat
// them: "{1} of {0}" and "{0}: {1}" both give "{0}{1}".
std::string PlaceholdersOf(std::string_view text) {
    std::string found;
    for (const std::string_view placeholder : {"{0}", "{1}", "{2}", "{3}"}) {
        found += text.find(placeholder) != text.npos ? placeholder : "";
    }
    return found;
}

/// Whether a text runs on as a phrase: two words or more, and one after the first in lower case. A name or a word that
/// many languages share, such as "Turbo", "Cyber X" or "Jessie Bot", is none.
bool IsPhrase(std::string_view text) {
    bool first = true;
    bool lowerAfterFirst = false;
    int words = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        // Pieces without an ASCII letter are no words, nor are the empty ones between double
        // spaces. "3 laps" therefore has one word, its first, and is no phrase, while "Play now"
        // is one.
        if (std::ranges::any_of(word, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; })) {
            ++words;
            lowerAfterFirst |= !first && std::islower(static_cast<unsigned char>(word.front())) != 0;
            first = false;
        }
        start = end + 1;
    }
    return words >= 2 && lowerAfterFirst;
}

void CheckTable(std::string_view language, const std::string& path, const Table& english, const Uses& uses,
                Findings& findings) {
    const Table table = ReadTable(path);
    for (const auto& [key, user] : uses) {
        // An empty text counts as missing.
        if (const auto entry = table.find(key); entry == table.end() || entry->second.empty()) {
            findings.Add(fmt::format("{}: {}: missing, and {} has it", path, key, user));
        }
    }
    for (const auto& [key, text] : table) {
        // Keys that the English table lacks have nothing to be compared with and skip this check
        // and the next.
        if (english.contains(key) && PlaceholdersOf(text) != PlaceholdersOf(english.at(key))) {
            findings.Add(fmt::format("{}: {}: its placeholders are not those of the English text", path, key));
        }
        if (language != "En" && english.contains(key) && text == english.at(key) && IsPhrase(text)) {
            findings.Add(fmt::format("{}: {}: still in English", path, key));
        }
        // Every font falls back on the others, so one stands for all.
        for (const char32_t character : Font().MissingCharacters(text)) {
            findings.Add(fmt::format("{}: {}: no font draws U+{:04X}", path, key, static_cast<unsigned>(character)));
        }
    }
}

} // namespace

void CheckLanguages(const std::filesystem::path& sources, Findings& findings) {
    const auto pathOf = [](std::string_view language) { return fmt::format("LanguageSystem/{}.json", language); };
    Uses uses = FindUses(sources, findings);
    Table english;
    // If this fails, the English table stays empty and the comparisons with it are skipped. The
    // loop below reads the file again, but the same message is kept once.
    findings.Try([&] { english = ReadTable(pathOf("En")); });
    for (const auto& [key, text] : english) {
        // Added after the uses found in files, so that a finding names a scene or source that
        // needs the key, and the English table just where there is none.
        uses.emplace(key, pathOf("En"));
    }
    for (const std::string_view language : kLanguages) {
        findings.Try([&] { CheckTable(language, pathOf(language), english, uses, findings); });
    }
}

} // namespace strivane
