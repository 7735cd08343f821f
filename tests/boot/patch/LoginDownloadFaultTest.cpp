#include "base/settings/Config.h"
#include "boot/login/ConfigFiles.h"
#include "boot/patch/ABPatch.h"
#include "boot/patch/PatchJson.h"
#include "boot/scenes/LoginScene.h"
#include "boot/service/ServiceKit.h"
#include "core/app/Utility.h"
#include "core/assets/ABConfig.h"
#include "core/assets/ABUtil.h"
#include "engine/asset/Md5.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Paths.h"
#include "tests/engine/platform/HttpResponder.h"
#include "ui/message/MessageBoxUI.h"
#include "ui/toolkit/UILabel.h"

#include "tests/core/AppShellFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace LoginDownloadFaultTestLocal {

namespace {

using namespace std::chrono_literals;

// The login against a careless bundle server of the test's own: a configuration and a patch
// list of two bundles, b0 served whole and b1 answered as the case says, only once b0 is in.
// The device already holds an older b1, named in its patch list.
class LoginDownloadFaultTest : public AppShellTest {
protected:
    void SetUp() override {
        AppShellTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("vesk-fault-" + std::to_string(::getpid()) + "-" +
                                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        previousPersistent_ = Engine::Paths::persistentDataPath();
        Engine::Paths::SetPersistentDataPath((folder_ / "persistent").string());
        std::filesystem::create_directories(Device());
        previousServer_ = Config::svrName;
        Config::svrName = server.address() + "/zorb";

        LoginSceneServices services;
        services.serviceKitInit = [] { ServiceKit::Init(); };
        services.accountId = [] { return std::string("0123456789ABCDEF0123456789ABCDEF"); };
        services.pushLog = [](const std::string&) {};
        services.globalRecv = [](Net::PROTOCOL_TYPE, Net::PacketRead&) {};
        services.transferStall = clock.Limit(30s);
        LoginScene::RegisterScene(std::move(services));

        ServiceKit::Init();
        server.Put(Path(ConfigFiles::CommonUri()), R"({"service":0,"maintance":false,"patchMode":true})");
        server.Put(Path(AB::ABPatch::RemotePatchListUri()), PatchJson{{{Entry("b0", b0), Entry("b1", b1)}}}.ToJson());
        server.Put(BundlePath("b0"), b0);
    }
    void TearDown() override {
        AppShellTest::TearDown();
        Config::svrName = previousServer_;
        Config::commonConfig.reset();
        Engine::Paths::SetPersistentDataPath(previousPersistent_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The device before the first download: an older b1, named in its list.
    void ResetDevice() const {
        std::filesystem::remove(Device() / "b0");
        Write(Device() / "b1", oldB1);
        Write(Device() / "patch.json", PatchJson{{{Entry("b1", oldB1)}}}.ToJson());
    }
    static PatchData Entry(const std::string& name, const std::string& bytes) {
        return {"bundles", name, Engine::Md5::Hex(bytes), "h2", static_cast<std::int32_t>(bytes.size())};
    }
    std::string Path(const std::string& uri) const { return uri.substr(server.address().size()); }
    std::string BundlePath(const std::string& name) const {
        return Path(AB::ABPatch::RemoteFolder()) + "/bundles/" + name + std::string(AB::ABConfig::extName);
    }
    std::filesystem::path Device() const { return folder_ / "persistent" / "AssetBundles"; }
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Each entry of the device's list and whether its file holds the listed digest.
    std::vector<std::string> DeviceList() const {
        std::vector<std::string> out;
        const auto list = AB::ABUtil::LoadJson(Device() / "patch.json");
        if (!list || !list->GetList()) return {"<no list>"};
        for (const PatchData& e : *list->GetList())
            out.push_back(e.bundleName + (Engine::Md5::Hex(Read(Device() / e.bundleName)) == e.hash1 ? " sound" : " damaged"));
        return out;
    }
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> out;
        for (const auto& file : std::filesystem::directory_iterator(Device()))
            if (file.path().extension() == ".part") out.push_back(file.path().filename().string());
        return out;
    }

    static bool BoxOpen() { return MessageBoxUI::main && MessageBoxUI::main->isActive(); }
    static std::string BoxText() { return BoxOpen() ? MessageBoxUI::main->txtMessage->text() : std::string("<no box>"); }
    static bool Until(const std::function<bool()>& done) { return Engine::Application::RunUntil(done, 3000000); }

    HttpResponder server;
    TestClock clock;
    const std::string b0 = std::string(4001, '0');
    const std::string b1 = std::string(6007, '1');
    const std::string oldB1 = "the old b1";

private:
    std::filesystem::path folder_;
    std::string previousPersistent_;
    std::string previousServer_;
};

TEST_F(LoginDownloadFaultTest, ACutOrStalledBundleEndsInTheErrorBoxAndTheNextLoginFetchesOnlyWhatWasNotVerified) {
    struct Case {
        const char* what;
        HttpResponder::Answer answer;
        std::string message;
    };
    const Case cases[] = {
        {"cut", HttpResponder::Cut(b1), "[b1] transfer closed with 3004 bytes remaining to read"},
        {"stalled", HttpResponder::Stalled(b1), "[b1] no data from the server for 30 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpResponder::Answer gated = c.answer;
        gated.gated = true;
        server.Put(BundlePath("b1"), gated);
        ResetDevice();

        AppScene::Load(SceneType::LoginScene, true);
        Engine::Application::RunFrames(1);
        ASSERT_TRUE(Until(BoxOpen));
        ASSERT_EQ(BoxText().find("[state:"), std::string::npos) << BoxText();
        MessageBoxUI::main->OnOk();  // the size box

        // b0 is verified and listed before b1's answer goes out.
        ASSERT_TRUE(Until([&] { return DeviceList().size() == 2; }));
        EXPECT_EQ(DeviceList(), (std::vector<std::string>{"b1 sound", "b0 sound"}));
        const int before = server.delivered(BundlePath("b1"));
        server.Open(BundlePath("b1"));
        if (c.answer.stall) {
            ASSERT_TRUE(Until([&] { return server.delivered(BundlePath("b1")) > before; }));
            // Half of it came and nothing more: frames pass without an end until the limit does.
            Engine::Application::RunFrames(200);
            EXPECT_FALSE(BoxOpen());
            clock.Advance(30s);
        }
        ASSERT_TRUE(Until(BoxOpen));
        EXPECT_EQ(BoxText(), "[state:PATCH_DOWNLOAD]\n" + c.message);

        // What was verified stays, the older b1 is untouched, and nothing half-written is left.
        EXPECT_EQ(Read(Device() / "b0"), b0);
        EXPECT_EQ(Read(Device() / "b1"), oldB1);
        EXPECT_EQ(DeviceList(), (std::vector<std::string>{"b1 sound", "b0 sound"}));
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        EXPECT_EQ(Engine::GameObject::Find(AB::ABConfig::goPatchName), nullptr);

        // Its OK starts the login again, which asks for b1 alone.
        MessageBoxUI::main->OnOk();
        ASSERT_TRUE(Until(BoxOpen));
        EXPECT_EQ(BoxText(), Text::Format(Manage::Utility::GetString(999009), AB::ABUtil::GetPatchSize(6007)));
        MessageBoxUI::Close(true);
    }
}

}  // namespace

}  // namespace LoginDownloadFaultTestLocal
