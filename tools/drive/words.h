#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace strivane {

/// What a command acts on: the end of an object's path, or a visible text.
struct Target {
    std::string name;
    bool isText = false;

    /// As a script writes it.
    std::string Written() const { return isText ? '"' + name + '"' : name; }
};

/// Takes a command line apart from left to right. Each reader throws a CommandError when the line lacks its part.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) {}

    bool AtEnd();
    std::string Word(std::string_view what);
    /// A word, or a text in double quotes in which \" is a quote.
    Target NextTarget();
    double Number(std::string_view what);
    /// The number, or the fallback at the end of the line.
    double NumberOr(double fallback, std::string_view what);
    /// All that is left, without its quotes if it is one quoted text.
    std::string Rest();
    void ExpectEnd();

private:
    std::string_view _rest;
};

} // namespace strivane
