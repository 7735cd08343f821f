#include "tests/boot/patch/FtpResponder.h"
#include "tests/boot/patch/SecondPatchFixture.h"

#include "boot/patch/AssetBundle_FTP.h"
#include "engine/asset/BundleWebRequest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace FtpPatchTestLocal {

namespace {

class FtpPatchTest : public SecondPatchFixture {
protected:
    void SetUp() override {
        SecondPatchFixture::SetUp();
        settings.ftpAddress = ftp.address() + "/ftp";
    }

    // Lists the files (name, bytes) on the FTP server, each at <address>/ftp/AOS/<name>.
    void List(const std::vector<std::pair<std::string, std::string>>& files, bool listCrc = true) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [name, bytes] : files) {
            const std::string path = "/ftp/AOS/" + name;
            ftp.Put(path, bytes);
            list.push_back({{"url", ftp.address() + path},
                            {"name", name},
                            {"bytes", bytes.size()},
                            {"crc", listCrc ? Engine::BundleWebRequest::Crc32(bytes) : 0u}});
        }
        ftp.Put("/ftp//AOS/PatchList.json", list.dump());
    }
    std::filesystem::path Copied(const std::string& name) const { return root / "persistent" / (name + ".abf"); }

    FtpResponder ftp{"drav3", "qbmfx"};
};

TEST_F(FtpPatchTest, AFileOfOneBufferTakesAFrameForTheDataAndOneForItsEnd) {
    const std::string bytes = Bytes("whole", AssetBundle_FTP::BufferBytes);
    List({{"tbl", bytes}});
    TestPatchOwner owner;
    AssetDownloader loader(owner, settings, true);
    loader.Excute(PatchState::None, PatchPhase::None);
    EXPECT_EQ(owner.completed, 0);
    Engine::Application::RunFrame();
    EXPECT_EQ(owner.completed, 0);
    Engine::Application::RunFrame();
    EXPECT_EQ(owner.completed, 1);
    EXPECT_EQ(ReadFile(Copied("tbl")), bytes);
    EXPECT_FALSE(std::filesystem::exists(Copied("tbl").string() + ".part"));
    auto& protocol = dynamic_cast<AssetBundle_FTP&>(*loader.downloadProtocol);
    EXPECT_TRUE(protocol.Verify("tbl.abf"));
    EXPECT_FALSE(protocol.Verify_CRC("tbl.abf"));

    // A second run reads the list again and copies nothing: the index is past the end.
    loader.Excute(PatchState::None, PatchPhase::None);
    EXPECT_EQ(owner.completed, 2);
    EXPECT_EQ(ftp.retrieved(), (std::vector<std::string>{"ftp//AOS/PatchList.json", "ftp/AOS/tbl",
                                                         "ftp//AOS/PatchList.json"}));
}

TEST_F(FtpPatchTest, AFailedCopyIsLoggedAndRemovedAndTheNextEntryGoesOn) {
    List({{"bad", Bytes("bad", 300)}, {"gone", Bytes("gone", 30)}, {"good", Bytes("good", 20000)}});
    ftp.Put("/ftp/AOS/bad", "other bytes than listed");
    ftp.Remove("/ftp/AOS/gone");
    TestPatchOwner owner;
    AssetDownloader loader(owner, settings, true);
    Engine::LogCapture log;
    loader.Excute(PatchState::None, PatchPhase::None);
    ASSERT_TRUE(Engine::Application::RunUntil([&] { return owner.completed == 1; }, 1000));
    EXPECT_FALSE(std::filesystem::exists(Copied("bad")));
    EXPECT_FALSE(std::filesystem::exists(Copied("bad").string() + ".part"));
    EXPECT_EQ(ReadFile(Copied("good")), Bytes("good", 20000));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[AssetBundle_FTP] bad.abf not copied : CRC mismatch"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[AssetBundle_FTP] gone.abf not copied"));
    EXPECT_FALSE(std::filesystem::exists(Copied("gone").string() + ".part"));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("qbmfx"), std::string::npos);
}

TEST_F(FtpPatchTest, MissingFilesWrongAccountsAndOtherAddressesCompleteWithoutCopies) {
    List({{"tbl", Bytes("tbl", 10)}});
    struct Case {
        const char* name;
        std::function<void(PatchServerSettings&)> change;
        const char* logged;
    };
    const Case cases[] = {
        {"an empty list", [this](PatchServerSettings&) { ftp.Put("/ftp//AOS/PatchList.json", "[]"); }, nullptr},
        {"no FTP address", [](PatchServerSettings& s) { s.ftpAddress.clear(); }, "no FTP address is set"},
        {"an HTTP address", [](PatchServerSettings& s) { s.ftpAddress = "http://127.0.0.1:1/ftp"; },
         "not an FTP address"},
        {"a wrong password", [](PatchServerSettings& s) { s.ftpPassword = "wrong"; }, "PatchList.json not fetched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatchServerSettings changed = settings;
        c.change(changed);
        TestPatchOwner owner;
        AssetDownloader loader(owner, changed, true);
        Engine::LogCapture log;
        loader.Excute(PatchState::None, PatchPhase::None);
        EXPECT_EQ(owner.completed, 1);
        EXPECT_FALSE(std::filesystem::exists(Copied("tbl")));
        if (c.logged) {
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.logged));
        }
        for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("wrong"), std::string::npos);
    }
    // A listed address that is no FTP location is passed over with an error.
    ftp.Put("/ftp//AOS/PatchList.json", R"([{"url":"http://127.0.0.1:1/tbl","name":"tbl"}])");
    TestPatchOwner owner;
    AssetDownloader loader(owner, settings, true);
    Engine::LogCapture log;
    loader.Excute(PatchState::None, PatchPhase::None);
    ASSERT_TRUE(Engine::Application::RunUntil([&] { return owner.completed == 1; }, 100));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "tbl.abf not copied : not an FTP address"));
    EXPECT_FALSE(std::filesystem::exists(Copied("tbl")));
}

}  // namespace

}  // namespace FtpPatchTestLocal
