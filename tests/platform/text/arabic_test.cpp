/*
 * Checks that Arabic text looks the same on screen whether it arrives as typed, shaped into joined
 * letter forms, or shaped and then reversed for a right-to-left field. Most tests lay a string out
 * and compare what Seen returns, which drops blanks and reads glyphs by position, so the expected
 * strings are in visual order. The rest compare the string itself after shaping.
 */
#include "platform/text/arabic.h"
#include "platform/text/markup.h"
#include "text_fixture.h"

namespace strivane {
namespace {

// Two words as typed, and their joined letters as they stand from left to right.
const std::string kPeace = "سلام";
// Four typed letters give three glyphs, because lam and alef merge into one. The final meem stands
// leftmost and unjoined, since alef does not connect to the letter after it.
const std::string kPeaceSeen = "\uFEE1\uFEFC\uFEB3";
const std::string kGold = "ذهب";
const std::string kGoldSeen = "\uFE90\uFEEB\uFEAB";

// Shaping comes first: the joined form of a letter depends on its neighbours in reading order,
// which the reversal turns round.
std::string ForRightToLeftField(const std::string& text) {
    return ReverseCharacters(ShapeArabic(text));
}

using ArabicText = test::TextFixture;

TEST_F(ArabicText, EveryFormOfASentenceLooksTheSameInEveryField) {
    const std::string sentence = kPeace + " (Ann Lee) 1,250 <sprite=0> " + kGold + "!";
    // The sentence runs from right to left, so its first word is rightmost and its closing mark
    // leftmost, while the number and the Latin name keep their inner order.
    const Lines expected{"!" + kGoldSeen + "[0]1,250(AnnLee)" + kPeaceSeen};
    for (const std::string& form : {sentence, ShapeArabic(sentence), ForRightToLeftField(sentence),
                                    ForRightToLeftField(ForRightToLeftField(sentence))}) {
        for (const bool rightToLeft : {false, true}) {
            EXPECT_EQ(Seen(form, {.rightToLeft = rightToLeft}), expected);
        }
    }
}

TEST_F(ArabicText, WrapsInReadingOrderAndStandsFlushRight) {
    const std::string sentence = kPeace + " 12 " + kGold;
    const TextFormat format{.align = TextAlign::Left};
    // Five units more than the first word and the number need, so the last word must wrap.
    const Vec2 box(LayOutText(kPeace + " 12", format, {}).extent.x + 5, 0);
    for (const std::string& form : {ShapeArabic(sentence), ForRightToLeftField(sentence)}) {
        EXPECT_EQ(Seen(form, format, box), (Lines{"12" + kPeaceSeen, kGoldSeen}));
        // Left alignment is asked for, yet the shorter second line must leave its gap on the left,
        // which keeps the caret away from zero.
        EXPECT_GT(LayOutText(form, format, box).caret.x, 20);
    }
}

TEST_F(ArabicText, WhatIsAddedAfterShapingKeepsItsOrder) {
    const TextFormat field{.rightToLeft = true};
    const std::string gold = ForRightToLeftField(kGold);
    // Each piece was reversed alone and then joined, so the piece added first must still be read
    // first, at the right.
    EXPECT_EQ(Seen(gold + " 120 " + ForRightToLeftField(kPeace), field), Lines{kPeaceSeen + "120" + kGoldSeen});
    EXPECT_EQ(Seen("+50 XP", field), Lines{"+50XP"});
    EXPECT_EQ(Seen(ForRightToLeftField("XP " + kGold)), Lines{kGoldSeen + "XP"});
    EXPECT_EQ(ReadableText(ForRightToLeftField("a\\n\\rb")), "ar\\n\\b");
}

TEST_F(ArabicText, OptionsChooseDiacriticsAndDigitsButSpareTagsAndNames) {
    const std::string text = "بَ 19 ٣ <sprite=2> " + LiteralText("7٧");
    // By default the vowel mark goes and the Arabic three becomes 3, but the literal part keeps
    // both of its sevens.
    EXPECT_EQ(ReadableText(ShapeArabic(text)), "\uFE8F 19 3 <sprite=2> 7٧");
    EXPECT_EQ(ReadableText(ShapeArabic(text, {.showDiacritics = true, .indicDigits = true})),
              "\uFE8F\u064E ١٩ ٣ <sprite=2> 7٧");
    EXPECT_EQ(ShapeArabic(""), "");
}

TEST_F(ArabicText, ANameKeepsItsOwnDirectionInASentenceOfTheOther) {
    EXPECT_EQ(Seen(LiteralText(kGold + "!") + " 5 wins"), Lines{"!" + kGoldSeen + "5wins"});
    EXPECT_EQ(Seen(ForRightToLeftField(LiteralText("Ann!😀") + " 5 " + kGold)), Lines{kGoldSeen + "5Ann!😀"});
    // All three letters are in their isolated form: letters do not join across the edge of a
    // literal part.
    EXPECT_EQ(Seen("ب" + LiteralText("ب") + "ب"), Lines{"\uFE8F\uFE8F\uFE8F"});
}

} // namespace
} // namespace strivane
