#pragma once

#include "platform/text/text_layout.h"
#include "platform/ui/element.h"

namespace strivane::ui {

/// One of the theme's `textStyles`, which data names.
struct TextStyle {
    Font font;
    float size = 40;
    /// As a part of the size.
    float outline = 0;
    Colour outlineColour = kBlack;

    static TextStyle FromData(const DataNode& name);
    STRIVANE_FIELDS(TextStyle, font, size, outline, outlineColour)
};

/// Which side of its rectangle a text sets to its own.
enum class TextFit { None, Width, Height };
STRIVANE_ENUM(TextFit, None, Width, Height)

/// Rich text in a rectangle. It wraps, then shrinks to fit. `<sprite=N>` is the Nth of the theme's `sprites`; wrap what
/// comes from outside in LiteralText.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    const Font& GetFont() const { return font ? *font : style.font; }
    void SetFont(Font newFont);
    void SetOutlineColour(Colour colour) {
        outlineColour = colour;
        Invalidate();
    }
    bool IsRightToLeft() const { return rightToLeft; }
    void SetRightToLeft(bool on);

    /// The text as it is set now, from the rectangle's lower left corner.
    const TextLayout& Layout();

    void Paint(Painter& painter) override;

private:
    void OnLoaded() override { Invalidate(); }
    void OnResized() override { Invalidate(); }
    void Invalidate();

    std::string text;
    TextStyle style;
    /// These three replace the style's.
    std::optional<Font> font;
    std::optional<float> size;
    std::optional<Colour> outlineColour;
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    bool rightToLeft = false;
    TextFit fit = TextFit::None;

    std::optional<TextLayout> _layout;
    /// The glyphs' quads, and all that they were made for.
    struct Painted;
    std::unique_ptr<Painted> _painted;

    STRIVANE_FIELDS_AFTER(Graphic, Text, text, style, font, size, outlineColour, align, verticalAlign, wrap,
                          rightToLeft, fit)
};

} // namespace strivane::ui
