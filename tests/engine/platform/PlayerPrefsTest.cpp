/*
 * Checks a key-value store that keeps typed values in prefs.json, working against real files in a
 * fresh temporary folder for each test. The store is reached through static calls, so its state
 * outlives a single test, and the fixture points it at the folder before each test and detaches it
 * afterwards. The tests follow one path: set values, Save, then Reload, which stands for a restart
 * because it forgets what is in memory and goes back to the file. Others write the file by hand to
 * see how unreadable content is set aside, and what strings can still be recovered from it.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/log/Debug.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace PlayerPrefsTestLocal {

using Engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The console switch is global, so its earlier value is remembered here and put back in
        // TearDown.
        console_ = Engine::Debug::ConsoleEnabled();
        Engine::Debug::SetConsoleEnabled(false);
        // TempFolder leaves its path empty when the folder can't be created. A fatal failure in
        // SetUp makes GoogleTest skip the test body, so no test runs against an unintended folder;
        // TearDown still runs.
        ASSERT_FALSE(folder_.path().empty());
        PlayerPrefs::SetFolder(folder_.path());
    }
    void TearDown() override {
        // Reload has to come before SetFolder. Changing the folder saves pending changes, so
        // values a test left unsaved are dropped first and are not written out during the switch.
        PlayerPrefs::Reload();
        PlayerPrefs::SetFolder({});
        Engine::Debug::SetConsoleEnabled(console_);
    }

    fs::path File(const std::string& name = "prefs.json") const { return folder_.path() / name; }

    std::set<std::string> FolderEntries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.path())) names.insert(entry.path().filename().string());
        return names;
    }

    static std::string ReadText(const fs::path& path) {
        // Binary mode keeps the bytes exactly as stored, because callers compare whole file
        // contents.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void WriteText(const fs::path& path, const std::string& text) const {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // file before the next call reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    // GoogleTest builds a new fixture object for each test, so every test gets its own folder. It
    // is removed when the fixture is destroyed, which is after TearDown has detached the store.
    TempFolder folder_;
    bool console_ = true;
};

}  // namespace

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestart) {
    PlayerPrefs::SetInt("FirstStart", 0);
    PlayerPrefs::SetFloat("Volume_BGM", 0.35f);
    PlayerPrefs::SetString("UID", "계정-42 \"quoted\"");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Set after the Save and never saved, so the Reload below must lose it.
    PlayerPrefs::SetInt("Unsaved", 1);

    PlayerPrefs::Reload();
    // The fallback 9 differs from the stored 0, so a lost key can't pass for a saved zero.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstStart", 9), 0);
    // Compared exactly, not within a tolerance: the stored text must carry enough digits to give
    // back the same float.
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume_BGM"), 0.35f);
    EXPECT_EQ(PlayerPrefs::GetString("UID"), "계정-42 \"quoted\"");
    EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));
}

TEST_F(PlayerPrefsTest, KindsStayApartBeforeAndAfterARestart) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "7");
    // Run once on the values in memory and once on those read back, so both must obey the same
    // rule: a getter of another kind returns its fallback and converts nothing. The string "7",
    // for example, reads as -1 through GetInt.
    auto check = [] {
        EXPECT_EQ(PlayerPrefs::GetInt("i", -1), 5);
        EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetString("i", "none"), "none");
        EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("f", -1.0f), 2.5f);
        EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("s", "none"), "7");
        EXPECT_TRUE(PlayerPrefs::HasKey("i") && PlayerPrefs::HasKey("f") && PlayerPrefs::HasKey("s"));
    };
    check();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    check();

    // Setting another kind replaces the value and its kind.
    PlayerPrefs::SetFloat("i", 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("i"), 1.0f);
}

TEST_F(PlayerPrefsTest, UnusualValuesRoundTrip) {
    // The explicit length counts two raw bytes, a space and three letters. The bytes 0xFF and 0xFE
    // can't occur in UTF-8, so the string can't go into JSON text unchanged.
    const std::string notUtf8("\xff\xfe raw", 6);
    // JSON has no number literal for NaN or infinity, so these two need a form of their own in the
    // file.
    PlayerPrefs::SetFloat("nan", NAN);
    PlayerPrefs::SetFloat("inf", -INFINITY);
    // Below the smallest normal float (about 1.18e-38), so this is a subnormal that a careless
    // conversion would flush to zero.
    PlayerPrefs::SetFloat("tiny", 1e-40f);
    PlayerPrefs::SetInt("min", INT32_MIN);
    PlayerPrefs::SetString("bytes", notUtf8);
    PlayerPrefs::SetString("", "empty key");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    // NaN compares unequal to itself, so equality can't be used here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -INFINITY);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 1e-40f);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT32_MIN);
    EXPECT_EQ(PlayerPrefs::GetString("bytes"), notUtf8);
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
}

TEST_F(PlayerPrefsTest, DeletionsAreSavedToo) {
    PlayerPrefs::SetInt("keep", 1);
    PlayerPrefs::SetInt("drop", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("drop");
    // Deleting a key that was never set must neither fail nor disturb the others.
    PlayerPrefs::DeleteKey("never there");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_TRUE(PlayerPrefs::HasKey("keep"));
    EXPECT_FALSE(PlayerPrefs::HasKey("drop"));

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
}

TEST_F(PlayerPrefsTest, FileIsOwnerOnlyAndNoTemporaryIsLeft) {
    PlayerPrefs::SetString("UID", "secret");
    ASSERT_TRUE(PlayerPrefs::Save());
    struct stat info{};
    ASSERT_EQ(stat(File().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Listing the whole folder, rather than testing for one name, catches a leftover under
    // whatever name.
    EXPECT_EQ(FolderEntries(), std::set<std::string>{"prefs.json"});

    // A rewrite replaces a file someone loosened.
    chmod(File().c_str(), 0644);
    PlayerPrefs::SetString("UID", "secret2");
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_EQ(stat(File().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PlayerPrefsTest, NothingIsWrittenWithoutAChange) {
    // Reading an absent key returns the fallback without storing it, so Save has nothing to write
    // and still reports success.
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 3), 3);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(PlayerPrefsTest, UnusableFileIsKeptAsideAndTheStoreStartsEmpty) {
    PlayerPrefs::SetInt("Language", 0);
    PlayerPrefs::SetString("UID", "abc");
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string saved = ReadText(File());

    struct Case {
        const char* what;
        std::string content;
    };
    // Each content must be refused as a whole, whether it isn't valid JSON or is valid JSON of the
    // wrong shape. The out-of-range integer is 2^32, which would turn into 0 if it were cut to 32
    // bits.
    const Case cases[] = {
        {"torn write", saved.substr(0, saved.size() / 2)},
        {"empty file", ""},
        {"top level is a list", "[1, 2]"},
        {"entry of no known kind", R"({"a": {"double": 1.5}})"},
        {"int kind holding text", R"({"a": {"int": "7"}})"},
        {"int out of range", R"({"a": {"int": 4294967296}})"},
        {"bare value", R"({"a": 3})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the copy from the previous case. With that name taken, the next bad file would go
        // to a numbered name and the checks below would look at the old one.
        fs::remove(File("prefs.json.bad"));
        WriteText(File(), c.content);
        // A new capture for each case, so an error logged for an earlier case can't satisfy the
        // check.
        Engine::LogCapture capture;
        PlayerPrefs::Reload();

        EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
        EXPECT_EQ(PlayerPrefs::GetString("UID", "none"), "none");
        EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "prefs.json.bad"));
        // The bad file is moved, not copied: its old name is free again and its bytes are
        // unchanged under the new one.
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(ReadText(File("prefs.json.bad")), c.content);
    }

    // The store works again and the bad copy stays.
    PlayerPrefs::SetInt("Language", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 1);
    EXPECT_TRUE(fs::exists(File("prefs.json.bad")));
}

TEST_F(PlayerPrefsTest, ASecondBadFileDoesNotReplaceTheFirst) {
    WriteText(File(), "{\"first\":");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    // The name prefs.json.bad is already taken by the first file, so this one must end up under
    // prefs.json.bad.1.
    WriteText(File(), "{\"second\":");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_EQ(ReadText(File("prefs.json.bad")), "{\"first\":");
    EXPECT_EQ(ReadText(File("prefs.json.bad.1")), "{\"second\":");
}

TEST_F(PlayerPrefsTest, SwitchingFolderSavesPendingChangesFirst) {
    TempFolder other;
    PlayerPrefs::SetInt("pending", 4);
    // No Save comes before this call, so the value can only be found again below if the switch
    // itself wrote it to the old folder.
    PlayerPrefs::SetFolder(other.path());
    EXPECT_FALSE(PlayerPrefs::HasKey("pending"));
    PlayerPrefs::SetFolder(folder_.path());
    EXPECT_EQ(PlayerPrefs::GetInt("pending"), 4);
}

TEST_F(PlayerPrefsTest, WholeEntriesOfASetAsideFileCanBeSalvaged) {
    PlayerPrefs::SetString("a", "first");
    PlayerPrefs::SetString("b", "second");
    PlayerPrefs::SetInt("c", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string saved = ReadText(File());
    // Finds the stored text "first", then the brace closing that entry. Adding 1 keeps the brace,
    // so the cut leaves entry "a" whole and loses everything after it.
    const size_t afterA = saved.find('}', saved.find("first")) + 1;

    struct Case {
        const char* what;
        std::string content;
        // The strings expected back for each key; an empty list means nothing could be recovered.
        std::vector<std::string> a, b, c;
    };
    const Case cases[] = {
        {"torn after the first entry", saved.substr(0, afterA), {"first"}, {}, {}},
        {"torn inside the first entry", saved.substr(0, saved.find("first") + 2), {}, {}, {}},
        {"refused for another entry", R"({"a": {"string": "x"}, "b": {"double": 1}, "c": {"string": "y"}})", {"x"}, {}, {"y"}},
        {"not an object", R"([{"string": "x"}])", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Salvaging reads all set-aside files, so copies from the previous case would add their
        // strings to this one's lists.
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        WriteText(File(), c.content);
        PlayerPrefs::Reload();
        // Salvage doesn't bring entries back into the store: "a" stays absent even where its
        // string can be recovered.
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(PlayerPrefs::SalvageStrings("a"), c.a);
        EXPECT_EQ(PlayerPrefs::SalvageStrings("b"), c.b);
        // Only strings are salvaged as strings.
        EXPECT_EQ(PlayerPrefs::SalvageStrings("c"), c.c);
    }

    // Every set-aside file is read, the most recently written first; other files are not.
    for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
    WriteText(File("prefs.json.bad"), R"({"a": {"string": "older"}})");
    WriteText(File("prefs.json.bad.tmp"), R"({"a": {"string": "not set aside"}})");
    // Moves the older file an hour into the past, so the order doesn't depend on how finely the
    // file system records times. The numbered file written next is then clearly the newer one.
    fs::last_write_time(File("prefs.json.bad"), fs::last_write_time(File("prefs.json.bad")) - std::chrono::hours(1));
    WriteText(File("prefs.json.bad.1"), R"({"a": {"string": "newer"}})");
    EXPECT_EQ(PlayerPrefs::SalvageStrings("a"), (std::vector<std::string>{"newer", "older"}));
}

}  // namespace PlayerPrefsTestLocal
