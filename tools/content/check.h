#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace strivane {

/// The mistakes that a check of the content has found, each once.
class Findings {
public:
    void Add(std::string mistake) { _mistakes.insert(std::move(mistake)); }
    /// Runs one check, taking a DataError from it for a finding.
    void Try(const std::function<void()>& check);

    /// Prints them; true if there are none.
    bool Report() const;

private:
    std::set<std::string> _mistakes;
    int _checks = 0;
};

/// The names of the YAML documents below a content folder. A file whose name starts with an underscore is a fragment:
/// it is left out here, and checked through the files that include it.
std::vector<std::string> DocumentsIn(std::string_view folder);

/// Loads all the content that the running engine has mounted, as the game would. True if all of it is sound.
bool CheckContent();

} // namespace strivane
