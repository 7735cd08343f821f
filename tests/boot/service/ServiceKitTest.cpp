/*
 * Checks the service kits over the in-process device, above all how the account identifier is
 * created, stored and recovered. Asking for the UID does the work: it finds the identifier in the
 * preference store, the account file or a file set aside earlier, and makes a new one when none is
 * usable. The first group of tests starts from an empty store, while the second writes files to
 * disk first and then imitates a start by reloading the store and making the kits anew. No log
 * line may contain the identifier.
 */
#include "base/settings/GameSetting.h"
#include "boot/service/ServiceKit.h"
#include "tests/boot/sdk/SdkFixture.h"

#include "engine/math/Random.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace SdkTest {
namespace {

using Engine::PlayerPrefs;

using ServiceKits = SdkFixture;

// Empty text passes as well, so callers check the length separately.
bool IsUpperHex(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

// What the store file holds after a save, key by key.
std::string StoredFile() {
    // Writes pending changes out first, so that the text read back matches what is in memory.
    PlayerPrefs::Save();
    std::ifstream file(PlayerPrefs::FilePath());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(ServiceKits, AFreshStoreGetsTheIdentifierAndLosesEverythingElse) {
    ServiceKit::Init();
    // Both extra keys are written before the first ask, because creating an identifier clears the
    // store; a setting made earlier in that run is lost with the rest.
    PlayerPrefs::SetInt("Ingame_Speed_3X", 1);  // a setting written earlier in the first run
    PlayerPrefs::SetString("other", "x");
    Engine::LogCapture log;
    const std::string uid = ServiceKit::getAuth().UID();
    EXPECT_EQ(uid.size(), 32u);
    EXPECT_TRUE(IsUpperHex(uid)) << uid;
    EXPECT_EQ(PlayerPrefs::GetInt("isAuthorized"), 1);
    const int did = PlayerPrefs::GetInt("DID");
    EXPECT_GE(did, 100000);
    // The upper bound is exclusive: the largest number that can be drawn is 999998.
    EXPECT_LT(did, 999999);
    EXPECT_EQ(PlayerPrefs::GetString("UID"), uid);
    EXPECT_FALSE(PlayerPrefs::HasKey("Ingame_Speed_3X"));
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));
    const nlohmann::json stored = nlohmann::json::parse(StoredFile());
    // Exactly three keys remain in the file: the mark, the device number and the identifier.
    EXPECT_EQ(stored.size(), 3u) << stored.dump();

    // Later calls, and a new set of kits, answer the same and change nothing.
    ServiceKit::Init();
    EXPECT_EQ(ServiceKit::UID(), uid);
    EXPECT_EQ(PlayerPrefs::GetInt("DID"), did);
    // The identifier is the account's credential.
    for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find(uid), std::string::npos) << e.message;
}

TEST_F(ServiceKits, ANewIdentifierOutlivesAClientThatDiesBeforeItsQuit) {
    ServiceKit::Init();
    const std::string uid = ServiceKit::getAuth().UID();
    // Reload discards whatever is only in memory, so the identifier can be found afterwards only
    // if UID itself saved it.
    PlayerPrefs::Reload();  // the restart of a killed client: nothing was saved at a quit
    EXPECT_EQ(PlayerPrefs::GetString("UID"), uid);
    EXPECT_EQ(ServiceKit::getAuth().UID(), uid);
}

TEST_F(ServiceKits, AMarkWithoutIdentifierGivesEmptyText) {
    ServiceKit::Init();
    // The mark says an identifier was already issued. With none to be found, UID returns empty
    // text, makes no replacement and leaves the other keys alone.
    PlayerPrefs::SetInt("isAuthorized", 1);
    PlayerPrefs::SetString("keep", "y");
    EXPECT_EQ(ServiceKit::getAuth().UID(), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("UID"));
    EXPECT_EQ(PlayerPrefs::GetString("keep"), "y");
}

TEST_F(ServiceKits, IdentifiersAndDeviceNumbersVary) {
    const std::string a = service::AuthKit::NewIdentifier();
    EXPECT_NE(a, service::AuthKit::NewIdentifier());
    // The number is random, so the range is tried fifty times instead of once.
    for (int i = 0; i < 50; ++i) {
        const int n = service::AuthKit::NewDeviceNumber();
        EXPECT_TRUE(n >= 100000 && n < 999999) << n;
    }
}

TEST_F(ServiceKits, TheDeviceNumberLeavesTheEngineStreamAlone) {
    Engine::Random::InitState(5);
    const float first = Engine::Random::value();
    // The stream is seeded again before the identifier and number are made. If either drew from
    // the engine's generator, the value read afterwards would differ from the first one.
    Engine::Random::InitState(5);
    ServiceKit::Init();
    ServiceKit::getAuth().UID();
    EXPECT_EQ(Engine::Random::value(), first);
}

TEST_F(ServiceKits, EnvironmentOverTheDevice) {
    ServiceKit::Init();
    service::IEnvironment& env = ServiceKit::getEnv();
    struct VersionCase {
        const char* version;
        const char* shortVersion;
    };
    // The short form drops the dots, so 1.2.10 becomes 1210; text without dots, or empty text,
    // comes back as it is.
    for (const VersionCase& c : {VersionCase{"1.2.10", "1210"}, VersionCase{"7", "7"}, VersionCase{"", ""}}) {
        Engine::Platform::SetVersion(c.version);
        EXPECT_EQ(env.VersionName(), c.version);
        EXPECT_EQ(env.VersionNameShort(), c.shortVersion);
    }
    struct PlatformCase {
        Engine::RuntimePlatform platform;
        int market;
    };
    // Only Android and iPhone have a market of their own; the other two platforms tried here share
    // 9.
    for (const PlatformCase& c : {PlatformCase{Engine::RuntimePlatform::Android, 1},
                                  PlatformCase{Engine::RuntimePlatform::IPhonePlayer, 2},
                                  PlatformCase{Engine::RuntimePlatform::LinuxPlayer, 9},
                                  PlatformCase{Engine::RuntimePlatform::WindowsEditor, 9}}) {
        Engine::Platform::SetPlatform(c.platform);
        EXPECT_EQ(static_cast<int>(env.MarketCode()), c.market);
    }
    struct LanguageCase {
        Engine::SystemLanguage language;
        int code;
    };
    for (const LanguageCase& c : {LanguageCase{Engine::SystemLanguage::Korean, 23},
                                  LanguageCase{Engine::SystemLanguage::English, 10},
                                  LanguageCase{Engine::SystemLanguage::Unknown, 42}}) {
        Engine::Platform::SetSystemLanguage(c.language);
        EXPECT_EQ(env.LanguageCode(), c.code);
    }
    Engine::Platform::SetDeviceName("phone-7");
    EXPECT_EQ(env.DeviceName(), "phone-7");
    Engine::Platform::SetDeviceUniqueIdentifier("dev-1");
    // This is the device's own identifier text, not the random number that the preference store
    // keeps under the key "DID".
    EXPECT_EQ(ServiceKit::DID(), "dev-1");
}

TEST_F(ServiceKits, InitReplacesEveryKitAndAReadBeforeInitSaysSo) {
    // Takes one kit away to reproduce a read before Init; only the logged error is checked, and
    // the returned reference is not used.
    ServiceKit::Inst().authImpl.reset();
    Engine::LogCapture log;
    ServiceKit::getAuth();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ServiceKit: getAuth read before ServiceKit::Init"));
    ServiceKit::Init();
    const service::ILogin* login = &ServiceKit::getLogin();
    ServiceKit::Init();
    EXPECT_NE(&ServiceKit::getLogin(), login);
    EXPECT_NE(dynamic_cast<service::PushKit*>(&ServiceKit::getPush()), nullptr);
}

TEST_F(ServiceKits, PlatformIdsComeFromAFreshUserRecord) {
    ServiceKit::Init();
    service::IAuth& auth = ServiceKit::getAuth();
    // Read once before the SDK has a user. The same kit then gives the new id, so the empty answer
    // was not kept.
    EXPECT_EQ(auth.GooglePlayID(), "");
    InProcessSdk::SetAnswer(KsSDK::PluginClass, "javaGetUser",
                            std::string(R"({"googlePlayID":"gp","appleID":"ap","facebookID":"fb"})"));
    EXPECT_EQ(auth.GooglePlayID(), "gp");
    EXPECT_EQ(auth.AppleID(), "ap");
    EXPECT_EQ(auth.FacebookID(), "fb");
}

TEST_F(ServiceKits, PushConsentIsKeptAndPassedOn) {
    ServiceKit::Init();
    ServiceKit::getPush().AgreePush(true);
    ServiceKit::getPush().AgreeNightPush(false);
    ServiceKit::getPush().SendLocalPush(30, "come back");
    // Consent goes to two places: the game's settings, checked here, and the plugin, checked by
    // the calls below.
    EXPECT_TRUE(GameSetting::GetSetting_Bool(SettingType::PushNotify));
    EXPECT_FALSE(GameSetting::GetSetting_Bool(SettingType::PushNight));
    Lines methods;
    // The first argument is enough to tell the calls apart: the consent given, or 30 for the local
    // push.
    for (const JavaCall& c : PluginCalls()) methods.push_back(c.method + "(" + Engine::JavaValueText(c.args.at(0)) + ")");
    EXPECT_EQ(methods, (Lines{"javaAgreePushNotification(True)", "javaAgreeNightPushNotification(False)",
                              "javaSendLocalPushNotification(30)"}));
}

}  // namespace
}  // namespace SdkTest

namespace SdkTest {
namespace {

namespace fs = std::filesystem;

// Has the form of a real identifier, 32 upper-case hexadecimal characters, so recovery accepts it
// and a search for it in files and logs is exact.
constexpr const char* Kept = "0123456789ABCDEF0123456789ABCDEF";

// A device on disk before a start: its preference file, its account file, and what an earlier
// run set aside; then the start itself, which reads them afresh.
class DamagedDevice : public SdkFixture {
protected:
    fs::path File(const std::string& name) const { return folder_.path() / name; }
    static void Write(const fs::path& path, const std::string& text) {
        // Binary mode and the string's own length keep every byte as given, including the zero
        // byte in the garbage case.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The store's own text for an installation holding the identifier and two settings.
    std::string StoreText() {
        // Builds the text through the store itself, so the damaged variants are cut from its real
        // format and not from a copy written by hand.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("isAuthorized", 1);
        PlayerPrefs::SetInt("DID", 123456);
        PlayerPrefs::SetString("UID", Kept);
        PlayerPrefs::SetInt("Language", 1);
        PlayerPrefs::SetFloat("Volume_BGM", 0.5f);
        EXPECT_TRUE(PlayerPrefs::Save());
        std::string text = Read(PlayerPrefs::FilePath());
        // Takes the file away again and reloads, so that only the returned text is left and the
        // caller decides what lies on disk.
        fs::remove(PlayerPrefs::FilePath());
        PlayerPrefs::Reload();
        return text;
    }
    std::string Start() {
        // Reload has to come first: the store would otherwise answer from memory and never look at
        // the files the test has written.
        PlayerPrefs::Reload();
        ServiceKit::Init();
        return ServiceKit::getAuth().UID();
    }
};

TEST_F(DamagedDevice, ADamagedPreferenceFileNeverTakesTheAccountWhileItIsWholeSomewhere) {
    const std::string store = StoreText();
    // The account file's format: the identifier and the device number in one flat object, without
    // the typed entries that the store uses.
    const std::string account = std::string(R"({"UID":")") + Kept + R"(","DID":123456})";
    // Where the identifier's entry ends in the store's text, and a place inside it.
    const size_t afterUid = store.find('}', store.find(Kept)) + 1;
    // Ten characters in, so the torn store ends with "0123456789" and the rest of the identifier
    // is nowhere on the device.
    const size_t insideUid = store.find(Kept) + 10;
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        bool kept;  // else a new identifier, since none is whole anywhere
    };
    // The identifier must survive wherever one whole copy is left: in a torn store, beside an
    // entry of unknown kind, in the account file, or in a file set aside by an earlier run. In the
    // last two cases no copy is whole, since a prefix or text like "0123-not-an-id" is not
    // accepted, and a new identifier is made.
    const Case cases[] = {
        {"an older installation's store torn after the identifier", {{"prefs.json", store.substr(0, afterUid)}}, true},
        {"an older installation's store with an entry of no known kind",
         {{"prefs.json", std::string(R"({"UID":{"string":")") + Kept + R"("},"x":{"double":1}})"}}, true},
        {"a store of garbage beside the account file", {{"prefs.json", std::string("\0\xff garbage", 10)}, {"account.json", account}}, true},
        {"a store that lost every key beside the account file", {{"prefs.json", "{}"}, {"account.json", account}}, true},
        {"an earlier run set the store aside and died before asking",
         {{"prefs.json.bad", store.substr(0, afterUid)}, {"prefs.json.bad.1", "{\"UID\":"}}, true},
        {"a damaged account file beside a sound store", {{"prefs.json", store}, {"account.json", "{\"UID\":\"01"}}, true},
        {"a store torn inside the identifier", {{"prefs.json", store.substr(0, insideUid)}}, false},
        {"an identifier damaged into other characters",
         {{"prefs.json", R"({"UID":{"string":"0123-not-an-id"},"x":{"double":1}})"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the folder of everything the previous case left, including its account file and
        // files set aside, any of which could supply an identifier.
        for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
        for (const auto& [name, text] : c.files) Write(File(name), text);
        Engine::LogCapture log;
        // The single ask both recovers the identifier and repairs the device; the checks below
        // look at what it left behind.
        const std::string uid = Start();
        if (c.kept) {
            EXPECT_EQ(uid, Kept);
        } else {
            EXPECT_NE(uid, Kept);
            EXPECT_TRUE(service::AccountFile::IsIdentifier(uid)) << uid;
        }
        // Both places hold it now, and a restart answers the same.
        const service::AccountFile::ReadResult file = service::AccountFile::Read();
        ASSERT_EQ(file.status, service::AccountFile::Status::Ok) << file.why;
        EXPECT_EQ(file.account.uid, uid);
        struct stat info{};
        ASSERT_EQ(stat(service::AccountFile::Path().c_str(), &info), 0);
        // The account file is readable and writable by its owner only, because the identifier in
        // it gives access to the account.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(PlayerPrefs::GetInt("isAuthorized"), 1);
        EXPECT_EQ(PlayerPrefs::GetString("UID"), uid);
        EXPECT_EQ(Start(), uid);
        // What the device held is still there, damaged or not: set aside, never overwritten.
        std::set<std::string> held;
        // Collects contents rather than names, since a damaged file is kept under another name.
        for (const auto& entry : fs::directory_iterator(folder_.path())) held.insert(Read(entry.path()));
        for (const auto& [name, text] : c.files) {
            // The sound store and the empty one may be rewritten in place, so only the other files
            // must still exist byte for byte.
            if (text != store && text != "{}") {
                EXPECT_TRUE(held.count(text)) << name;
            }
        }
        for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find(Kept), std::string::npos) << e.message;
    }
}

TEST_F(DamagedDevice, AnInstallationFromBeforeTheAccountFileGetsItAtItsFirstAsk) {
    // StoreText removes its own file before returning, and it runs before Write opens the path, so
    // the file written here is the one that stays. No account file exists yet, which makes this
    // the state of an older installation.
    Write(File("prefs.json"), StoreText());
    EXPECT_EQ(Start(), Kept);
    EXPECT_EQ(service::AccountFile::Read().account.uid, Kept);
    EXPECT_EQ(service::AccountFile::Read().account.did, 123456);
    // The rest of the store is left as it was.
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 1);
    // Finding the identifier must not clear the store, unlike the creation of a new one, so the
    // settings are still there.
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume_BGM"), 0.5f);
}

}  // namespace
}  // namespace SdkTest
