#pragma once

#include <string>
#include <vector>

namespace strivane {

namespace ui {
class Text;
}

/// What a field is to say, in whatever language is current when it is shown: `"FR.MsgOK"`, or with parameters
/// `{"FR.SureBuyGold", {name, price}}`. A key that begins with "BN." is looked up in the older tables.
class Wording {
public:
    Wording(const char* key) : _text(key) {}
    Wording(std::string key, std::vector<std::string> parameters = {})
        : _text(std::move(key)), _parameters(std::move(parameters)) {}
    /// The same text in every language.
    static Wording Verbatim(std::string text);

    /// A key also gives the field the language's font and direction.
    void ShowIn(ui::Text& field) const;

private:
    std::string _text;
    std::vector<std::string> _parameters;
    bool _verbatim = false;
};

} // namespace strivane
