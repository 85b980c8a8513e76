/*
 * Turns the content assets into JSON files, one converter for each kind of content. Each converter
 * loads its asset, serialises it and passes the text to WriteExport. An exception on the way skips
 * the success message.
 */
#include "core/content/converters.h"

#include "core/const_variable.h"
#include "core/content/content_assets.h"
#include "platform/base/log.h"
#include "wire/encoding.h"
#include "wire/json.h"

#include <fstream>

namespace strivane {
namespace {

void LogExportDone() {
    LogInfo("Genrated successfull.");
}

} // namespace

// The digest is of the Base64 text, not of the JSON, because ReadIAP hashes the resource before
// decoding it. Path is joined as it stands: "out/" gives "out/IAP.json", but "out" gives
// "outIAP.json".
std::string KovatrimIAPManagerConverter::ConvertToJson() const {
    const std::string text = EncodeBase64(ToJson(KovatrimIAPManager::instance()));
    WriteExport(Path + "IAP.json", text);
    std::string digest = Md5Hex(text);
    WriteLog(LogLevel::Info, digest);
    LogExportDone();
    return digest;
}

void KovatrimDailyChallengeConverter::ConvertToJson() const {
    WriteExport(Path + "DailyChallenge.json", ToJson(KovatrimDailyChallengeManager::instance().DailyChallenge));
    LogExportDone();
}

void KovatrimLanguageConverter::ConvertToJson() const {
    namespace files = KovatrimConset::Files;
    const Language& tables = KovatrimLanguageAsset::instance().Languages;
    WriteExport(Path + files::En, ToJson(EnLanguage{tables.En}));
    WriteExport(Path + files::Ar, ToJson(ArLanguage{tables.Ar}));
    WriteExport(Path + files::Du, ToJson(DuLanguage{tables.Du}));
    WriteExport(Path + files::Tr, ToJson(TrLanguage{tables.Tr}));
    LogExportDone();
}

void WriteExport(const std::string& file, std::string_view text) {
    // Binary mode keeps Windows from expanding line ends, so the file holds the same bytes that
    // were hashed.
    std::ofstream stream(file, std::ios::binary);
    // The flush brings buffered write errors to light here; the stream's destructor would drop
    // them silently.
    if (!(stream << text).flush()) {
        throw std::runtime_error("cannot write " + file);
    }
}

} // namespace strivane
