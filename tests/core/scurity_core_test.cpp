/*
 * Checks the protected store that sits on top of the plain preferences, and the installation id
 * kept in it. Values are written through the store and compared with the raw preference, or raw
 * text is planted and read through the store. Game().TypeScurity selects the stored form, so tests
 * that depend on a form set it before writing.
 */
#include "core/store/stored_record.h"
#include "game_support/game_fixture.h"
#include "platform/storage/device.h"
#include "platform/storage/preferences.h"

#include <gmock/gmock.h>

namespace strivane {
namespace {

using Enums::ScurityType;
using Installation = ScurityCore::Installation;
using ProtectedStore = test::GameFixture;

TEST_F(ProtectedStore, EachKindKeepsTheFormThatEarlierInstallsWrote) {
    // DES and DES3 share one form and the other four kinds keep the text as it is. Changing a form
    // would make values on existing installs unreadable. The non-ASCII letter makes the result
    // depend on the text encoding too.
    const std::pair<ScurityType, const char*> forms[] = {
        {ScurityType::None, "çay 1"},    {ScurityType::DES, "w6dheSAx"}, {ScurityType::AES, "çay 1"},
        {ScurityType::DES3, "w6dheSAx"}, {ScurityType::AES3, "çay 1"},   {ScurityType::Rijendal, "çay 1"}};
    for (const auto& [kind, form] : forms) {
        SCOPED_TRACE(NameOf(kind));
        Game().TypeScurity = kind;
        store.Writing("Key", "çay 1");
        EXPECT_EQ(Preferences::Get().GetString("Key"), form);
        EXPECT_EQ(store.Reading("Key"), "çay 1");

        store.EnableChicking("Flag");
        EXPECT_TRUE(store.ChickingWithfalseValue("Flag"));
        store.DisableChicking("Flag");
        EXPECT_FALSE(store.ChickingWithfalseValue("Flag"));
        store.Writing("Empty", "");
        // An empty value still counts as present.
        EXPECT_TRUE(store.Chicking("Empty"));
    }
}

TEST_F(ProtectedStore, AListKeepsItsEmptyPieces) {
    // The separator is passed only when writing, and the list reads back with an empty piece at
    // its end.
    store.Writing("List", "a,,b", ",");
    EXPECT_THAT(store.ReadingList("List"), testing::ElementsAre("a", "", "b", ""));
}

TEST_F(ProtectedStore, ADamagedValueReadsAsMissingAndIsLoggedWithoutItsText) {
    Game().TypeScurity = ScurityType::DES3;
    store.WriteInt("Good", 7);
    store.Writing("Words", "secret words");
    // Planted past the store, this fails while the stored form is undone; "Words" is well formed
    // and fails only when parsed as a number, date or record.
    Preferences::Get().SetString("Raw", "not base 64!");

    EXPECT_FALSE(store.Chicking("Raw"));
    EXPECT_EQ(store.Reading("Raw"), "");
    EXPECT_FALSE(store.ReadInt("Words"));
    EXPECT_FALSE(store.ReadDate("Words"));
    EXPECT_FALSE(ReadStoredRecord<KovatrimCore::ItemPlayerList>("Words"));
    EXPECT_EQ(store.ReadInt("Good"), 7);
    for (const char* complaint : {"not Base64", "not a number", "not a date", "not the expected JSON"}) {
        EXPECT_TRUE(Logged(complaint)) << complaint;
    }
    EXPECT_FALSE(Logged("secret"));
}

TEST_F(ProtectedStore, TheInstallationIdIsTheDevicesUntilAnAccountIsLinked) {
    EXPECT_EQ(Installation::IdDevice(), Device::UniqueId());
    EXPECT_EQ(store.Reading("INSTALLATION"), Device::UniqueId());

    store.Writing("HashIosId", "apple");
    EXPECT_EQ(Installation::IdDevice(), Device::UniqueId());
    // The Apple id is used only when asked for with true.
    EXPECT_EQ(Installation::IdDevice(true), "apple");

    store.Writing("HashFaceBookId", "linked");
    // INSTALLATION already holds the device's id by now, and the linked id must replace it.
    RestartGame();
    EXPECT_EQ(Installation::IdDevice(), "linked");
    EXPECT_EQ(store.Reading("INSTALLATION"), "linked");
}

} // namespace
} // namespace strivane
