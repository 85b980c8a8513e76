/*
 * Checks the text forms that the wire code writes and reads: JSON, Base64, digests, dates, time
 * spans and web forms. Most tests pair an exact text with its value, then list near misses that
 * the reader must refuse.
 */
#include "wire/date_time.h"
#include "wire/encoding.h"
#include "wire/entity_groups.h"
#include "wire/form.h"
#include "wire/json.h"
#include "wire/web_api.h"

#include <gtest/gtest.h>

namespace strivane {
namespace {

using namespace std::chrono_literals;

// Has one field of each sort that the JSON tests need; its JSON follows the order of the names in
// STRIVANE_FIELDS.
struct Sample {
    int Level = 1;
    float Price = 0;
    Enums::LeagueOrder Order = Enums::LeagueOrder::Login;
    std::string Name;
    std::vector<EntityKey> Keys;
    TextMap Notes;

    STRIVANE_FIELDS(Sample, Level, Price, Order, Name, Keys, Notes)
};

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
    const Sample sample{-3, 0.1f, Enums::LeagueOrder::UpdateP, "é\"[\n", {{"a", "b"}, {}}, {{"k", "{"}, {"l", ""}}};
    const std::string text = R"({"Level":-3,"Price":0.1,"Order":4,"Name":"é\"[\n",)"
                             R"("Keys":[{"Id":"a","Type":"b"},{"Id":"","Type":""}],"Notes":{"k":"{","l":""}})";
    EXPECT_EQ(ToJson(sample), text);
    EXPECT_EQ(ToJson(FromJson<Sample>(text).value()), text);
    // A byte that is not UTF-8 is written as U+FFFD, whereas RefusesOtherShapes has the reader
    // turn the same byte down.
    EXPECT_EQ(ToJson(std::string("a\xFF")), "\"a\xEF\xBF\xBD\"");
    EXPECT_EQ(ToJson(Done{}), "{}");
    // The shortest decimal for the largest float, 3.4028235e38, lies slightly above it, so a plain
    // bounds check on the double would refuse it. 3.4028236e38, refused below, no longer rounds
    // down to it.
    for (const float price : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()}) {
        EXPECT_EQ(FromJson<Sample>(ToJson(Sample{.Price = price})).value().Price, price);
    }
}

TEST(Json, KeepsDefaultsForWhatIsMissing) {
    // A null counts as missing, and an unknown key is skipped with its whole value.
    const Sample sample = FromJson<Sample>(R"({"Level": null, "Price": 2, "Unknown": [{}]})").value();
    EXPECT_EQ(sample.Level, 1);
    EXPECT_EQ(sample.Price, 2);
    EXPECT_EQ(sample.Order, Enums::LeagueOrder::Login);
}

TEST(Json, RefusesOtherShapes) {
    // Being under an unknown key, the arrays show that skipped values have a depth limit too;
    // recursion without one could exhaust the stack.
    const std::string deep = R"({"Unknown":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    for (const std::string text : {"", "null", "[]", "{", "{} x", R"({"Level":"1"})", R"({"Level":1.5})",
                                   R"({"Level":2147483648})", R"({"Price":1e99})", R"({"Price":3.4028236e38})",
                                   R"({"Keys":[1]})", R"({"Notes":{"a":1}})", "{\"Name\":\"\xFF\"}", deep.c_str()}) {
        EXPECT_FALSE(FromJson<Sample>(text)) << text.substr(0, 40);
    }
}

TEST(Encoding, MatchesThePublishedVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{'\0', '\xFF'}, "AP8="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text + "\n"), bytes);
    }
    // In turn: no padding, too much of it, data after it, a character of the URL alphabet, and
    // padding in front.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z-8=", "=Zg="}) {
        EXPECT_FALSE(DecodeBase64(text)) << text;
    }
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(DateTime, HasOneTextForm) {
    const DateTime leapDay(1'709'211'909s);
    EXPECT_EQ(FormatDateTime(leapDay), "2024-02-29T13:05:09Z");
    EXPECT_EQ(ParseDateTime("2024-02-29T13:05:09Z"), leapDay);
    // Later times are held at the last second that a year of four digits can express.
    EXPECT_EQ(FormatDateTime(DateTime::max()), "9999-12-31T23:59:59Z");
    for (const char* text : {"", "2023-02-29T13:05:09Z", "2024-02-29T24:00:00Z", "2024-02-29 13:05:09"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

TEST(DateTime, SpansPutTheDaysBeforeThePoint) {
    // 50 hours are 2 days and 2 hours, and 61 seconds are 1 minute and 1 second.
    EXPECT_EQ(FormatTimeSpan(50h + 61s), "2.02:01:01");
    EXPECT_EQ(FormatTimeSpan(-5s), "00:00:00");
    EXPECT_EQ(ParseTimeSpan("2.02:01:01"), 50h + 61s);
    // Two parts are hours and minutes, not minutes and seconds.
    EXPECT_EQ(ParseTimeSpan("03:20"), 3h + 20min);
    for (const char* text : {"", "3", "-1.00:00", ".01:00", "01:60"}) {
        EXPECT_FALSE(ParseTimeSpan(text)) << text;
    }
}

TEST(Form, CarriesAnyTextAndRefusesBrokenEscapes) {
    const Form form{{"Name", "a&b=c +é%"}, {"Empty", ""}};
    // A space becomes %20, but Decode also takes a plus for a space, so a real plus has to travel
    // as %2B.
    EXPECT_EQ(form.Encode(), "Name=a%26b%3Dc%20%2B%C3%A9%25&Empty=");
    EXPECT_EQ(Form::Decode(form.Encode())->Value("Name"), "a&b=c +é%");
    EXPECT_EQ(Form::Decode("x&A=1+2")->Value("A"), "1 2");
    // The last has a sign where a hex digit belongs, which a parser like strtol would accept.
    for (const char* body : {"a=%", "a=%4", "a=%4g", "%-1=a"}) {
        EXPECT_FALSE(Form::Decode(body)) << body;
    }
}

} // namespace
} // namespace strivane
