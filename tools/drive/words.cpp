/*
 * Reads a command line by cutting parts off the front of one view. AtEnd also drops leading
 * blanks, and the other readers rely on it to start at a word. The view owns no text, so the line
 * must outlive the reader.
 */
#include "words.h"

#include "stepper.h"
#include "wire/numbers.h"

#include <fmt/core.h>

#include <utility>

namespace strivane {
namespace {

constexpr std::string_view kBlanks = " \t\r";

} // namespace

bool Words::AtEnd() {
    // With only blanks left the search gives npos, which min cuts to the size, as remove_prefix
    // must not pass the end.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks), _rest.size()));
    return _rest.empty();
}

std::string Words::Word(std::string_view what) {
    if (AtEnd()) {
        throw CommandError(fmt::format("{} is missing", what));
    }
    std::string word(_rest.substr(0, _rest.find_first_of(kBlanks)));
    _rest.remove_prefix(word.size());
    return word;
}

Target Words::NextTarget() {
    if (AtEnd() || !_rest.starts_with('"')) {
        return {Word("the target")};
    }
    std::string text;
    for (std::size_t i = 1; i < _rest.size(); ++i) {
        if (_rest[i] == '"') {
            _rest.remove_prefix(i + 1);
            return {std::move(text), true};
        }
        // Steps over the backslash so that the quote is added as text; any other backslash stays.
        i += _rest.substr(i).starts_with("\\\"") ? 1 : 0;
        text += _rest[i];
    }
    throw CommandError("a closing quote is missing");
}

double Words::Number(std::string_view what) {
    const std::string word = Word(what);
    const auto number = ParseDouble(word);
    if (!number || *number < 0) {
        throw CommandError(fmt::format("{} must be a number, 0 or more, not '{}'", what, word));
    }
    return *number;
}

double Words::NumberOr(double fallback, std::string_view what) {
    return AtEnd() ? fallback : Number(what);
}

std::string Words::Rest() {
    // The size test keeps a lone quote from counting as both ends.
    const bool quoted = !AtEnd() && _rest.size() > 1 && _rest.starts_with('"') && _rest.ends_with('"');
    const std::string_view rest = std::exchange(_rest, {});
    return std::string(quoted ? rest.substr(1, rest.size() - 2) : rest);
}

void Words::ExpectEnd() {
    if (!AtEnd()) {
        throw CommandError(fmt::format("'{}' is one word too many", Word("")));
    }
}

} // namespace strivane
