#include "devserver/ServerTables.h"
#include "devserver/SiteTable.h"
#include "engine/log/Debug.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace ServerFilesTestLocal {

// The local server's own files with fields of the wrong kind: each is refused with a logged
// line where it stands, never thrown out of the server's start.
namespace {

class ServerFilesTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }

    DevServerTest::TempFolder folder{"server-files"};
};

TEST_F(ServerFilesTest, PatchListEntriesWithFieldsOfTheWrongKindAreSkipped) {
    std::filesystem::create_directories(folder.path() / "bundles");
    std::ofstream(folder.path() / "bundles" / "ok.g") << "bundle";
    std::ofstream(folder.path() / "patch.json")
        << R"({"patchData":[{"dir":"bundles","bundleName":"ok"},{"dir":7,"bundleName":"ok"},)"
           R"({"dir":"bundles","bundleName":["ok"]},{"dir":"bundles","bundleName":"ok","phase":"late"},)"
           R"({"dir":"bundles","bundleName":"ok","phase":1e300},"text",null]})";
    DevServer::SiteSource source;
    source.files = std::filesystem::path(VESK_SOURCE_DIR) / "data" / "server";
    source.content = folder.path();
    source.versionShort = "100";
    source.httpPort = 1;
    Engine::LogCapture log;
    const auto table = DevServer::SiteTable::Build(source);
    ASSERT_TRUE(table);
    // Four entries with no plain dir and name (the two of the wrong kind among them), and two
    // phases that are no phase number in the second list.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 6u);
    EXPECT_NE(table->Find("/zorb/100/Other/bundles/ok.g"), nullptr);
    const DevServer::SiteEntry* second = table->Find(DevServer::SiteTable::SecondPatchFolder(source) + "/PatchList.json");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(nlohmann::json::parse(second->body).size(), 1u);
}

TEST_F(ServerFilesTest, ACatalogueNumberNoIntHoldsIsLoggedAndNotConverted) {
    const std::string product = R"({"group":1,"type":1,"seq":1,"itemID":1,"itemCount":1,"buyMethod":0,"buyAmount":1,)"
                                R"("saleAmount":1,"buyMaxCount":1,"saleSeconds":0,"uid":)";
    for (const std::string& uid : {std::string("1e300"), std::string("4294967296"), std::string("-3000000000")}) {
        SCOPED_TRACE(uid);
        const auto file = folder.path() / "catalogue.json";
        std::ofstream(file) << R"({"products":[)" + product + uid + "}]}";
        Engine::LogCapture log;
        const DevServer::ServerTables tables(folder.path() / "no-tables", file);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "catalogue " + file.string()));
        EXPECT_TRUE(tables.products().empty());
    }
}

}  // namespace

}  // namespace ServerFilesTestLocal
