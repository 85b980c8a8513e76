/*
 * Writes small YAML files and reads them back through Resources, to check how documents are
 * expanded, how mistakes are reported, how colours are looked up and what a mounted bundle may
 * add. Expanded documents are printed as one line of text, so that a whole tree is compared at
 * once. The bundle tests pack a real zip file and mount it beside the game's own content.
 */
#include "platform/data/read_data.h"
#include "platform/data/resources.h"
#include "support/engine_fixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace strivane::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Calls itself for lists and maps, and keeps their order. Entries are parted by one space, and
// scalars stand without quotes, so the text is for comparing and not for reading back.
std::string Print(const DataNode& node) {
    std::string text;
    if (node.IsList()) {
        for (const DataNode& item : node.AsList()) {
            text += (text.empty() ? "" : " ") + Print(item);
        }
        return "[" + text + "]";
    }
    if (node.IsMap()) {
        for (const auto& [key, value] : node.AsMap()) {
            text += (text.empty() ? "" : " ") + key + ":" + Print(value);
        }
        return "{" + text + "}";
    }
    return node.AsText();
}

class Documents : public EngineFixture {
protected:
    Documents() {
        // The height is worked out from the width unless it is given, so a width of 3 alone also
        // changes the height to 6.
        WriteContent("things/Card.yaml", R"(
params: {width: 2, height: $(width * 2)}
Size: {x: $width, y: $height}
children: [{name: Face, children: [{name: Label, text: hello}]}]
)");
        WriteContent("things/Ping.yaml", "include: Pong");
        WriteContent("things/Pong.yaml", "\ninclude: Ping");
    }

    // Every call writes a new file, Case1, Case2 and so on, so no case can get the document of
    // another.
    std::string Expand(std::string_view yaml) {
        const std::string name = fmt::format("Case{}", ++_cases);
        WriteContent(fmt::format("things/{}.yaml", name), yaml);
        return Print(Resources::Get().Document("things", name));
    }

private:
    int _cases = 0;
};

TEST_F(Documents, AreExpanded) {
    // In the first case x is replaced by 9 while y keeps the 6 worked out from the width, Back is
    // added after Face, and the override reaches Label by its path. The second leaves out i = 1
    // but does not renumber the rest. The third takes a from each item and n as its index, also
    // within a key. In the last, 1 + 7 % 4 * 2 is 7, b[1] is q, the condition holds so max(7, 9)
    // gives 9, and $$ stands for one dollar sign.
    const std::pair<const char*, const char*> cases[] = {
        {"{include: Card, with: {width: 3}, Size: {x: 9}, children: [{name: Back}], override: {Face/Label: {text: "
         "hi}}}",
         "{Size:{x:9 y:6} children:[{name:Face children:[{name:Label text:hi}]} {name:Back}]}"},
        {"- {repeat: 4, when: $(i != 1), name: Lamp$i, z: $(-2 * i)}",
         "[{name:Lamp0 z:0} {name:Lamp2 z:-4} {name:Lamp3 z:-6}]"},
        {"- {each: [{a: x}, {a: [y, z]}], as: n, v$n: $a}", "[{v0:x} {v1:[y z]}]"},
        {"let: {a: 7, b: [p, q]}\nv: $(1 + a % 4 * 2) $(b[1]) $(if(a > 3 && b[0] == 'p', max(a, 9), 0))$$",
         "{v:7 q 9$}"},
    };
    for (const auto& [yaml, expanded] : cases) {
        EXPECT_EQ(Expand(yaml), expanded);
    }
}

TEST_F(Documents, MistakesAreReportedWithTheirPlace) {
    // The runs of a thousand brackets must end in an error and not use up the stack. The count of
    // two thousand million is refused although its condition would drop every item.
    const std::pair<std::string, const char*> cases[] = {
        {"a: 1\nb: [2", ".yaml:"},
        {"a: 1\na: 2", ".yaml:2: a: given twice"},
        {"include: Ping", "things/Pong.yaml:2: include: things/Ping.yaml includes itself"},
        {"include: ../../outside", ".yaml:1: include: there is no file"},
        {"include: Card\nwith: {depth: 1}", ".yaml:2: depth: things/Card.yaml has no such parameter"},
        {"include: Card\noverride: {Label: {}}", ".yaml:2: Label: there is no child 'Label'"},
        {"a: $(1 + nobody)", ".yaml:1: a: in '$(1 + nobody)', nothing is called 'nobody'"},
        {"a: $" + std::string(1000, '('), "nested too deeply"},
        {std::string(1000, '['), "nested too deeply"},
        {"a: &loop [*loop]", "an alias inside its own anchor"},
        {"- {repeat: 2000000000, when: false}", "too large"},
    };
    // A file that really exists outside the content, so that the include which climbs out of the
    // folder is not refused merely because nothing is there.
    folder.Write("outside.yaml", "a: 1");
    for (const auto& [yaml, error] : cases) {
        EXPECT_THAT([&] { Expand(yaml); }, ThrowsMessage<DataError>(HasSubstr(error)));
    }
}

TEST_F(Documents, ColoursAreNamedInTheTheme) {
    WriteContent("theme.yaml", R"(colours: {red: "#FF0000", rust: red darker 0.5, circle: circle})");
    RestartEngine();
    // Rust is red at half its brightness, and the alpha is added where the colour is used.
    EXPECT_EQ(ReadAs<Colour>(DataNode::Scalar("rust alpha 0.25", {})), (Colour{0.5, 0, 0, 0.25}));
    // The first of these is defined by itself and would never come to an end; "red darker" lacks
    // its amount.
    for (const char* bad : {"circle", "#FF00", "red darker", ""}) {
        EXPECT_THROW(ReadAs<Colour>(DataNode::Scalar(bad, {})), DataError) << bad;
    }
}

class Bundles : public EngineFixture {
protected:
    // Packs City and one more file with CMake's own tar command, which must be on the path. It
    // runs inside the pack folder, so the names in the zip begin with "scenes/".
    std::filesystem::path Pack(std::string_view extraFile = "scenes/Other.yaml") {
        folder.Write("pack/scenes/City.yaml", "children: [{name: Tram}]");
        folder.Write(fmt::format("pack/{}", extraFile), "children: []");
        const auto command =
            fmt::format("cd '{}' && cmake -E tar cf ../city.zip --format=zip scenes", (folder / "pack").string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return folder / "city.zip";
    }
};

TEST_F(Bundles, AddScenesButReplaceNothing) {
    WriteContent("scenes/Other.yaml", "the game's own");
    Resources::Get().MountBundle(Pack());
    World::LoadScene("City");
    Step();
    EXPECT_NE(World::Find("Tram"), nullptr);
    // Both the game and the bundle have this file, and the game's text must win although the
    // bundle was mounted later.
    EXPECT_EQ(Resources::Get().Read("scenes/Other.yaml"), "the game's own");
}

TEST_F(Bundles, HoldOnlyData) {
    EXPECT_THAT([&] { Resources::Get().MountBundle(Pack("scenes/run.sh")); },
                ThrowsMessage<DataError>(HasSubstr("not a content file")));
    // One file of the wrong kind refuses the whole bundle, so the proper scene beside it must not
    // be there either.
    EXPECT_FALSE(World::HasScene("City"));
}

TEST_F(Bundles, ADamagedByteNeverChangesWhatIsRead) {
    std::ifstream file(Pack(), std::ios::binary);
    const std::string whole(std::istreambuf_iterator<char>(file), {});
    // The undamaged bundle is mounted first, so there is a right answer in each round, whether the
    // damaged copy is refused or mounted.
    Resources::Get().MountBundle(folder / "city.zip");
    int refused = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string damaged = whole;
        // Flips a single bit of one byte, a different byte in each round.
        damaged[i] ^= 0x10;
        folder.Write("damaged.zip", damaged);
        try {
            Resources::Get().MountBundle(folder / "damaged.zip");
        } catch (const DataError&) {
            ++refused;
        }
        ASSERT_EQ(Resources::Get().Read("scenes/City.yaml"), "children: [{name: Tram}]") << i;
    }
    // Guards the test itself: without any refusal the damage would not have been noticed at all.
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace strivane::test
