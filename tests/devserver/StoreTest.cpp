/*
 * Checks the SQLite store behind the local server and the parsing of the server's command line.
 * The store tests each work on files in a temporary folder: they open a store, often close it by
 * leaving a block, change or damage the file, and open it again to see what the constructor mends,
 * migrates or refuses. The command tests pass argument lists to Parse, where an empty string means
 * success and other text is the error.
 */
#include "devserver/DevServerCommand.h"
#include "devserver/LocalServer.h"
#include "devserver/Store.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

namespace StoreTestLocal {

namespace {

// Lists the tables of the main file only, without SQLite's internal ones. The sessions table lives
// in the attached file, so it does not appear here or in AllTables.
std::set<std::string> Tables(DevServer::Store& store) {
    std::set<std::string> names;
    auto query = store.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (query.Step()) names.insert(query.Text(0));
    return names;
}

// The full schema after the last migration. The comparison is of whole sets, so a migration that
// adds or drops a table has to change this list too, while the order of names does not matter.
const std::set<std::string> AllTables = {"accounts",     "campaign",   "campaign_changes", "campaign_chapters", "campaign_reports",
                                         "season_state", "season_standings", "card_tendency", "cards",         "club_cards",
                                         "club_rosters", "clubs",      "equipment",     "items",         "lineups",
                                         "mail",         "mail_contents", "mailbox",    "rosters",       "season",
                                         "shop_purchases", "stuff",     "team_buffs",    "team_decks",
                                         "team_progress", "team_upgrades", "uniforms", "versus_turn_ends",
                                         "season_records", "season_match_uids"};

TEST(Store, MigratesAnEmptyFileToTheLatestVersionInWalWithFullSync) {
    DevServerTest::TempFolder folder("store");
    DevServer::Store store(folder.path() / "a.sqlite");
    // The version is the number of migrations applied, so an empty file ends at the size of the
    // list.
    EXPECT_EQ(store.version(), static_cast<int>(DevServer::Store::Migrations().size()));
    EXPECT_EQ(Tables(store), AllTables);
    {
        auto mode = store.Prepare("PRAGMA journal_mode");
        ASSERT_TRUE(mode.Step());
        EXPECT_EQ(mode.Text(0), "wal");
        auto sync = store.Prepare("PRAGMA synchronous");
        ASSERT_TRUE(sync.Step());
        EXPECT_EQ(sync.Int(0), 2);  // FULL
        // The sessions commit without waiting for the disk, in their own file.
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "a.sessions.sqlite"));
        // "live" is the schema name of the attached sessions file. SQLite keeps the synchronous
        // setting per database, so it has to be asked for by that name.
        auto sessionSync = store.Prepare("PRAGMA live.synchronous");
        ASSERT_TRUE(sessionSync.Step());
        EXPECT_EQ(sessionSync.Int(0), 1);  // NORMAL
    }
    // The insert names no schema: the main file has no sessions table, so SQLite resolves the name
    // to the attached one, which the qualified count below confirms.
    store.InTransaction([&] { store.Prepare("INSERT INTO sessions (user_key, game_token, login_token) VALUES (1, 2, 3)").Run(); });
    auto live = store.Prepare("SELECT COUNT(*) FROM live.sessions");
    ASSERT_TRUE(live.Step());
    EXPECT_EQ(live.Int(0), 1);
}

TEST(Store, MigratesThePreviousVersionKeepingItsRows) {
    DevServerTest::TempFolder folder("store");
    const auto file = folder.path() / "a.sqlite";
    const int latest = static_cast<int>(DevServer::Store::Migrations().size());
    {
        // The second argument stops the migrations at that version, which leaves a file as the
        // previous version would have it. The block closes this store before the file is opened
        // again.
        DevServer::Store old(file, latest - 1);
        EXPECT_EQ(old.version(), latest - 1);
        // Tied to the last migration: once another is appended, latest - 1 includes this table and
        // the check has to name what the new one makes.
        EXPECT_EQ(Tables(old).count("campaign_changes"), 0u);  // the latest migration makes it
        old.InTransaction([&] {
            old.Prepare("INSERT INTO accounts (account_key) VALUES (?1)").Bind(1, DevServer::Store::AccountKey("dev-1")).Run();
        });
    }
    DevServer::Store store(file);
    EXPECT_EQ(store.version(), latest);
    EXPECT_EQ(Tables(store), AllTables);
    auto query = store.Prepare("SELECT account_key FROM accounts");
    ASSERT_TRUE(query.Step());
    EXPECT_EQ(query.Text(0), DevServer::Store::AccountKey("dev-1"));
}

TEST(Store, ATransactionThatThrowsLeavesNothing) {
    DevServerTest::TempFolder folder("store");
    DevServer::Store store(folder.path() / "a.sqlite");
    // The second insert breaks the unique key and its exception leaves InTransaction. The count of
    // 0 below shows that the first insert, which had succeeded, was rolled back with it.
    EXPECT_THROW(store.InTransaction([&] {
        store.Prepare("INSERT INTO accounts (account_key) VALUES (?1)").Bind(1, std::string_view("x")).Run();
        store.Prepare("INSERT INTO accounts (account_key) VALUES (?1)").Bind(1, std::string_view("x")).Run();  // unique
    }),
                 std::exception);
    auto count = store.Prepare("SELECT count(*) FROM accounts");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 0);
}

TEST(Store, AFileOfANewerVersionIsRefused) {
    DevServerTest::TempFolder folder("store");
    const auto file = folder.path() / "a.sqlite";
    {
        DevServer::Store store(file);
        // The schema version is kept in SQLite's user_version. 99 stands for a newer file only
        // while there are fewer than 99 migrations.
        store.Prepare("PRAGMA user_version = 99").Run();
    }
    EXPECT_THROW(DevServer::Store again(file), std::exception);
}

// Overwrites bytes of the file at the offset.
void Damage(const std::filesystem::path& file, std::streamoff at, const std::string& bytes) {
    // Opening for both reading and writing keeps the existing content; an output stream alone
    // would truncate the file. This mode does not create a missing file either, so the store must
    // have been made before.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A closed store with enough accounts that their table spans pages; the first page of that
// table, in bytes from the start of the file.
std::streamoff StoreWithAccounts(const std::filesystem::path& file) {
    DevServer::Store store(file);
    store.InTransaction([&] {
        // Each key is 64 hex digits, so 400 rows hold 25,600 bytes of key text, several times a
        // page of 4,096 bytes.
        for (int i = 0; i < 400; ++i)
            store.Prepare("INSERT INTO accounts (account_key) VALUES (?1)").Bind(1, DevServer::Store::AccountKey(std::to_string(i))).Run();
    });
    auto page = store.Prepare("SELECT rootpage FROM sqlite_master WHERE name = 'accounts'");
    page.Step();
    auto size = store.Prepare("PRAGMA page_size");
    size.Step();
    // SQLite numbers pages from 1, so the offset is one page less than the number suggests: root
    // page 3 with pages of 4,096 bytes starts at 2 * 4096 = 8192.
    return static_cast<std::streamoff>((page.Int(0) - 1) * size.Int(0));
}

TEST(Store, ADamagedFileIsRefusedWithAMessageThatNamesItAndLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& file, std::streamoff accounts)> damage;
        const char* message;
    };
    // The first case leaves the file's header whole, so the file still opens as a database and the
    // fault has to be found inside it. The other two overwrite the signature at the start of a
    // file, which SQLite refuses as no database. That is why the expected messages differ.
    const Case cases[] = {
        {"a page of the accounts", [](const auto& file, std::streamoff accounts) { Damage(file, accounts, std::string(12, '\xff')); },
         "is damaged and is not served"},
        {"the header", [](const auto& file, std::streamoff) { Damage(file, 0, "not a database at all"); }, "cannot be opened"},
        {"the sessions file", [](const auto& file, std::streamoff) {
             Damage(DevServer::Store::SessionsFile(file), 0, "not a database at all");
         }, "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DevServerTest::TempFolder folder("store");
        // The server's own database name, so that the LocalServer started below on the same folder
        // meets this file.
        const auto file = folder.path() / DevServer::LocalServer::DatabaseName;
        // The argument is evaluated first: the store is created, filled and closed before the
        // damage is written.
        c.damage(file, StoreWithAccounts(file));
        // Taken after the damage, so the comparison at the end concerns only what the two refused
        // starts did to the file.
        const auto size = std::filesystem::file_size(file);
        try {
            DevServer::Store store(file);
            ADD_FAILURE() << "a damaged store opened";
        } catch (const std::exception& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            // The message must hold the main file's path in every case, also when it is the
            // sessions file that is damaged.
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        }
        // The server refuses it the same way, and leaves the file for its owner to mend.
        auto options = DevServerTest::ServerOptions(folder.path());
        EXPECT_THROW(DevServer::LocalServer server(std::move(options)), std::exception);
        EXPECT_EQ(std::filesystem::file_size(file), size);
    }
}

TEST(Store, ItsFilesAreReadableByTheOwnerAloneWhateverTheUmaskAndOlderModesAreMended) {
    DevServerTest::TempFolder folder("store");
    const auto file = folder.path() / "a.sqlite";
    const auto sessions = DevServer::Store::SessionsFile(file);
    // SQLite puts the -wal and -shm files beside each database, and they hold its data too, so the
    // rule covers all six.
    const std::vector<std::filesystem::path> files = {file, file.string() + "-wal", file.string() + "-shm",
                                                      sessions, sessions.string() + "-wal", sessions.string() + "-shm"};
    auto modes = [&] {
        std::vector<unsigned> seen;
        for (const auto& path : files) {
            struct stat info {};
            // A missing file is recorded as 01000, which no value masked with 0777 can equal.
            // Matching ownerOnly therefore also proves that all six files exist.
            seen.push_back(::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777u) : 01000u);
        }
        return seen;
    };
    const std::vector<unsigned> ownerOnly(files.size(), 0600u);
    // With a umask of 0 nothing is taken away from the modes files are created with, so 0600 has
    // to come from the store itself. The umask belongs to the whole process and is put back after
    // the block; the checks inside are EXPECT, which do not return early past that.
    const mode_t old = ::umask(0);
    {
        DevServer::Store store(file);
        // A write to the sessions table, so that the sessions file has its -wal and -shm files
        // when the modes are read.
        store.InTransaction([&] { store.Prepare("INSERT INTO sessions (user_key, game_token, login_token) VALUES (1, 2, 3)").Run(); });
        EXPECT_EQ(modes(), ownerOnly);
        for (const auto& path : files) ::chmod(path.c_str(), 0644);
    }
    ::umask(old);
    // SQLite normally removes the -wal and -shm files when the last connection closes, hence the
    // test for existence. What remains is widened again, so the next open has older modes to mend.
    for (const auto& path : files)
        if (std::filesystem::exists(path)) ::chmod(path.c_str(), 0644);
    DevServer::Store again(file);
    EXPECT_EQ(modes(), ownerOnly);
}

// The key is written as 64 lower-case hex digits. An empty identifier is not refused: it gets the
// hash of no bytes.
TEST(Store, AccountKeyIsTheSha256OfTheIdentifier) {
    EXPECT_EQ(DevServer::Store::AccountKey("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(DevServer::Store::AccountKey(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(DevServerCommand, ParsesPortsFoldersAndListenAddress) {
    DevServer::LocalServerOptions options;
    // Starts as true to show that Parse clears it when --help is not given.
    bool help = true;
    // Values are accepted both as the next argument and after an equals sign, and port 0 is a
    // valid value.
    EXPECT_EQ(DevServer::DevServerCommand::Parse({"--http-port", "8080", "--game-port=0", "--match-port", "9001", "--data", "d",
                                                  "--content", "c", "--files", "f", "--listen", "0.0.0.0", "--advertise",
                                                  "game.example"},
                                                 options, help),
              "");
    EXPECT_FALSE(help);
    EXPECT_EQ(options.httpPort, 8080);
    EXPECT_EQ(options.gamePort, 0);
    EXPECT_EQ(options.matchPort, 9001);
    EXPECT_EQ(options.data, "d");
    EXPECT_EQ(options.content, "c");
    EXPECT_EQ(options.files, "f");
    EXPECT_EQ(options.listen, "0.0.0.0");
    EXPECT_EQ(options.advertise, "game.example");
    EXPECT_NE(DevServer::DevServerCommand::ListenWarning("0.0.0.0").find("clear"), std::string::npos);
    EXPECT_EQ(DevServer::DevServerCommand::ListenWarning("127.0.0.1"), "");

    // Ports outside 0 to 65535 or not numeric, options whose value is absent or empty, and an
    // unknown option: each must give an error text.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--http-port", "70000"}, {"--game-port", "-1"}, {"--match-port", "x"}, {"--data"}, {"--listen="}, {"--advertise"}, {"--what"}}) {
        SCOPED_TRACE(bad.front());
        DevServer::LocalServerOptions other;
        EXPECT_NE(DevServer::DevServerCommand::Parse(bad, other, help), "");
    }
    DevServer::LocalServerOptions other;
    EXPECT_EQ(DevServer::DevServerCommand::Parse({"--help"}, other, help), "");
    EXPECT_TRUE(help);
}

TEST(DevServerCommand, ParsesTheConnectionLimits) {
    DevServer::LocalServerOptions options;
    bool help = false;
    EXPECT_EQ(DevServer::DevServerCommand::Parse({"--handshake-timeout", "3", "--idle-timeout=60", "--max-connections", "100",
                                                  "--max-connections-per-address", "5"},
                                                 options, help),
              "");
    EXPECT_EQ(options.limits.handshakeSeconds, 3);
    EXPECT_EQ(options.limits.idleSeconds, 60);
    EXPECT_EQ(options.limits.maxConnections, 100);
    EXPECT_EQ(options.limits.maxPerAddress, 5);
    // Unlike a port, a timeout of 0 is refused. 99999999999 is numeric but larger than a 32-bit
    // integer holds, so it must be reported and not wrapped.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--handshake-timeout", "0"}, {"--idle-timeout", "-5"}, {"--max-connections", "many"},
             {"--max-connections-per-address"}, {"--idle-timeout", "99999999999"}}) {
        SCOPED_TRACE(bad.front());
        DevServer::LocalServerOptions other;
        EXPECT_NE(DevServer::DevServerCommand::Parse(bad, other, help), "");
    }
}

// The season's games stream at their pace unless the command line asks for them faster.
TEST(DevServerCommand, TheSeasonSpeedStreamsTheGamesThatManyTimesFaster) {
    bool help = false;
    DevServer::LocalServerOptions paced;
    EXPECT_EQ(DevServer::DevServerCommand::Parse({}, paced, help), "");
    EXPECT_EQ(paced.seasonClock.realPerPlay, 1.0);
    DevServer::LocalServerOptions fast;
    EXPECT_EQ(DevServer::DevServerCommand::Parse({"--season-speed", "20"}, fast, help), "");
    // The option is a speed and the clock holds its inverse, the real time per unit of play: 20
    // times faster gives 1 / 20 = 0.05.
    EXPECT_DOUBLE_EQ(fast.seasonClock.realPerPlay, 0.05);
    // The speed is a divisor, so 0 has no inverse, and an infinite speed would give a pace of 0;
    // both are refused like the text and the missing value.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--season-speed", "0"}, {"--season-speed", "-2"}, {"--season-speed", "x"}, {"--season-speed", "inf"}, {"--season-speed"}}) {
        // The option's name is the same in every case, so the trace shows the last element, which
        // is the value where there is one.
        SCOPED_TRACE(bad.back());
        DevServer::LocalServerOptions other;
        EXPECT_NE(DevServer::DevServerCommand::Parse(bad, other, help), "");
    }
}

}  // namespace

}  // namespace StoreTestLocal
