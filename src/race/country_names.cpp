/*
 * Reads the name pools and the country table from YAML, each on the first call for it, and keeps
 * them in function statics. The returned references therefore stay valid, and later calls do not
 * read the content again.
 */
#include "race/country_names.h"

#include "platform/data/read_data.h"
#include "platform/data/resources.h"

namespace strivane {
namespace {

std::vector<std::string> ReadNames(std::string_view pool) {
    return ReadAs<std::vector<std::string>>(Resources::Get().RawDocument("tables/BotNames.yaml").At(pool));
}

} // namespace

const std::vector<std::string>& ContryName::NameOnlineAI() {
    static const auto names = ReadNames("NameOnlineAI");
    return names;
}

const std::vector<std::string>& ContryName::NamesAI() {
    static const auto names = ReadNames("NamesAI");
    return names;
}

const std::vector<ContryName::ContinentsCountries>& ContryName::ContriesList() {
    // Here the whole document is the list, while the names lie under a key for each pool.
    static const auto countries =
        ReadAs<std::vector<ContinentsCountries>>(Resources::Get().RawDocument("tables/Countries.yaml"));
    return countries;
}

} // namespace strivane
