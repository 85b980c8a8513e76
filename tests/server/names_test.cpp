#include "platform/net/tcp_client.h"
#include "support/match_fixture.h"
#include "wire/encoding.h"
#include "wire/presence.h"
#include "wire/web_api.h"

#include <fmt/core.h>

namespace strivane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::MatchesRegex;
namespace presence = wire::presence;

/// The form of name that the game gives a player who plays as a guest, with that many digits of the id's digest.
std::string GuestName(const std::string& player, std::size_t digits = 5) {
    const std::string digest = Md5Hex(player);
    return "Guest-" + digest.substr(digest.size() - digits);
}

TEST(Names, ANameShowsAllThatItHoldsInItsOwnDirectionAndIsNotAllSpaces) {
    const TestServer server;
    TestClient ada(server.Url());
    ada.LogIn("device-of-ada");
    const char* const refused[] = {
        "Ada\u200B",          "A\u200Cda",          "A\u200Dda",          "\u2060Ada",       "Ada\uFEFF",
        "\u2800\u2800\u2800", "Ada\u202E",          "\u202DAda",          "\u2067Ada\u2069", "Ada\u200F",
        "Ada\u061C",          "Ada\u0085",          "Ada\u009B",          "Ada\u00AD",       "Ada\u180E",
        "\u0600Ada",          "Ada\u3164",          "Ada\uFE0F",          "Ada\U000E0041",   "Ada\U0001D173",
        "Ada\u2028",          "\u00A0\u00A0\u00A0", "\u3000\u2003\u205F", " \u202F ",        "\u1680\u1680\u1680",
    };
    for (const char* name : refused) {
        EXPECT_EQ(ada.Refusal(SetDisplayNameRequest{name}), "InvalidRequest") << name;
    }
    for (const char* name : {"Ada Lovelace", "Ay\u00A0şe", "مريم", "李小龍"}) {
        EXPECT_EQ(ada.Refusal(SetDisplayNameRequest{name}), "") << name;
    }
}

/// A presence connection of the test's own, whose login claims a name.
struct PresenceLine : TcpClient {
    PresenceLine(const TestServer& server, const TestPlayer& player, const std::string& claimed)
        : TcpClient(presence::kLimits, 30s) {
        Connect("127.0.0.1", server.PresencePort());
        Write(presence::Encode(presence::Login{.player = player.id, .name = claimed}));
        Read(presence::ReadLoginAnswer);
    }

    /// The name of the next friend who is told to be online.
    std::string NextFriendsName() {
        const presence::ServerMessage message = Read(presence::ReadServerMessage);
        const auto* arrival = std::get_if<presence::NewPlayer>(&message);
        return arrival != nullptr ? arrival->who.name : "not an arrival";
    }
};

TEST(Names, EveryoneIsShownTheAccountsOwnName) {
    const TestServer server;
    const TestPlayer ada = server.NewPlayer("Ada");
    const TestPlayer cem = server.NewPlayer("Cem");
    const TestPlayer nameless = server.NewPlayer();
    for (const TestPlayer* other : {&cem, &nameless}) {
        server.AddFriend(ada, other->id);
        server.AddFriend(*other, ada.id);
    }

    TestClient adasGame(server.Url());
    adasGame.backEnd.ResumeLogin({ada.id, ada.ticket});
    TestClient cemsGame(server.Url());
    cemsGame.backEnd.ResumeLogin({cem.id, cem.ticket});
    EXPECT_THAT(adasGame.Ask(FriendsRequest{}).Friends,
                ElementsAre(FieldsAre(cem.id, "Cem"), FieldsAre(nameless.id, "")));
    EXPECT_EQ(cemsGame.Ask(CombinedInfoRequest{}).Profile.DisplayName, "Cem");
    EXPECT_EQ(adasGame.Ask(FindAccountRequest{"C\u200Bem\u202E"}).DisplayName, "Cem");
    cemsGame.Post("/Friends.aspx", {{"PlayFapId", cem.id}, {"PlayFapIdSender", ada.id}, {"Order", "Invite"}});
    const auto inbox = FromJson<KovatrimFriend::APIFriend>(
        adasGame.Post("/Friends.aspx", {{"PlayFapId", ada.id}, {"Order", "Receive"}}).text);
    ASSERT_TRUE(inbox && inbox->listfriend.size() == 1);
    EXPECT_EQ(inbox->listfriend[0].DisplayNameSender, "Cem");

    PresenceLine adasLine(server, ada, "Ada");
    const PresenceLine cemsLine(server, cem, "Ada");
    EXPECT_EQ(adasLine.NextFriendsName(), "Cem");
    const PresenceLine namelessLine(server, nameless, "Ada");
    EXPECT_EQ(adasLine.NextFriendsName(), "");

    Phone adasPhone(server, ada, "Ada");
    Phone cemsPhone(server, cem, "Ada");
    Phone namelessPhone(server, nameless, "Ada");
    for (Phone* phone : {&adasPhone, &cemsPhone, &namelessPhone}) {
        ASSERT_EQ(phone->Next(), "connected");
    }
    adasPhone.JoinOrCreateRoom(ada.id, OpenRoom(kSubway, 3));
    EXPECT_EQ(adasPhone.Next(), "joined as 1 of 1");
    for (Phone* visitor : {&cemsPhone, &namelessPhone}) {
        visitor->JoinRandomRoom({kSubway});
        EXPECT_THAT(visitor->Next(), testing::StartsWith("joined"));
    }
    EXPECT_EQ(adasPhone.Next(), "Cem entered");
    EXPECT_EQ(adasPhone.Next(), " entered");
    EXPECT_EQ(cemsPhone.OtherPlayer()->nickname, "Ada");
}

TEST(Names, ANameThatLooksLikeAnothersIsThatOthers) {
    const TestServer server;
    TestClient holder(server.Url());
    holder.LogIn("device-of-holder");
    TestClient other(server.Url());
    other.LogIn("device-of-other");
    // What the holder's name is, a look-alike of it, and the form in which the holder would have it stored.
    struct LookAlike {
        std::string held;
        std::string asked;
        std::string stored;
    };
    const LookAlike cases[] = {
        {"Ada", "\u0410da", "\u0410da"},                                             // Cyrillic capital A
        {"Ada", "Ad\u0430", "Ad\u0430"},                                             // Cyrillic small a
        {"Ada", "\u0391da", "\u0391da"},                                             // Greek capital alpha
        {"Bepa", "\u0412\u0435\u0440\u0430", "\u0412\u0435\u0440\u0430"},            // Вера, all Cyrillic
        {"Ada", " Ada", "Ada"},                                                      // a leading space
        {"Ada", "Ada ", "Ada"},                                                      // a trailing space
        {"Ada", "Ada\u00A0", "Ada"},                                                 // a trailing no-break space
        {"Ada Lovelace", "Ada  Lovelace", "Ada Lovelace"},                           // a doubled space
        {"Ada Lovelace", "Ada\u2003\u00A0Lovelace", "Ada Lovelace"},                 // a run of other spaces
        {"\u00C9mile", "E\u0301mile", "\u00C9mile"},                                 // precomposed, then decomposed
        {"E\u0301mile", "\u00C9mile", "\u00C9mile"},                                 // decomposed, then precomposed
        {"Ada", "\uFF21\uFF44\uFF41", "\uFF21\uFF44\uFF41"},                         // fullwidth letters
        {"Ada", "\U0001D400\U0001D41D\U0001D41A", "\U0001D400\U0001D41D\U0001D41A"}, // mathematical bold
        {"Ada", "aDA", "aDA"},                                                       // another case
        {"\u00C9MILE", "\u00E9mile", "\u00E9mile"},                                  // another case, beyond A to Z
        {"Ilya", "llya", "llya"},                                                    // capital I and small l
        {"BOB", "B0B", "B0B"},                                                       // capital O and zero
        {"Ilgaz", "\u0131lgaz", "\u0131lgaz"}, // Turkish: ılgaz is Ilgaz in small
        {"Gro\u00DF", "GROSS", "GROSS"},       // German sharp s
    };
    for (const auto& [held, asked, stored] : cases) {
        ASSERT_EQ(other.Refusal(SetDisplayNameRequest{"Other"}), "");
        ASSERT_EQ(holder.Refusal(SetDisplayNameRequest{held}), "") << held;
        EXPECT_EQ(other.Refusal(SetDisplayNameRequest{asked}), "NameNotAvailable") << held << " | " << asked;
        EXPECT_EQ(holder.Refusal(SetDisplayNameRequest{asked}), "") << held << " | " << asked;
        EXPECT_EQ(holder.Ask(CombinedInfoRequest{}).Profile.DisplayName, stored) << held << " | " << asked;
        EXPECT_EQ(other.Refusal(SetDisplayNameRequest{held}), "NameNotAvailable") << held << " | " << asked;
    }
    EXPECT_EQ(holder.Ask(SetDisplayNameRequest{" Mira \u00A0 Kaya\u3000"}).DisplayName, "Mira Kaya")
        << "the reply gives the name as it is stored";

    std::string overlaid;
    for (int i = 0; i < 40; ++i) {
        overlaid += "\u0336";
    }
    const std::string nearlyNothing[] = {
        "\u0301\u0301\u0301",             // marks alone
        overlaid,                         // forty overlays
        "Ad\u0301\u0301a",                // a mark twice on one letter
        "\u00E9\u0301mile",               // the same, where one is in the letter
        "\u0301Ada",                      // a mark on nothing
        "Ada \u0301",                     // a mark on a space
        "\U00016FE4\U00016FE4\U00016FE4", // Khitan fillers
        "Ada\U00016FE4",                  // a Khitan mark on a Latin letter
        "\U0001D159\U0001D159\U0001D159", // musical null noteheads, which are drawn as nothing
        "Ada\U0001D159",                  //
        "\uE000\uE001\uE002",             // private use
        "Ada\uE000",                      //
        "Ada\U000F0000",                  //
        "\u0378\u0379\u0380",             // unassigned
        "Ada\U00050000",                  //
        "\uFFFE\uFFFE\uFFFE",             // noncharacters
        "Ada\uFFFE",                      //
        "Ada\uFDD0",                      //
        "Ada\U0010FFFF",                  //
        "  Ad  ",                         // two characters once its spaces are trimmed
    };
    for (const std::string& name : nearlyNothing) {
        EXPECT_EQ(other.Refusal(SetDisplayNameRequest{name}), "InvalidRequest") << name;
    }
}

TEST(Names, NamesOfTheGamesEightLanguagesAreTakenAndTheirOtherCaseIsTheirs) {
    const TestServer server;
    TestClient other(server.Url());
    other.LogIn("device-of-other");
    // A name, and the same in another case or with other spaces.
    const std::pair<const char*, const char*> names[] = {
        {"Ada Lovelace", "ADA LOVELACE"}, // English
        // مُحَمَّد العلي, then with two of its marks the other way round
        {"\u0645\u064F\u062D\u064E\u0645\u064E\u0651\u062F \u0627\u0644\u0639\u0644\u064A",
         "\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F \u0627\u0644\u0639\u0644\u064A"},
        {"\u0645\u0631\u064A\u0645", "\u0645\u0631\u064A\u0645\u00A0"},               // مريم
        {"Zo\u00E9 Lef\u00E8vre", "ZO\u00C9 LEF\u00C8VRE"},                           // French
        {"Fran\u00E7ois", "FRAN\u00C7OIS"},                                           //
        {"\u0414\u043C\u0438\u0442\u0440\u0438\u0439 \u041E\u0440\u043B\u043E\u0432", // Дмитрий Орлов
         "\u0414\u041C\u0418\u0422\u0420\u0418\u0419 \u041E\u0420\u041B\u041E\u0412"},
        {"\u0401\u0436\u0438\u043A", "\u0451\u0436\u0438\u043A"},                    // Ёжик
        {"Jos\u00E9 N\u00FA\u00F1ez", "JOS\u00C9 N\u00DA\u00D1EZ"},                  // Spanish
        {"I\u015F\u0131k", "I\u015EIK"},                                             // Turkish: Işık
        {"Isik", "ISIK"},                                                            //
        {"\u0130lgaz", "\u0130LGAZ"},                                                // İlgaz
        {"Ilgaz", "ILGAZ"},                                                          //
        {"\u00C7a\u011Fr\u0131 G\u00FCne\u015F", "\u00C7A\u011ERI G\u00DCNE\u015E"}, // Çağrı Güneş
        {"J\u00FCrgen Gro\u00DF", "J\u00DCRGEN GROSS"},                              // German
        {"Jo\u00E3o Concei\u00E7\u00E3o", "JO\u00C3O CONCEI\u00C7\u00C3O"},          // Portuguese
    };
    for (const auto& [name, alike] : names) {
        TestClient player(server.Url());
        player.LogIn(RandomToken(8));
        EXPECT_EQ(player.Refusal(SetDisplayNameRequest{name}), "") << name;
        EXPECT_EQ(player.Ask(CombinedInfoRequest{}).Profile.DisplayName, name);
        EXPECT_EQ(player.Ask(FindAccountRequest{name}).PlayerId, player.PlayerId()) << name;
    }
    for (const auto& [name, alike] : names) {
        EXPECT_EQ(other.Refusal(SetDisplayNameRequest{alike}), "NameNotAvailable") << alike;
    }
}

/// The tables of a server of schema version 2, from before names had a form of their own.
constexpr char kVersion2[] = R"(
CREATE TABLE accounts (id TEXT PRIMARY KEY, login_digest TEXT NOT NULL UNIQUE, name TEXT UNIQUE COLLATE NOCASE,
    country TEXT NOT NULL DEFAULT '');
CREATE TABLE tickets (digest TEXT PRIMARY KEY, player TEXT NOT NULL REFERENCES accounts, predecessor TEXT NOT NULL,
    address TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE INDEX tickets_by_player ON tickets (player);
CREATE TABLE user_data (player TEXT NOT NULL REFERENCES accounts, key TEXT NOT NULL, public INTEGER NOT NULL,
    value TEXT NOT NULL, PRIMARY KEY (player, key));
CREATE TABLE friends (player TEXT NOT NULL REFERENCES accounts, friend TEXT NOT NULL REFERENCES accounts,
    PRIMARY KEY (player, friend));
CREATE TABLE friend_requests (receiver TEXT NOT NULL REFERENCES accounts, sender TEXT NOT NULL REFERENCES accounts,
    word TEXT NOT NULL, sent INTEGER NOT NULL, PRIMARY KEY (receiver, sender));
CREATE TABLE challenges (receiver TEXT NOT NULL REFERENCES accounts, sender TEXT NOT NULL REFERENCES accounts,
    word TEXT NOT NULL, city TEXT NOT NULL, sent INTEGER NOT NULL, PRIMARY KEY (receiver, sender));
CREATE TABLE leagues (id INTEGER PRIMARY KEY AUTOINCREMENT, ends INTEGER NOT NULL);
CREATE TABLE league_seats (id INTEGER PRIMARY KEY, league INTEGER NOT NULL REFERENCES leagues ON DELETE CASCADE,
    player TEXT NOT NULL REFERENCES accounts, points INTEGER NOT NULL DEFAULT 0, wins INTEGER NOT NULL DEFAULT 0,
    losses INTEGER NOT NULL DEFAULT 0, refund INTEGER NOT NULL DEFAULT 0, told INTEGER NOT NULL DEFAULT 0,
    acknowledged INTEGER NOT NULL DEFAULT 0, UNIQUE (league, player));
CREATE INDEX league_seats_by_player ON league_seats (player);
CREATE TABLE entity_groups (id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, owner TEXT NOT NULL REFERENCES accounts);
CREATE TABLE group_members (entity_group TEXT NOT NULL REFERENCES entity_groups ON DELETE CASCADE,
    player TEXT NOT NULL REFERENCES accounts, standing TEXT NOT NULL, PRIMARY KEY (entity_group, player));
CREATE INDEX group_members_by_player ON group_members (player);
CREATE TABLE league_orders (player TEXT NOT NULL REFERENCES accounts, race TEXT NOT NULL, kind TEXT NOT NULL,
    PRIMARY KEY (player, race, kind));
PRAGMA user_version = 2;
)";

/// An account of such a file, whose login is the custom id "device-" and its id. No name when `name` is empty.
struct OldAccount {
    std::string id;
    std::optional<std::string> name;
};

/// A file of version 2 with these accounts, in this order, which are each other's friends.
std::string OldFile(const std::vector<OldAccount>& accounts) {
    std::string sql = kVersion2;
    for (const auto& [id, name] : accounts) {
        std::string hex;
        for (const char byte : name.value_or("")) {
            hex += fmt::format("{:02X}", static_cast<unsigned char>(byte));
        }
        // Bytes as they were stored, whether or not they are UTF-8.
        sql += fmt::format("INSERT INTO accounts (id, login_digest, name) VALUES ('{}', '{}', {});\n", id,
                           Sha256Hex("device-" + id), name ? fmt::format("CAST(X'{}' AS TEXT)", hex) : "NULL");
    }
    for (const auto& [id, name] : accounts) {
        for (const auto& [other, otherName] : accounts) {
            if (other != id) {
                sql += fmt::format("INSERT INTO friends VALUES ('{}', '{}');\n", id, other);
            }
        }
    }
    return sql;
}

TEST(Names, AnOldFilesNamesTakeTheFormOfTheRuleOnceAndWhatIsShownIsWhatIsStoredAndFound) {
    const std::string zed = "00000000000000A1";
    const std::string hidden = "00000000000000A2";
    const std::string olderCem = "00000000000000A3";
    const std::string cem = "00000000000000A4";
    const std::string ada = "00000000000000A7";
    const std::string cyrillicAda = "00000000000000A8";
    const std::string guest = "00000000000000AA";
    TestServer server;
    server.StartOnDatabase(OldFile({
        {zed, "Zed\u200B"},                                 // shown as Zed
        {hidden, "\u200B\u2060\u200D"},                     // shown as nothing
        {olderCem, "C\u200Bem"},                            // shown as Cem, and so Cem before the next took it
        {cem, "Cem"},                                       //
        {"00000000000000A5", "  E\u0301mile \u00A0 Zola "}, //
        {"00000000000000A6", "Mira\xFF"},                   // not UTF-8 throughout
        {ada, "Ada"},                                       // before the rule on look-alikes, as is the next
        {cyrillicAda, "\u0410da"},                          //
        {"00000000000000A9", std::nullopt},                 // not named yet
        {guest, GuestName(hidden)},                         // holds the guest name that the second would have
    }));
    const std::vector<std::string> upgraded = server.Select("SELECT * FROM accounts ORDER BY id");
    EXPECT_THAT(server.Select("SELECT id, name FROM accounts ORDER BY id"),
                ElementsAre(zed + "|Zed", hidden + "|" + GuestName(hidden, 6), olderCem + "|Cem",
                            cem + "|" + GuestName(cem), "00000000000000A5|\u00C9mile Zola", "00000000000000A6|Mira",
                            ada + "|Ada", cyrillicAda + "|" + GuestName(cyrillicAda), "00000000000000A9|NULL",
                            guest + "|" + GuestName(hidden)));
    EXPECT_THAT(GuestName(cem), MatchesRegex("Guest-[0-9a-f]{5}")) << "as the game makes them";
    // Whoever opens the file next, the server or set-data, finds nothing left to change.
    const std::vector<std::string> version = server.Select("PRAGMA user_version");
    server.Start();
    EXPECT_NE(server.SetData("Nobody", "IncreaseGold", "1"), 0);
    EXPECT_EQ(server.Select("SELECT * FROM accounts ORDER BY id"), upgraded);
    EXPECT_EQ(server.Select("PRAGMA user_version"), version);
    // Nor does the upgrade itself, run again on the names that it wrote.
    server.Stop();
    server.ExecuteSql("DROP INDEX accounts_by_name_key; DROP INDEX accounts_by_name_shape;"
                      " ALTER TABLE accounts DROP COLUMN name_key; ALTER TABLE accounts DROP COLUMN name_shape;"
                      " PRAGMA user_version = 2");
    server.Start();
    EXPECT_EQ(server.Select("SELECT * FROM accounts ORDER BY id"), upgraded);

    TestClient newcomer(server.Url());
    newcomer.LogIn("device-of-newcomer");
    EXPECT_THAT(newcomer.Ask(FindAccountRequest{"Zed"}), FieldsAre(zed, "Zed"));
    EXPECT_THAT(newcomer.Ask(FindAccountRequest{"Cem"}), FieldsAre(olderCem, "Cem"));
    for (const char* name : {"Zed", "zed", "Zed ", "Z\u0435d"}) {
        EXPECT_EQ(newcomer.Refusal(SetDisplayNameRequest{name}), "NameNotAvailable") << name;
    }
    EXPECT_EQ(server.SetData("Zed", "IncreaseGold", "250"), 0);
    EXPECT_EQ(server.SetData(GuestName(hidden, 6), "IncreaseGold", "40"), 0);

    for (const auto& [id, name, gold] :
         {std::tuple(zed, std::string("Zed"), "250"), std::tuple(hidden, GuestName(hidden, 6), "40")}) {
        TestClient game(server.Url());
        game.Ask(LoginRequest{.CustomId = "device-" + id});
        const CombinedInfo info = game.Ask(CombinedInfoRequest{});
        EXPECT_EQ(info.Profile.DisplayName, name);
        EXPECT_EQ(info.UserData.at("IncreaseGold").Value, gold);
        EXPECT_THAT(game.Ask(FriendsRequest{}).Friends, testing::Contains(FieldsAre(olderCem, "Cem")));
        // An account link puts a guest name in the place of the name, and a link that is cut short gives it back.
        EXPECT_EQ(game.Refusal(SetDisplayNameRequest{"Guest-" + id.substr(8)}), "");
        EXPECT_EQ(game.Refusal(SetDisplayNameRequest{info.Profile.DisplayName}), "") << name;
        EXPECT_EQ(game.Ask(CombinedInfoRequest{}).Profile.DisplayName, name);
    }
}

} // namespace
} // namespace strivane::test
