#pragma once

#include "wire/describe.h"

#include <string>
#include <vector>

namespace strivane {

/// The fixed tables from which a bot gets a believable name and country. Each is read from the content at its first
/// use.
class ContryName {
public:
    struct ContinentsCountries {
        std::string NameCountries;
        /// ISO 3166-1 alpha-2, in upper case.
        std::string code;
        std::string Continent;
        STRIVANE_FIELDS(ContinentsCountries, NameCountries, code, Continent)
    };

    static const std::vector<std::string>& NameOnlineAI();
    /// A second pool, which shares half its names with the first.
    static const std::vector<std::string>& NamesAI();
    static const std::vector<ContinentsCountries>& ContriesList();
};

} // namespace strivane
