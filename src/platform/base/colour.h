#pragma once

#include <optional>
#include <string_view>

namespace strivane {

/// A colour as an artist names it: sRGB channels and straight (not premultiplied) alpha, each 0..1.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
    friend constexpr Colour operator+(Colour x, Colour y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Colour operator-(Colour x, Colour y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Colour operator*(Colour x, Colour y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Colour operator*(Colour x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0, 1};
inline constexpr Colour kClear{0, 0, 0, 0};

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Colour> ParseHexColour(std::string_view text);

} // namespace strivane
