#pragma once

#include <string>
#include <vector>

namespace strivane::bench {

/// One measured number.
struct Figure {
    /// Its name in JSON.
    std::string key;
    std::string meaning;
    double value = 0;
    /// What it should be, in words; may be empty.
    std::string goal;
};

using Report = std::vector<Figure>;

/// To standard output.
void PrintTable(const Report& report);
void PrintJson(const Report& report);

/// The sample that this share (0..1) of the samples do not exceed. Throws when there are none.
double Percentile(std::vector<double> samples, double share);

} // namespace strivane::bench
