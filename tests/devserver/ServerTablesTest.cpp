#include "devserver/ServerTables.h"

#include "base/TableLoadError.h"
#include "devserver/LocalServer.h"
#include "engine/log/Debug.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace ServerTablesTestLocal {

// The server reads the design tables as the client does: a cell that is not what its column
// takes stops the server's start with the file, line and column, where it once read as 0.
namespace {

class ServerTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        const std::filesystem::path shipped = std::filesystem::path(VESK_SOURCE_DIR) / "data" / "bundles" / "tbl";
        std::filesystem::create_directories(tables());
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().extension() == ".csv") std::filesystem::copy_file(entry.path(), tables() / entry.path().filename());
    }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }

    std::filesystem::path tables() const { return folder.path() / "tbl"; }
    std::string Read(const std::string& table) const {
        std::ifstream in(tables() / (table + ".csv"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& table, const std::string& text) const {
        std::ofstream(tables() / (table + ".csv"), std::ios::binary | std::ios::trunc) << text;
    }
    // The cell at a line (from 1) and column (from 0) of the table replaced.
    void ReplaceCell(const std::string& table, int line, int column, const std::string& cell) const {
        std::istringstream in(Read(table));
        std::string out;
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            if (n == line) {
                std::vector<std::string> cells;
                std::stringstream split(text);
                for (std::string c; std::getline(split, c, ',');) cells.push_back(c);
                cells.at(static_cast<std::size_t>(column)) = cell;
                text.clear();
                for (std::size_t i = 0; i < cells.size(); ++i) text += (i ? "," : "") + cells[i];
            }
            out += text + "\n";
        }
        Write(table, out);
    }
    // The server's start with these tables: the error it refuses with, empty when it starts.
    std::string StartError() const {
        DevServer::LocalServerOptions options = DevServerTest::ServerOptions(folder.path() / "data");
        options.tables = tables();
        try {
            DevServer::LocalServer server(std::move(options));
        } catch (const TableLoadError& error) {
            return error.what();
        }
        return {};
    }

    DevServerTest::TempFolder folder{"server-tables"};
};

TEST_F(ServerTablesTest, ABadCellStopsTheStartNamingItsFileLineAndColumn) {
    struct Case {
        const char* table;
        int line;
        int column;
        const char* cell;
        const char* error;
    };
    const Case cases[] = {
        // A buff's finish-at-once price, a player's main position, a chapter's open value, a
        // stage's home team: the server's own tables and the campaign's.
        {"TeamBuff", 2, 19, "1O00", "TeamBuff.csv line 2 column 19: '1O00' is not an integer"},
        {"Player", 3, 9, "x", "Player.csv line 3 column 9: 'x' is not an integer"},
        {"CampaignChapter", 2, 5, "", "CampaignChapter.csv line 2 column 5: '' is not an integer"},
        {"CampaignStageSetting", 1, 1, "9101.5", "CampaignStageSetting.csv line 1 column 1: '9101.5' is not an integer"},
    };
    ASSERT_EQ(StartError(), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string shipped = Read(c.table);
        ReplaceCell(c.table, c.line, c.column, c.cell);
        const std::string error = StartError();
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_NE(error.find(tables().string()), std::string::npos) << error;
        Write(c.table, shipped);
    }
}

TEST_F(ServerTablesTest, AShortRowStopsTheStartNamingTheMissingColumn) {
    Write("TeamDeck", "1,1,1,1014001,0,0\n2,1,10,1014002\n");
    EXPECT_NE(StartError().find("TeamDeck.csv line 2: column 4 is missing"), std::string::npos);
}

// A file saved with a byte-order mark reads its first cell as the number it is.
TEST_F(ServerTablesTest, AByteOrderMarkIsSkipped) {
    Write("TeamDeck", "\xEF\xBB\xBF" + Read("TeamDeck"));
    const DevServer::ServerTables withMark(tables());
    const DevServer::ServerTables::Cost* first = withMark.FindDeck(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value, 0);
    ASSERT_NE(withMark.FindDeck(2), nullptr);
    EXPECT_EQ(withMark.FindDeck(2)->value, 5000);
}

}  // namespace

}  // namespace ServerTablesTestLocal
