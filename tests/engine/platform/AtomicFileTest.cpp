#include "engine/platform/AtomicFile.h"

#include "engine/log/Debug.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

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
    // What a killed writer leaves is only its temporary file; the next write still replaces.
    ASSERT_TRUE(Engine::AtomicFile::Write(file, Version('z')));
    const auto read = Engine::AtomicFile::Read(file);
    EXPECT_EQ(read.bytes, Version('z'));
    Engine::Debug::SetConsoleEnabled(true);
}

TEST(AtomicFile, AppendAddsToTheOldBytesAndStartsAMissingFile) {
    TempFolder folder;
    const auto log = folder.path() / "GameLog.txt";
    ASSERT_TRUE(Engine::AtomicFile::Append(log, "one\n"));
    ASSERT_TRUE(Engine::AtomicFile::Append(log, "two\n"));
    EXPECT_EQ(Engine::AtomicFile::Read(log).bytes, "one\ntwo\n");
}
