/*
 * Prints a report as a table or as one line of JSON, and picks percentiles out of samples.
 */
#include "report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace strivane::bench {

void PrintTable(const Report& report) {
    fmt::print("{:<52}{:>10}   {}\n", "figure", "measured", "goal");
    for (const Figure& figure : report) {
        fmt::print("{:<52}{:>10.2f}   {}\n", figure.meaning, figure.value, figure.goal);
    }
}

void PrintJson(const Report& report) {
    std::vector<std::string> members;
    for (const Figure& figure : report) {
        // Keys are written as they are, so they must need no escaping.
        members.push_back(fmt::format("\"{}\": {:.3f}", figure.key, figure.value));
    }
    fmt::print("{{{}}}\n", fmt::join(members, ", "));
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) {
        throw std::runtime_error("nothing was measured");
    }
    // Rounds up to a rank counted from 1: 5 samples at 0.5 give 2.5, so rank 3, index 2. A share
    // of 0 is held at the first.
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(samples.size())));
    const auto sample = samples.begin() + std::max<std::ptrdiff_t>(rank - 1, 0);
    std::ranges::nth_element(samples, sample);
    return *sample;
}

} // namespace strivane::bench
