/*
 * Checks how text is decoded, read as markup, broken into lines, shrunk, aligned and matched to
 * fonts. Nearly all tests call LayOutText with a format and a box and examine the layout it
 * returns. Widths are mostly measured with a first call and no box, then used to build the box for
 * the next, so the tests do not depend on exact font metrics.
 */
#include "platform/text/markup.h"
#include "text_fixture.h"

namespace strivane {
namespace {

using TextSetting = test::TextFixture;

TEST(Utf8, DecodesWhatIsWellFormedAndReplacesTheRest) {
    EXPECT_EQ(DecodeUtf8("aЖ€😀"), U"aЖ€😀");
    EXPECT_EQ(ReverseCharacters("aЖ€😀"), "😀€Жa");
    // Counts characters, not bytes: these two take five bytes.
    EXPECT_EQ(FirstCharacters("Ж€😀", 2), "Ж€");
    // A stray continuation byte, an overlong form, a cut-off sequence, a surrogate, a value above
    // U+10FFFF and a byte that UTF-8 never uses. Each gives one replacement character as a whole,
    // and the z after it must survive.
    for (const std::string bad : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(DecodeUtf8(bad + "z"), U"\uFFFDz");
        EXPECT_EQ(DecodeUtf8(bad), U"\uFFFD");
    }
}

TEST_F(TextSetting, ReadsTagsAndShowsAnythingElseAsWritten) {
    // The carriage return and line feed make one break. An unknown tag and a sprite without a
    // number are shown as written, while a closing colour tag vanishes even with nothing to close.
    EXPECT_EQ(Seen("5 <sprite=3> x\r\n<b><sprite=></color><"), (Lines{"5[3]x", "<b><sprite=><"}));
    EXPECT_EQ(Seen("<sprite=3>", {.rich = false}), Lines{"<sprite=3>"});

    const TextLayout layout = LayOutText("a<color=#FF0000>b</color>c", {}, {});
    ASSERT_EQ(layout.glyphs.size(), 3U);
    EXPECT_EQ(layout.glyphs[1].colour, (Colour{1, 0, 0, 1}));
    // Letters outside the tag carry no colour at all, not a default one.
    EXPECT_FALSE(layout.glyphs[0].colour || layout.glyphs[2].colour);
}

TEST_F(TextSetting, LiteralTextHidesItsSignsAndShowsAsWritten) {
    const std::string name = "<sprite=1>{0}^&*@\\n\\r?=#FR.Ğж";
    const std::string literal = LiteralText(name);
    EXPECT_EQ(literal.find_first_of("<>{}^&*@\\?=#."), literal.npos);
    EXPECT_EQ(Seen(literal + "<sprite=0>"), Lines{name + "[0]"});
    // Making a text literal twice does no harm: one reading still gives back the name.
    EXPECT_EQ(ReadableText(LiteralText(literal)), name);
    // The line break becomes a blank, and direction controls and the two noncharacters are
    // dropped, so a name cannot turn or break the text around it.
    EXPECT_EQ(ReadableText(LiteralText("a\nb\u202Ec\u2069\u202C\uFDD1de\uFDD0")), "a bcde");
}

TEST_F(TextSetting, WrapsBetweenWordsAndKeepsAnAmountWithItsPicture) {
    // Just wide enough for the line with an x at its end. The wider sprite does not fit, and takes
    // the number before it to the next line.
    const Vec2 box(LayOutText("Pay me 500 x", {}, {}).extent.x, 0);
    EXPECT_EQ(Seen("Pay me 500 x", {}, box), Lines{"Payme500x"});
    EXPECT_EQ(Seen("Pay me 500 <sprite=0>", {}, box), (Lines{"Payme", "500[0]"}));
    // A hyphen is no place to break, so the whole word moves down.
    EXPECT_EQ(Seen("Pay me power-ups", {}, box), (Lines{"Payme", "power-ups"}));
    EXPECT_EQ(LayOutText("a\n\nb", {}, box).lineCount, 3);
}

TEST_F(TextSetting, ShrinksOnlyAsFarAsNeededAndReportsWhatStillOverflows) {
    const TextFormat format{.size = 40, .minSize = 20};
    const std::string word = "Einstellungen";
    const float width = LayOutText(word, format, {}).extent.x;

    // Wrapping comes before shrinking: two lines at the full size fit into a height of 100.
    EXPECT_EQ(LayOutText(word + " " + word, format, {width, 100}).size, 40);
    const TextLayout shrunk = LayOutText(word, format, {width * 0.75F, 100});
    // Three quarters of the width allows at most 40 * 0.75 = 30, and the size found may lie
    // slightly below that.
    EXPECT_NEAR(shrunk.size, 29.4F, 0.7F);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_FALSE(shrunk.overflows);

    // This would need 40 * 0.4 = 16, which is under the minimum of 20.
    EXPECT_TRUE(LayOutText(word, format, {width * 0.4F, 500}).overflows);
    EXPECT_TRUE(LayOutText(word, format, {width, 15}).overflows);
    EXPECT_TRUE(LayOutText(word + " " + word, {.wrap = false}, {width, 500}).overflows);
    // When not even a word fits, it is broken between letters, one to a line at the narrowest.
    EXPECT_EQ(LayOutText("abc", {}, {1, 1}).lineCount, 3);
}

TEST_F(TextSetting, AlignsInTheBox) {
    const auto centreOfSprite = [](TextAlign align, TextVerticalAlign verticalAlign) {
        const TextFormat format{.size = 40, .align = align, .verticalAlign = verticalAlign};
        const PlacedSprite sprite = LayOutText("<sprite=0>", format, {400, 200}).sprites.at(0);
        return glm::round((sprite.min + sprite.max) / 2.0F);
    };
    // Heights count upwards from the bottom of the box. The sprite's middle is 23 from the side
    // and 20 from the top, and the last case mirrors this: 400 - 23 = 377.
    EXPECT_EQ(centreOfSprite(TextAlign::Left, TextVerticalAlign::Top), Vec2(23, 180));
    EXPECT_EQ(centreOfSprite(TextAlign::Centre, TextVerticalAlign::Middle), Vec2(200, 100));
    EXPECT_EQ(centreOfSprite(TextAlign::Right, TextVerticalAlign::Bottom), Vec2(377, 20));
}

TEST_F(TextSetting, EveryFontFallsBackToEveryScript) {
    const std::string covered = "Aß İığş Жё Nguyễn سلام 😀❤️ <sprite=1>\n";
    for (const char* name : {"Play-Bold", "Play-Regular", "NotoSansArabic-Bold", "NotoSansArabic-Regular"}) {
        EXPECT_FALSE(LayOutText(covered, {.font = {name}}, {}).lacksGlyph) << name;
        // A missing character is reported once, however often it occurs.
        EXPECT_EQ(Font{name}.MissingCharacters(covered + "漢漢"), U"漢") << name;
    }
    EXPECT_TRUE(LayOutText("漢", {}, {}).lacksGlyph);
    // An unknown font fails while its data is read, before any text is laid out with it.
    EXPECT_THROW(Font::FromData(ParseYaml("Nothing-Bold", "label.yaml")), DataError);
}

} // namespace
} // namespace strivane
