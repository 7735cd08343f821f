#include "engine/platform/AtomicFile.h"

#include "engine/log/Debug.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

namespace AtomicFileTestLocal {

namespace {

// Each version is one letter repeated, so a torn file shows as a short file or two letters.
constexpr size_t VersionSize = 4u << 20;
std::string Version(char letter) { return std::string(VersionSize, letter); }

void ExpectWhole(const std::filesystem::path& file) {
    const auto read = Engine::AtomicFile::Read(file);
    ASSERT_EQ(read.status, Engine::AtomicFile::ReadStatus::Ok);
    ASSERT_EQ(read.bytes.size(), VersionSize);
    EXPECT_EQ(read.bytes.find_first_not_of(read.bytes.front()), std::string::npos) << "torn";
}

// A child process that writes version after version, telling the parent each time it starts one.
pid_t StartWriter(const std::filesystem::path& file, int& started) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        for (char letter = 'b';; letter = letter == 'z' ? 'b' : static_cast<char>(letter + 1)) {
            if (::write(pipeEnds[1], &letter, 1) != 1) ::_exit(1);
            Engine::AtomicFile::Write(file, Version(letter));
        }
    }
    ::close(pipeEnds[1]);
    started = pipeEnds[0];
    return child;
}

}  // namespace

TEST(AtomicFile, AWriterKilledMidWriteLeavesTheOldOrTheNewFileWhole) {
    Engine::Debug::SetConsoleEnabled(false);
    TempFolder folder;
    const auto file = folder.path() / "prefs.json";
    ASSERT_TRUE(Engine::AtomicFile::Write(file, Version('a')));
    // The kill lands in the first, second, ... write of each round: in its bytes, its flush or
    // its rename, wherever that write has got to.
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        int started = -1;
        const pid_t writer = StartWriter(file, started);
        ASSERT_GT(writer, 0);
        char letter = 0;
        for (int i = 0; i < round; ++i) ASSERT_EQ(::read(started, &letter, 1), 1);
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ::close(started);
        ExpectWhole(file);
    }
    // What a killed writer leaves is only its temporary file; the next write replaces the file
    // and takes the temporaries of the dead writers away.
    ASSERT_TRUE(Engine::AtomicFile::Write(file, Version('z')));
    const auto read = Engine::AtomicFile::Read(file);
    EXPECT_EQ(read.bytes, Version('z'));
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) left.insert(entry.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"prefs.json"}));
    Engine::Debug::SetConsoleEnabled(true);
}

// A temporary is stale once the process that made it is gone; one of a live writer (another
// process, or another thread of this one) is its business, and another file's are left to it.
TEST(AtomicFile, TheNextWriteOrReadRemovesOnlyTheStaleTemporariesOfItsFile) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const std::string live = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool kept;
    };
    const Case cases[] = {
        {"prefs.json.tmp." + dead + ".Ab12Cd", false},
        {"prefs.json.tmp.Xy34Zw", false},  // made before temporaries named their writer
        {"prefs.json.tmp." + live + ".Ab12Cd", true},
        {"other.json.tmp." + dead + ".Ab12Cd", true},
        {"prefs.json.tmpfile", true},
        {"prefs.json.bad", true},
    };
    for (const bool byWrite : {true, false}) {
        SCOPED_TRACE(byWrite ? "write" : "read");
        TempFolder folder;
        const auto file = folder.path() / "prefs.json";
        for (const Case& c : cases) ASSERT_TRUE(Engine::AtomicFile::Write(folder.path() / c.name, "x"));
        if (byWrite) {
            ASSERT_TRUE(Engine::AtomicFile::Write(file, "new"));
        } else {
            EXPECT_EQ(Engine::AtomicFile::Read(file).status, Engine::AtomicFile::ReadStatus::Missing);
        }
        for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(folder.path() / c.name), c.kept) << c.name;
    }
}

TEST(AtomicFile, AppendAddsToTheOldBytesAndStartsAMissingFile) {
    TempFolder folder;
    const auto log = folder.path() / "GameLog.txt";
    ASSERT_TRUE(Engine::AtomicFile::Append(log, "one\n"));
    ASSERT_TRUE(Engine::AtomicFile::Append(log, "two\n"));
    EXPECT_EQ(Engine::AtomicFile::Read(log).bytes, "one\ntwo\n");
}

}  // namespace AtomicFileTestLocal
