/*
 * Fills `$name` and `$(...)` into scalars and computes the values while parsing, without a syntax
 * tree. ReadText copies plain text and hands each reference to the parser, whose methods call one
 * another from the loosest operators down to single operands and eat `_rest` from the front.
 * Values pass between steps as DataNodes, with numbers as text; computed ones carry the place of
 * the scalar being read. An Evaluator serves for one scalar and views its text, so the scalar must
 * outlive it.
 */
#include "platform/data/expression.h"

#include "platform/base/random.h"
#include "wire/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>

namespace strivane {
namespace {

constexpr int kDeepestExpression = 50;
constexpr double kDegree = std::numbers::pi / 180;

/// Binary operators from the loosest binding to the tightest; within a level, longer spellings come first.
const std::array<std::vector<std::string_view>, 5> kOperatorLevels{
    {{"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}}};

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// A number in [0, 1) that depends only on the seeds.
double Noise(std::span<const DataNode> seeds) {
    std::uint64_t bits = 1;
    for (const DataNode& seed : seeds) {
        bits = Scramble(bits + std::bit_cast<std::uint64_t>(seed.AsNumber()));
    }
    // The shift leaves 53 bits, as many as a double holds exactly, and the factor scales them
    // below 1. Without seeds the result is 0, as 1 >> 11 is 0.
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

/// Reads and evaluates in one pass, by recursive descent.
class Evaluator {
public:
    Evaluator(const DataNode& source, const NameScope& scope)
        : _source(source), _scope(scope), _rest(source.AsText()) {}

    DataNode ReadText() {
        std::string text;
        for (bool first = true; !_rest.empty(); first = false) {
            const std::size_t dollar = std::min(_rest.find('$'), _rest.size());
            text += _rest.substr(0, dollar);
            _rest.remove_prefix(dollar);
            if (_rest.starts_with("$$")) {
                text += '$';
                _rest.remove_prefix(2);
            } else if (!_rest.empty()) {
                _rest.remove_prefix(1);
                // A bare name runs as far as it can: `$wpx` looks for `wpx`, while `$(w)px` with w
                // = 4 gives `4px`.
                const DataNode value = _rest.starts_with('(') ? ReadOperand() : Lookup(ReadName());
                // A lone reference is passed on as it is, which keeps lists and maps whole.
                // `first` matters for `$a$b` with an empty `$a`, where the text is still empty
                // when `$b` ends the scalar.
                if (first && text.empty() && _rest.empty()) {
                    return value;
                }
                text += value.AsText();
            }
        }
        return Text(std::move(text));
    }

private:
    DataNode ReadExpression(std::size_t level = 0) {
        if (level == kOperatorLevels.size()) {
            return ReadUnary();
        }
        // Each level reads its operands one level tighter and then loops, so operators of one
        // level group from the left. In `1 + 2 * 3` the level of `+` reads 1, takes the `+` and
        // gets 6 as its right side, which makes 7. `10 - 4 - 3` becomes 6 - 3.
        DataNode left = ReadExpression(level + 1);
        const auto& operators = kOperatorLevels[level];
        for (;;) {
            const auto found = std::ranges::find_if(operators, [&](std::string_view word) { return Accept(word); });
            if (found == operators.end()) {
                return left;
            }
            left = Apply(*found, left, ReadExpression(level + 1));
        }
    }

    DataNode ReadUnary() {
        // Parentheses, indexes, arguments and signs all come back through here, so this one
        // counter bounds the recursion.
        if (++_depth > kDeepestExpression) {
            Fail("nested too deeply");
        }
        DataNode value;
        if (Accept("-")) {
            value = Number(-ReadUnary().AsNumber());
        } else if (Accept("!")) {
            value = Truth(!IsTruthy(ReadUnary()));
        } else {
            value = ReadOperand();
            while (Accept("[")) {
                value = ItemOf(value, ReadExpression().AsNumber());
                Require("]");
            }
        }
        --_depth;
        return value;
    }

    DataNode ReadOperand() {
        if (Accept("(")) {
            DataNode value = ReadExpression();
            Require(")");
            return value;
        }
        if (Accept("'")) {
            const std::string_view text = _rest.substr(0, _rest.find('\''));
            _rest.remove_prefix(text.size());
            Require("'");
            return Text(std::string(text));
        }
        if (!_rest.empty() && std::isdigit(static_cast<unsigned char>(_rest.front())) != 0) {
            double number = 0;
            _rest.remove_prefix(std::from_chars(_rest.data(), _rest.data() + _rest.size(), number).ptr - _rest.data());
            return Number(number);
        }
        const std::string_view name = ReadName();
        if (!Accept("(")) {
            return Lookup(name);
        }
        std::vector<DataNode> arguments;
        // At least one argument is read, so Call can rely on `arguments[0]`; `f()` fails in
        // ReadName.
        do {
            arguments.push_back(ReadExpression());
        } while (Accept(","));
        Require(")");
        return Call(name, arguments);
    }

    std::string_view ReadName() {
        const std::string_view name(_rest.begin(), std::ranges::find_if_not(_rest, IsNameCharacter));
        if (name.empty()) {
            Fail("a name or a number is missing");
        }
        _rest.remove_prefix(name.size());
        return name;
    }

    DataNode Lookup(std::string_view name) const {
        if (const DataNode* value = _scope.Find(name)) {
            return *value;
        }
        if (name != "true" && name != "false") {
            Fail(fmt::format("nothing is called '{}'", name));
        }
        return Truth(name == "true");
    }

    DataNode Apply(std::string_view operation, const DataNode& left, const DataNode& right) const {
        // Both sides have been evaluated by now, so an error on the right is thrown even when the
        // left decides. The same goes for the arguments of `if`: `if(len(a) > 0, a[0], 0)` fails
        // for an empty `a`.
        if (operation == "||" || operation == "&&") {
            return Truth(operation == "||" ? IsTruthy(left) || IsTruthy(right) : IsTruthy(left) && IsTruthy(right));
        }
        if (operation == "==" || operation == "!=") {
            // Numbers compare by value, so `1.0` equals `1`. As Number keeps ten digits, 0.1 + 0.2
            // arrives here as `0.3` and equals 0.3.
            const auto number = ParseDouble(left.AsText());
            const bool same = number ? number == ParseDouble(right.AsText()) : left.AsText() == right.AsText();
            return Truth(same == (operation == "=="));
        }
        const double a = left.AsNumber();
        const double b = right.AsNumber();
        switch (operation.front()) {
        case '<':
            return Truth(operation == "<" ? a < b : a <= b);
        case '>':
            return Truth(operation == ">" ? a > b : a >= b);
        case '+':
            return Number(a + b);
        case '-':
            return Number(a - b);
        case '*':
            return Number(a * b);
        case '/':
            return Number(a / b);
        default:
            // The remainder takes the sign of b: -1 % 4 is -1 - 4 * floor(-0.25) = 3.
            return Number(a - b * std::floor(a / b));
        }
    }

    DataNode Call(std::string_view name, std::span<const DataNode> arguments) const {
        const auto is = [&](std::string_view wanted, std::size_t count) {
            return name == wanted && arguments.size() == count;
        };
        if (is("if", 3)) {
            return arguments[IsTruthy(arguments[0]) ? 1 : 2];
        }
        if (is("len", 1)) {
            return Number(static_cast<double>(arguments[0].AsList().size()));
        }
        if (name == "rand") {
            return Number(Noise(arguments));
        }
        if (name == "pick") {
            // Noise stays below 1, so the index stays below the length; an empty list fails in
            // ItemOf. `pick(list)` without seeds gives the first item.
            return ItemOf(arguments[0],
                          Noise(arguments.subspan(1)) * static_cast<double>(arguments[0].AsList().size()));
        }
        if (is("min", 2) || is("max", 2)) {
            return arguments[(arguments[0].AsNumber() < arguments[1].AsNumber()) == (name == "min") ? 0 : 1];
        }
        static constexpr std::pair<std::string_view, double (*)(double)> kFunctions[] = {
            {"sin", [](double x) { return std::sin(x * kDegree); }},
            {"cos", [](double x) { return std::cos(x * kDegree); }},
            {"abs", [](double x) { return std::abs(x); }},
            {"floor", [](double x) { return std::floor(x); }},
            {"sqrt", [](double x) { return std::sqrt(x); }},
        };
        for (const auto& [functionName, function] : kFunctions) {
            if (is(functionName, 1)) {
                return Number(function(arguments[0].AsNumber()));
            }
        }
        Fail(fmt::format("no function '{}' takes {} argument(s)", name, arguments.size()));
    }

    DataNode ItemOf(const DataNode& list, double index) const {
        if (index < 0 || index >= static_cast<double>(list.AsList().size())) {
            Fail(fmt::format("the list has no item {}", index));
        }
        // The fraction is dropped: 2.7 takes item 2, counted from 0.
        return list.AsList()[static_cast<std::size_t>(index)];
    }

    bool Accept(std::string_view word) {
        // Spaces go even when the word does not match, so a look at the first character of `_rest`
        // after a failed Accept sees the next token. The match is a bare prefix, which is why `<=`
        // has to be tried before `<`.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        const bool found = _rest.starts_with(word);
        _rest.remove_prefix(found ? word.size() : 0);
        return found;
    }

    // In a YAML flow list an unquoted comma ends the item, so `[$(min(a, b))]` arrives as
    // `$(min(a` and lacks its `)`; hence the hint.
    void Require(std::string_view word) {
        if (!Accept(word)) {
            Fail(fmt::format("'{}' is missing (between [ ] or {{ }}, quote an expression that has a comma)", word));
        }
    }

    DataNode Text(std::string text) const { return DataNode::Scalar(std::move(text), _source.Where()); }
    DataNode Truth(bool truth) const { return Text(truth ? "true" : "false"); }
    /// Adding zero turns "-0" into "0".
    DataNode Number(double number) const { return Text(fmt::format("{:.10g}", number + 0.0)); }

    [[noreturn]] void Fail(std::string_view why) const {
        _source.Fail(fmt::format("in '{}', {}", _source.AsText(), why));
    }

    const DataNode& _source;
    const NameScope& _scope;
    std::string_view _rest;
    int _depth = 0;
};

} // namespace

const DataNode* NameScope::Find(std::string_view name) const {
    // Backwards, so that the latest definition wins. The pointer goes into `_names` and holds only
    // until the next Define on that scope.
    for (auto entry = _names.rbegin(); entry != _names.rend(); ++entry) {
        if (entry->first == name) {
            return &entry->second;
        }
    }
    return _outer != nullptr ? _outer->Find(name) : nullptr;
}

DataNode Substitute(const DataNode& scalar, const NameScope& scope) {
    // A scalar without `$` comes back as the same value with its own place. Filled-in text is not
    // searched again: `$$x` ends as `$x`.
    return scalar.AsText().find('$') == std::string::npos ? scalar : Evaluator(scalar, scope).ReadText();
}

bool IsTruthy(const DataNode& node) {
    if (node.IsList()) {
        return !node.AsList().empty();
    }
    if (node.IsMap()) {
        return !node.AsMap().empty();
    }
    // Null reads as empty text here. Zero is recognised by the exact text `0`, so a written `0.0`
    // is true, while a computed zero is printed as `0` and is false.
    const std::string& text = node.AsText();
    return !text.empty() && text != "false" && text != "0";
}

} // namespace strivane
