/*
 * Checks the platform facts the engine reports: language, platform kind, device id, opened URLs
 * and vibrations. Platform keeps these in static state, so tests call Reset to make it start
 * afresh, both in the fixture and midway when a value must be worked out again. The device id has
 * two sources, a hash of a machine id file or a random id stored in the persistent folder, and the
 * fixture puts that folder inside a temporary one.
 */
#include "engine/platform/Platform.h"

#include "engine/log/Debug.h"
#include "engine/platform/Paths.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

namespace PlatformTestLocal {

using Engine::Platform;
using Engine::RuntimePlatform;
using Engine::SystemLanguage;

namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        console_ = Engine::Debug::ConsoleEnabled();
        Engine::Debug::SetConsoleEnabled(false);
        Platform::Reset();
        // The fallback device id is written here, so without this line a test would leave its file
        // in the user's real data folder.
        Engine::Paths::SetPersistentDataPath((folder_.path() / "persistent").string());
    }
    void TearDown() override {
        Platform::Reset();
        // Undoes the persistent path set in SetUp, which Platform::Reset is not relied on to do.
        Engine::Paths::Reset();
        Engine::Debug::SetConsoleEnabled(console_);
    }

    // The file name takes the first four characters of the id, such as "machine-id-0123", so two
    // ids that start alike would overwrite each other. The line break at the end is not part of
    // the id.
    std::string WriteMachineId(const std::string& id) const {
        const auto path = folder_.path() / ("machine-id-" + id.substr(0, 4));
        std::ofstream(path) << id << "\n";
        return path.string();
    }

    // Capital letters fail, but an empty string passes, so callers check the length as well.
    static bool IsLowerHex(const std::string& text) {
        return text.find_first_not_of("0123456789abcdef") == std::string::npos;
    }

    TempFolder folder_;
    bool console_ = true;
};

}  // namespace

// The table covers names with and without region, encoding or modifier. Region matters for
// Chinese: "zh_CN" and "zh_TW" differ, and a bare "zh" gets the general value. "C", unknown and
// empty names give English.
TEST(PlatformLanguage, LocaleNamesMapToTheEnginesLanguages) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ko", SystemLanguage::Korean},
        {"en_US.UTF-8", SystemLanguage::English},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"pt_BR", SystemLanguage::Portuguese},
        {"hu_HU", SystemLanguage::Hugarian},
        {"de_DE@euro", SystemLanguage::German},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"xx_YY", SystemLanguage::English},
        {"", SystemLanguage::English},
    };
    for (const Case& c : cases) {
        // Names the locale in a failure message, since the cases share one expectation.
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Platform::LanguageFromLocale(c.locale), c.language);
    }
}

TEST_F(PlatformTest, SystemLanguageComesFromLang) {
    {
        ScopedEnv lang("LANG", "ko_KR.UTF-8");
        // Reset comes after the change to LANG, so a language worked out earlier cannot answer.
        Platform::Reset();
        EXPECT_EQ(Platform::systemLanguage(), SystemLanguage::Korean);
    }
    {
        ScopedEnv lang("LANG", std::nullopt);
        Platform::Reset();
        EXPECT_EQ(Platform::systemLanguage(), SystemLanguage::English);
    }
}

TEST_F(PlatformTest, EditorAndMobileFollowThePlatform) {
    struct Case {
        RuntimePlatform platform;
        bool editor;
        bool mobile;
    };
    const Case cases[] = {
        {RuntimePlatform::LinuxPlayer, false, false},  {RuntimePlatform::Android, false, true},
        {RuntimePlatform::IPhonePlayer, false, true},  {RuntimePlatform::WindowsEditor, true, false},
        {RuntimePlatform::OSXEditor, true, false},     {RuntimePlatform::LinuxEditor, true, false},
        {RuntimePlatform::WindowsPlayer, false, false},
    };
    // LinuxPlayer is the value after a Reset, so this must run before the loop sets others.
    EXPECT_EQ(Platform::platform(), RuntimePlatform::LinuxPlayer);
    // Editor and mobile are never both true, and the desktop players are neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::ToString(c.platform));
        Platform::SetPlatform(c.platform);
        EXPECT_EQ(Platform::isEditor(), c.editor);
        EXPECT_EQ(Platform::isMobilePlatform(), c.mobile);
    }
}

TEST_F(PlatformTest, DeviceIdIsAStableHashOfTheMachineId) {
    const std::string machineA = "0123456789abcdef0123456789abcdef";
    const std::string machineB = "fedcba9876543210fedcba9876543210";
    const std::string fileA = WriteMachineId(machineA);
    const std::string fileB = WriteMachineId(machineB);

    Platform::SetMachineIdFile(fileA);
    const std::string idA = Platform::deviceUniqueIdentifier();
    // Forgets the first result, so the equal id that follows comes from reading the same file
    // again and not from a kept value.
    Platform::Reset();
    Platform::SetMachineIdFile(fileA);
    EXPECT_EQ(Platform::deviceUniqueIdentifier(), idA);
    // No Reset here: naming another file must be enough to change the id.
    Platform::SetMachineIdFile(fileB);
    const std::string idB = Platform::deviceUniqueIdentifier();

    EXPECT_EQ(idA.size(), 40u);
    EXPECT_TRUE(IsLowerHex(idA));
    EXPECT_NE(idA, idB);
    // The raw machine id never shows through.
    EXPECT_EQ(idA.find(machineA.substr(0, 8)), std::string::npos);
    // When a machine id can be read, the fallback file must not be created.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "persistent" / "device_id"));
}

TEST_F(PlatformTest, WithoutAMachineIdARandomIdIsKeptInThePersistentFolder) {
    Platform::SetMachineIdFile((folder_.path() / "no-such-file").string());
    const std::string id = Platform::deviceUniqueIdentifier();
    // The random id has 32 digits against 40 for the hash, so the length shows which source was
    // used.
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(IsLowerHex(id));

    const auto stored = folder_.path() / "persistent" / "device_id";
    struct stat info{};
    // An assertion that stops the test, because the mode in info means nothing when stat fails.
    ASSERT_EQ(stat(stored.c_str(), &info), 0);
    // Only the owner may read or write the stored id.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // After the Reset the same id can only come back from the stored file, as a new random one
    // would differ.
    Platform::Reset();
    Platform::SetMachineIdFile((folder_.path() / "no-such-file").string());
    EXPECT_EQ(Platform::deviceUniqueIdentifier(), id);
}

TEST_F(PlatformTest, OpenUrlIsRecordedVerbatimAndVibrationsCounted) {
    // The shell syntax in these strings must come back unchanged, which shows that the text is
    // recorded without being escaped or cut.
    const std::vector<std::string> urls = {"https://store.test/app?id=1&x=$(reboot)", "market://details;rm -rf ~"};
    for (const auto& url : urls) Platform::OpenURL(url);
    Platform::Vibrate();
    Platform::Vibrate();
    // Compares the whole list, so the order of the calls is checked too.
    EXPECT_EQ(Platform::openedURLs(), urls);
    EXPECT_EQ(Platform::vibrationCount(), 2);
    Platform::Reset();
    EXPECT_TRUE(Platform::openedURLs().empty());
    EXPECT_EQ(Platform::vibrationCount(), 0);
}

}  // namespace PlatformTestLocal
