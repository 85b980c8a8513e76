#include "server/store/display_name.h"

#include "wire/backend.h"
#include "wire/encoding.h"

#include <fmt/core.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace strivane::server {
namespace {

constexpr int kMinVisible = 3;
/// UTS #39 (5.4) would have no more than four marks in a row.
constexpr int kMaxMarks = 4;
/// A symbol whose glyph is empty, which no property of Unicode tells: the blank braille pattern and the musical null
/// notehead.
constexpr std::array<UChar32, 2> kBlankSymbols{0x2800, 0x1D159};

void Check(UErrorCode status) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(fmt::format("ICU: {}", u_errorName(status)));
    }
}

/// One of ICU's normalisers, which it keeps for the life of the process.
const icu::Normalizer2& Normalizer(const icu::Normalizer2* (*get)(UErrorCode&)) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = get(status);
    Check(status);
    return *normalizer;
}

const icu::Normalizer2& Nfc() {
    static const icu::Normalizer2& normalizer = Normalizer(&icu::Normalizer2::getNFCInstance);
    return normalizer;
}

const icu::Normalizer2& NfkcCasefold() {
    static const icu::Normalizer2& normalizer = Normalizer(&icu::Normalizer2::getNFKCCasefoldInstance);
    return normalizer;
}

/// Its skeletons, and its check for the same mark twice on one letter; ICU lets threads share it for these.
const USpoofChecker& SpoofChecker() {
    static const icu::LocalUSpoofCheckerPointer checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::LocalUSpoofCheckerPointer made(uspoof_open(&status));
        uspoof_setChecks(made.getAlias(), USPOOF_INVISIBLE, &status);
        Check(status);
        return made;
    }();
    return *checker.getAlias();
}

bool IsHidden(UChar32 c) {
    switch (u_charType(c)) {
    case U_UNASSIGNED: // noncharacters among them
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
        return true;
    default:
        return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
               u_hasBinaryProperty(c, UCHAR_NONCHARACTER_CODE_POINT) || std::ranges::count(kBlankSymbols, c) > 0;
    }
}

bool IsSpace(UChar32 c) {
    return u_charType(c) == U_SPACE_SEPARATOR;
}

bool IsMark(UChar32 c) {
    return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

/// The characters of `text`, or nothing when it is not UTF-8 or holds a hidden character; with `drop`, those are
/// left out instead.
std::optional<icu::UnicodeString> Decode(std::string_view text, bool drop) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        return std::nullopt;
    }
    icu::UnicodeString decoded;
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(text.data(), i, length, c);
        if (c < 0 || IsHidden(c)) {
            if (!drop) {
                return std::nullopt;
            }
        } else {
            decoded.append(c);
        }
    }
    return decoded;
}

/// Without spaces at either end, and with each run of them inside made one U+0020.
icu::UnicodeString TidySpaces(const icu::UnicodeString& text) {
    icu::UnicodeString tidy;
    bool spaced = false;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (IsSpace(c)) {
            spaced = true;
            continue;
        }
        if (spaced && !tidy.isEmpty()) {
            tidy.append(static_cast<UChar32>(' '));
        }
        spaced = false;
        tidy.append(c);
    }
    return tidy;
}

/// Whether a tidy name in NFC, of characters that are not hidden, keeps the rule.
bool KeepsTheRule(const icu::UnicodeString& name) {
    if (name.countChar32() > kMaxDisplayName) {
        return false;
    }
    int visible = 0;
    int marks = 0;
    // The character that the marks that follow sit on; none at the start and after a space.
    std::optional<UChar32> base;
    for (int32_t i = 0; i < name.length(); i = name.moveIndex32(i, 1)) {
        const UChar32 c = name.char32At(i);
        if (!IsMark(c)) {
            marks = 0;
            base = IsSpace(c) ? std::nullopt : std::optional(c);
            visible += base ? 1 : 0;
            continue;
        }
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(c, &status);
        Check(status);
        const bool ofAnyScript = script == USCRIPT_INHERITED || script == USCRIPT_COMMON;
        if (!base || ++marks > kMaxMarks || (!ofAnyScript && !uscript_hasScript(*base, script))) {
            return false;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const int32_t failed = uspoof_check2UnicodeString(&SpoofChecker(), name, nullptr, &status);
    Check(status);
    return visible >= kMinVisible && (failed & USPOOF_INVISIBLE) == 0;
}

std::string Skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, text, skeleton, &status);
    Check(status);
    std::string bytes;
    return skeleton.toUTF8String(bytes);
}

std::optional<StoredName> Store(const std::optional<icu::UnicodeString>& decoded) {
    if (!decoded) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString name = TidySpaces(Nfc().normalize(*decoded, status));
    Check(status);
    if (!KeepsTheRule(name)) {
        return std::nullopt;
    }
    const icu::UnicodeString folded = NfkcCasefold().normalize(name, status);
    Check(status);
    StoredName stored{.key = Skeleton(folded), .shape = Skeleton(name)};
    name.toUTF8String(stored.text);
    return stored;
}

} // namespace

std::optional<StoredName> AskedName(std::string_view asked) {
    return Store(Decode(asked, false));
}

std::optional<StoredName> CleanedName(std::string_view text) {
    return Store(Decode(text, true));
}

std::string GuestName(std::string_view player, std::size_t digits) {
    const std::string digest = Md5Hex(player);
    return "Guest-" + digest.substr(digest.size() - std::min(digits, digest.size()));
}

} // namespace strivane::server
