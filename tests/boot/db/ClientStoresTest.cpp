/*
 * Exercises the client database manager with its one filled test slot, the lock table for database
 * packets, and the JSON file writer. The manager and the locks are process-wide state, so the
 * fixture empties both after each test, before the base fixture restores the persistent path.
 */
#include "base/db/DBLock.h"
#include "boot/db/ClientDBManager.h"
#include "boot/db/TestDB.h"
#include "boot/patch/JsonFileWriter.h"
#include "engine/platform/PlayerPrefs.h"

#include "tests/boot/PersistentFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace ClientStoresTestLocal {

namespace {

using Vesk::DB::DATABASE_KEY;
using Vesk::DB::DBLock;

class ClientStoresTest : public PersistentFolder {
protected:
    void TearDown() override {
        DBLock::UnlockAll();
        ClientDBManager::Inst().Clear(false);
        PersistentFolder::TearDown();
    }
    // Needs the TestDB slot to be filled, as the cast's result is dereferenced unchecked; the
    // first test asserts that before using it.
    static TestDB& store() { return *dynamic_cast<TestDB*>(ClientDBManager::Inst().GetDB(EClientDB::TestDB)); }
    // A file that can't be opened reads as empty text.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(ClientStoresTest, SaveClearLoadGivesZeroAndTheEmptySlotIsPassedOver) {
    auto& mgr = ClientDBManager::Inst();
    ASSERT_NE(mgr.GetDB(EClientDB::TestDB), nullptr);
    // A slot without a store, the end marker and a negative index all give null rather than
    // failing.
    EXPECT_EQ(mgr.GetDB(EClientDB::InGameMissionDB), nullptr);
    EXPECT_EQ(mgr.GetDB(EClientDB::total), nullptr);
    EXPECT_EQ(mgr.GetDB(static_cast<EClientDB>(-1)), nullptr);

    store().data.testValue_I.value = 12;
    store().data.testValue_F.value = 2.5f;
    mgr.Save(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TestDB_index"), 12);
    // Zeroed in memory only, so the 12 seen after the full Load can have come only from the saved
    // value.
    store().data.testValue_I.value = 0;
    mgr.Load(EClientDB::InGameMissionDB, false);  // the empty slot: nothing
    EXPECT_EQ(store().data.testValue_I.value, 0);
    mgr.Load(false);
    EXPECT_EQ(store().data.testValue_I.value, 12);
    EXPECT_FLOAT_EQ(store().data.testValue_F.value, 2.5f);

    mgr.Clear(EClientDB::TestDB, false);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("TestDB_index"));
    // With its key gone, loading puts zero in place of the old 12 and 2.5.
    mgr.Load(EClientDB::TestDB, false);
    EXPECT_EQ(store().data.testValue_I.value, 0);
    EXPECT_FLOAT_EQ(store().data.testValue_F.value, 0.0f);

    TestDBData other;
    other.testValue_I.Set("TestDB_index", 4);
    mgr.Apply(EClientDB::TestDB, &other, false);
    EXPECT_EQ(store().data.testValue_I.value, 4);
    // Applying to the empty slot must pass without harm, just as loading it does.
    mgr.Apply(EClientDB::InGameMissionDB, &other, false);
    mgr.OverLay(&other, false);

    BoolDB flag;
    flag.Set("k", true);
    StringDB text;
    text.Set("k", "v");
    EXPECT_TRUE(flag.value);
    EXPECT_EQ(text.value, "v");
}

TEST_F(ClientStoresTest, LocksKeepOrderAndTime) {
    // With nothing locked there is no disorder, even at a limit of zero seconds.
    EXPECT_FALSE(DBLock::IsDisorder(0.0f));
    Engine::LogCapture log;
    DBLock::LogLockedPacket();
    EXPECT_TRUE(log.Entries().empty());

    ASSERT_TRUE(DBLock::Lock(DATABASE_KEY::UPDATE_GAMERECORD));
    const auto locked = DBLock::lockedTime();
    // Locking a held key is refused and leaves the lock time as it was, so repeated attempts can't
    // make an old lock look fresh.
    EXPECT_FALSE(DBLock::Lock(DATABASE_KEY::UPDATE_GAMERECORD));
    EXPECT_EQ(DBLock::lockedTime(), locked);
    ASSERT_TRUE(DBLock::Lock(DATABASE_KEY::CREATE_GAMERECORD));
    // The same locks are judged by the limit given: their age is past 0 seconds but well within
    // 3600.
    EXPECT_TRUE(DBLock::IsDisorder(0.0f));
    EXPECT_FALSE(DBLock::IsDisorder(3600.0f));

    DBLock::LogLockedPacket();
    // Entries come in the order they were locked, not by number: 10002 was taken before 10001.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{" >> [10002].UPDATE_GAMERECORD", " >> [10001].CREATE_GAMERECORD"}));
    // Releasing a key that isn't held changes nothing; both locks remain.
    DBLock::Unlock(DATABASE_KEY::DBKEY_END);
    EXPECT_EQ(DBLock::dbKeyLock().size(), 2u);
    DBLock::Unlock(DATABASE_KEY::UPDATE_GAMERECORD);
    EXPECT_FALSE(DBLock::IsLock(DATABASE_KEY::UPDATE_GAMERECORD));
    EXPECT_TRUE(DBLock::IsLock(DATABASE_KEY::CREATE_GAMERECORD));
    const auto before = DBLock::lockedTime();
    DBLock::UnlockAll();
    EXPECT_TRUE(DBLock::dbKeyLock().empty());
    // UnlockAll empties the table but keeps the last lock time, so the check below shows that an
    // old time alone is no disorder.
    EXPECT_EQ(DBLock::lockedTime(), before);
    EXPECT_FALSE(DBLock::IsDisorder(0.0f));
}

TEST_F(ClientStoresTest, TheJsonWriterMakesFoldersAndReplacesTheFile) {
    const std::filesystem::path folder = root / "a" / "b";
    const nlohmann::json first{{"x", 1}}, second{{"y", "long text"}};
    // The longer text goes first: if the second write didn't truncate, the tail of these 18 bytes
    // would remain after the 8 of {"x":1} and its newline.
    ASSERT_TRUE(JsonFileWriter::Write(&second, folder.string(), "out.json"));
    ASSERT_TRUE(JsonFileWriter::Write(&first, folder.string(), "out.json"));
    EXPECT_EQ(Read(folder / "out.json"), "{\"x\":1}\n");
    const nlohmann::json* none = nullptr;
    // A null object counts as success and must not even create the folder.
    EXPECT_TRUE(JsonFileWriter::Write(none, (root / "never").string(), "out.json"));
    EXPECT_FALSE(std::filesystem::exists(root / "never"));
    { std::ofstream(root / "file") << "x"; }
    // A plain file stands where the folder should be, so the folder can't be made and the write
    // reports false.
    EXPECT_FALSE(JsonFileWriter::Write(&first, (root / "file").string(), "out.json"));
}

}  // namespace

}  // namespace ClientStoresTestLocal
