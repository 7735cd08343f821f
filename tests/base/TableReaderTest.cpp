#include "base/TableReader.h"

#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace TableReaderTestLocal {

namespace {

// Puts a text asset where the reader finds "TBL/<file>": the asset loader's cache.
void ProvideTable(const std::string& file, std::string_view text) {
    AssetLoader::resc().AddResc("TBL/" + file, std::make_shared<Engine::TextAsset>(file, text));
}

struct ReadResult {
    std::vector<std::vector<std::string>> rows;
    std::optional<int> version;  // set when the version line was read
    std::string error;           // the load error, if one ended the read
};

// Reads like a table whose first `intColumns` of `columns` cells are integers and the rest texts.
ReadResult ReadAsTable(std::string_view text, bool readVersion, size_t intColumns, size_t columns) {
    ProvideTable("Case", text);
    ReadResult result;
    TableReader reader;
    EXPECT_TRUE(reader.Open("TBL", "Case"));
    try {
        int version = 0;
        if (readVersion && reader.ReadVersion(version)) result.version = version;
        while (auto row = reader.NextRow()) {
            std::vector<std::string> cells;
            for (size_t col = 0; col < columns; ++col) {
                cells.push_back(col < intColumns ? std::to_string(row->Int(col)) : row->Text(col));
            }
            result.rows.push_back(std::move(cells));
        }
    } catch (const TableLoadError& e) {
        result.error = e.what();
    }
    reader.Close();
    return result;
}

class TableReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
    }
    void TearDown() override { AssetLoader::Destroy(); }
};

TEST_F(TableReaderTest, ReadsTheEdgeCasesOfTheFileFormat) {
    using Rows = std::vector<std::vector<std::string>>;
    struct Case {
        const char* what;
        std::string text;
        bool readVersion;
        size_t intColumns;
        size_t columns;
        Rows rows;
        std::optional<int> version;
        const char* error;  // a fragment of the load error, or null
    };
    const Case cases[] = {
        {"empty file", "", false, 1, 1, {}, std::nullopt, nullptr},
        {"LF", "1,a\n2,b", false, 1, 2, {{"1", "a"}, {"2", "b"}}, std::nullopt, nullptr},
        {"trailing line break", "1,a\n2,b\n", false, 1, 2, {{"1", "a"}, {"2", "b"}}, std::nullopt, nullptr},
        {"CR LF", "1,a\r\n2,b\r\n", false, 1, 2, {{"1", "a"}, {"2", "b"}}, std::nullopt, nullptr},
        {"CR alone", "1,a\r2,b", false, 1, 2, {{"1", "a"}, {"2", "b"}}, std::nullopt, nullptr},
        {"empty line ends the table", "1,a\n\n2,b", false, 1, 2, {{"1", "a"}}, std::nullopt, nullptr},
        {"empty CR LF line ends it too", "1,a\r\n\r\n2,b", false, 1, 2, {{"1", "a"}}, std::nullopt, nullptr},
        {"blank line is a row of one cell", "  \n1", false, 0, 1, {{"  "}, {"1"}}, std::nullopt, nullptr},
        {"empty middle cell as text", "1,,3", false, 1, 3, {{"1", "", "3"}}, std::nullopt, nullptr},
        {"empty middle cell as number", "1,,3", false, 3, 3, {}, std::nullopt, "column 1: '' is not an integer"},
        {"comma at the end", "1,", false, 1, 2, {{"1", ""}}, std::nullopt, nullptr},
        {"blank around a number", " 7 , 7", false, 1, 2, {{"7", " 7"}}, std::nullopt, nullptr},
        {"blank inside a number", "1 2", false, 1, 1, {}, std::nullopt, "'1 2' is not an integer"},
        {"too few cells", "1,a\n2", false, 1, 2, {{"1", "a"}}, std::nullopt, "Case line 2: column 1 is missing"},
        {"extra cells ignored", "1,a,x,y", false, 1, 2, {{"1", "a"}}, std::nullopt, nullptr},
        {"byte-order mark", "\xEF\xBB\xBF" "1,a", false, 1, 2, {{"1", "a"}}, std::nullopt, nullptr},
        {"version line", "Ver.3\n1,a", true, 1, 2, {{"1", "a"}}, 3, nullptr},
        {"version after a byte-order mark", "\xEF\xBB\xBFVer.20191206\r\n5,b", true, 1, 2, {{"5", "b"}}, 20191206,
         nullptr},
        {"version line not asked for", "Ver.3\n1,a", false, 1, 2, {}, std::nullopt, "'Ver.3' is not an integer"},
        {"small v is no version line", "ver.3,x\n1,a", true, 0, 2, {{"ver.3", "x"}, {"1", "a"}}, std::nullopt, nullptr},
        {"no version line: first row read again", "4,d", true, 1, 2, {{"4", "d"}}, std::nullopt, nullptr},
        {"version without a number", "Ver.x\n1,a", true, 1, 2, {}, std::nullopt, "the version line \"Ver.x\" has no number"},
        // Lines longer than the reader's eight-byte steps, with breaks and commas at every offset.
        {"long lines, CR LF", "12345678,abcdefghij,9\r\n23456789,klmnopqrst,8\r\n", false, 1, 3,
         {{"12345678", "abcdefghij", "9"}, {"23456789", "klmnopqrst", "8"}}, std::nullopt, nullptr},
        {"long line, CR alone", "1234567,abcdefgh\r7654321,hgfedcba", false, 1, 2,
         {{"1234567", "abcdefgh"}, {"7654321", "hgfedcba"}}, std::nullopt, nullptr},
        {"commas packed in one step", "1,,,,,,,,,,,,,,,,x", false, 1, 17,
         {{"1", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "x"}}, std::nullopt, nullptr},
        {"empty long line ends the table", "12345678,abcdefgh\n\n87654321,x", false, 1, 2, {{"12345678", "abcdefgh"}},
         std::nullopt, nullptr},
        {"line break at the eighth byte", "1234567\n2345678\n", false, 1, 1, {{"1234567"}, {"2345678"}}, std::nullopt,
         nullptr},
        {"line break at the sixteenth byte", "12345678901234,\n1,23456789012345678", false, 0, 2,
         {{"12345678901234", ""}, {"1", "23456789012345678"}}, std::nullopt, nullptr},
        {"minus after a comma", "1,-2,-3.5e1,text-with-dashes", false, 2, 4, {{"1", "-2", "-3.5e1", "text-with-dashes"}},
         std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AssetLoader::UnLoadResc();
        const ReadResult result = ReadAsTable(c.text, c.readVersion, c.intColumns, c.columns);
        EXPECT_EQ(result.rows, c.rows);
        EXPECT_EQ(result.version, c.version);
        if (c.error) {
            EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        } else {
            EXPECT_EQ(result.error, "");
        }
    }
}

// The rows of a text split the plain way, one byte at a time: what the reader must give for
// any text, whatever the offsets of its commas and breaks in the reader's 64-byte windows.
std::vector<std::vector<std::string>> SplitPlainly(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = pos;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        const std::string_view line = text.substr(pos, end - pos);
        if (line.empty()) break;
        std::vector<std::string> cells(1);
        for (const char c : line) {
            if (c == ',') {
                cells.emplace_back();
            } else {
                cells.back() += c;
            }
        }
        rows.push_back(std::move(cells));
        pos = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++pos;
    }
    return rows;
}

TEST_F(TableReaderTest, SplitsLikeAPlainPassAtEveryOffset) {
    std::mt19937 random(20261228);
    // Commas and breaks dense enough to fall on every window edge; rows up to three windows wide
    // and a hundred cells, past the reader's first slots.
    const std::string alphabet = "0123456789abc.- ,,,,\r\n\n\xC3\xA9";
    std::vector<std::string> texts = {
        std::string(63, 'a') + "\r\n" + std::string(64, 'b') + "\n" + std::string(65, 'c'),
        std::string(62, 'a') + "\r\n" + std::string(200, ',') + "\r\nz",
        std::string(64, 'x'),
        std::string(64, ',') + "\n1",
        "\xEF\xBB\xBF" + std::string(61, 'a') + ",",
    };
    for (int i = 0; i < 400; ++i) {
        std::string text;
        const size_t length = random() % 300;
        for (size_t b = 0; b < length; ++b) text += alphabet[random() % alphabet.size()];
        texts.push_back(std::move(text));
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        TableReader reader;
        ASSERT_TRUE(reader.Open(TextReader(text), ""));
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> cells;
        while (reader.ReadLine(cells)) rows.push_back(cells);
        EXPECT_EQ(rows, SplitPlainly(text));
    }
}

// The number cells as a table holds them, read through the row's shortcuts (the numbers packed
// while the line was split, near the text's start too) as int, byte, int64, float and double, against
// std::from_chars on the same text.
TEST_F(TableReaderTest, NumberCellsReadAsFromCharsReadsThem) {
    std::mt19937_64 random(20261228);
    std::vector<std::string> cells = {"0", "00", "007", "-0", "+0", "+12", "-12", "2147483647", "2147483648",
                                      "-2147483648", "-2147483649", "0002147483647", "4294967296",
                                      "99999999999999999999", "12345678901234567890", "1e5", "1.5e3", "2E-3",
                                      "0.5", "-0.5", "+0.25", ".5", "5.", "0.1", "0.3", "3.4028235e38",
                                      "1e39", "1e-50", "0.000000000000000000001", "123456789.123456789",
                                      "16777217", "16777216.5", "9007199254740993", "9007199254740992.", "900719925474099.3",
                                      "9223372036854775807", "-9223372036854775808", "9223372036854775808",
                                      "123456789012345678", "1234567890123456789", "0.1234567890123456", "1.", "..", "-", "", " 7",
                                      "7 ", "0x10", "inf", "nan"};
    for (int i = 0; i < 3000; ++i) {
        const int length = 1 + static_cast<int>(random() % 20);
        std::string digits;
        for (int d = 0; d < length; ++d) digits += static_cast<char>('0' + random() % 10);
        std::string cell = random() % 4 == 0 ? (random() % 2 ? "-" : "+") + digits : digits;
        if (random() % 2) {
            const size_t point = random() % (cell.size() + 1);
            if (point == 0 || (cell[point - 1] != '-' && cell[point - 1] != '+')) cell.insert(point, ".");
        }
        if (random() % 8 == 0) cell += "e" + std::to_string(static_cast<int>(random() % 20) - 10);
        cells.push_back(std::move(cell));
    }
    // Rows of a few cells, so each length falls near the text's start, end and window edges.
    std::vector<std::vector<std::string>> rows;
    for (size_t at = 0; at < cells.size();) {
        std::vector<std::string> row;
        for (size_t n = 1 + at % 7; n > 0 && at < cells.size(); --n) row.push_back(cells[at++]);
        if (row.size() == 1 && row[0].empty()) row.push_back("1");  // an empty line would end the rows
        rows.push_back(std::move(row));
    }
    std::string text;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) text += (c ? "," : "") + rows[r][c];
        text += r % 3 ? "\n" : "\r\n";
    }

    // The reader allows one sign and blanks around the number, which from_chars does not.
    const auto body = [](std::string_view cell, bool& negative) {
        while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
        while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
        negative = !cell.empty() && cell.front() == '-';
        if (!cell.empty() && (cell.front() == '-' || cell.front() == '+')) cell.remove_prefix(1);
        return cell;
    };
    TableReader reader;
    ASSERT_TRUE(reader.Open(TextReader(text), ""));
    size_t r = 0;
    while (auto row = reader.NextRow()) {
        ASSERT_LT(r, rows.size());
        ASSERT_EQ(row->size(), rows[r].size());
        for (size_t c = 0; c < row->size(); ++c) {
            const std::string& cell = rows[r][c];
            SCOPED_TRACE(cell);
            bool negative = false;
            const std::string_view digits = body(cell, negative);
            const bool signOk = digits.empty() || (digits.front() != '-' && digits.front() != '+');

            std::int64_t wide = 0;
            const auto [intEnd, intError] = std::from_chars(digits.data(), digits.data() + digits.size(), wide);
            std::optional<int> wantInt;
            if (signOk && intError == std::errc() && intEnd == digits.data() + digits.size()) {
                const std::int64_t value = negative ? -wide : wide;
                if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                    wantInt = static_cast<int>(value);
                }
            }
            std::optional<int> gotInt;
            try {
                gotInt = row->Int(c);
            } catch (const TableLoadError&) {
            }
            EXPECT_EQ(gotInt, wantInt);
            std::optional<int> gotByte;
            try {
                gotByte = row->Byte(c);
            } catch (const TableLoadError&) {
            }
            EXPECT_EQ(gotByte, wantInt && *wantInt >= 0 && *wantInt <= 255 ? wantInt : std::nullopt);
            std::optional<std::int64_t> wantInt64;
            if (signOk && intError == std::errc() && intEnd == digits.data() + digits.size()) {
                wantInt64 = negative ? -wide : wide;
            } else if (signOk && negative && digits == "9223372036854775808") {
                wantInt64 = std::numeric_limits<std::int64_t>::min();
            }
            std::optional<std::int64_t> gotInt64;
            try {
                gotInt64 = row->Int64(c);
            } catch (const TableLoadError&) {
            }
            EXPECT_EQ(gotInt64, wantInt64);

            float real = 0.0f;
            const auto [realEnd, realError] = std::from_chars(digits.data(), digits.data() + digits.size(), real);
            std::optional<float> wantFloat;
            if (signOk && realError == std::errc() && realEnd == digits.data() + digits.size() &&
                digits.find_first_of("xXnNiI") == std::string_view::npos) {
                wantFloat = negative ? -real : real;
            }
            std::optional<float> gotFloat;
            try {
                gotFloat = row->Float(c);
            } catch (const TableLoadError&) {
            }
            // Out of range: from_chars refuses; the reader refuses too large and gives zero for too small.
            if (realError == std::errc::result_out_of_range && gotFloat) {
                EXPECT_EQ(*gotFloat, 0.0f);
            } else {
                EXPECT_EQ(gotFloat, wantFloat);
            }

            double realDouble = 0.0;
            const auto [doubleEnd, doubleError] =
                std::from_chars(digits.data(), digits.data() + digits.size(), realDouble);
            std::optional<double> wantDouble;
            if (signOk && doubleError == std::errc() && doubleEnd == digits.data() + digits.size() &&
                digits.find_first_of("xXnNiI") == std::string_view::npos) {
                wantDouble = negative ? -realDouble : realDouble;
            }
            std::optional<double> gotDouble;
            try {
                gotDouble = row->Double(c);
            } catch (const TableLoadError&) {
            }
            if (doubleError == std::errc::result_out_of_range && gotDouble) {
                EXPECT_EQ(*gotDouble, 0.0);
            } else {
                EXPECT_EQ(gotDouble, wantDouble);
            }
        }
        ++r;
    }
    EXPECT_EQ(r, rows.size());
}

// Every bit of a float, in text.
std::string RealText(float value) {
    std::ostringstream out;
    out << std::setprecision(9) << value;
    return out.str();
}

// A row's integer and real reads, and their load errors in full, for cells the row reads as one
// word (a line follows) and cells at the very end of the text, where it may not read past them.
TEST_F(TableReaderTest, RowReadsGiveTheSameValuesAndErrorsWhereverTheCellLies) {
    struct Case {
        std::string row;
        size_t col;
        bool real;         // read as a float, otherwise as an int
        std::string want;  // the value as text, or the whole load error
    };
    const Case cases[] = {
        {"1,2,3", 2, false, "3"},
        {"1,2,9999", 2, false, "9999"},
        {"1,2,12345678", 2, false, "12345678"},
        {"1,2,2147483647", 2, false, "2147483647"},
        {"1,2, 7 ", 2, false, "7"},
        {"1,2,-12", 2, false, "-12"},
        {"1,2,x1", 2, false, "[TBL] Cells line 1 column 2: 'x1' is not an integer"},
        {"1,2,1x", 2, false, "[TBL] Cells line 1 column 2: '1x' is not an integer"},
        {"1,2,1234567x", 2, false, "[TBL] Cells line 1 column 2: '1234567x' is not an integer"},
        {"1,2,2147483648", 2, false, "[TBL] Cells line 1 column 2: '2147483648' is not an integer"},
        {"1,2,", 2, false, "[TBL] Cells line 1 column 2: '' is not an integer"},
        {"1,2,3", 3, false, "[TBL] Cells line 1: column 3 is missing: the row has 3 cells"},
        {"1,0.5", 1, true, "0.5"},
        {"1,0.123456", 1, true, "0.123456"},
        {"1,1234567.", 1, true, "1234567"},
        {"1,.25", 1, true, "0.25"},
        {"1,16777217", 1, true, "16777216"},
        {"1,0.000123456", 1, true, "0.000123456"},
        {"1,-2.5e1", 1, true, "-25"},
        {"1,0.5.5", 1, true, "[TBL] Cells line 1 column 1: '0.5.5' is not a number"},
        {"1,.", 1, true, "[TBL] Cells line 1 column 1: '.' is not a number"},
        {"1,", 1, true, "[TBL] Cells line 1 column 1: '' is not a number"},
        {"1", 1, true, "[TBL] Cells line 1: column 1 is missing: the row has 1 cells"},
    };
    const auto read = [](const std::string& text, const Case& c) {
        ProvideTable("Cells", text);
        TableReader reader;
        EXPECT_TRUE(reader.Open("TBL", "Cells"));
        auto row = reader.NextRow();
        if (!row) return std::string("no row");
        try {
            return c.real ? RealText(row->Float(c.col)) : std::to_string(row->Int(c.col));
        } catch (const TableLoadError& e) {
            return std::string(e.what());
        }
    };
    for (const Case& c : cases) {
        const std::string want = c.real && !c.want.starts_with("[TBL]") ? RealText(std::stof(c.want)) : c.want;
        for (const bool last : {false, true}) {
            SCOPED_TRACE(c.row + (last ? " at the end of the text" : " with a line after it"));
            AssetLoader::UnLoadResc();
            EXPECT_EQ(read(last ? c.row : c.row + "\r\n2,2,2,2,2,2,2,2,2,2", c), want);
        }
    }
}

TEST_F(TableReaderTest, MissingFileLogsTheOpenError) {
    Engine::LogCapture log;
    TableReader reader;
    EXPECT_FALSE(reader.Open("TBL", "Absent"));
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Table open falied! >> file : TBL/Absent"});
    std::vector<std::string> cells{"stale"};
    EXPECT_FALSE(reader.ReadLine(cells));
    EXPECT_TRUE(cells.empty());
}

TEST_F(TableReaderTest, CloseReleasesTheTextAndMayBeRepeated) {
    ProvideTable("Closing", "1,a\n2,b");
    TableReader reader;
    ASSERT_TRUE(reader.Open("TBL", "Closing"));
    std::vector<std::string> cells;
    ASSERT_TRUE(reader.ReadLine(cells));
    reader.Close();
    reader.Close();
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.ReadLine(cells));
}

TEST_F(TableReaderTest, AdoptedReaderLooksForTheKeyInItsFirstLine) {
    const std::string text = "header,KEY\n1,a";
    TableReader withKey;
    EXPECT_TRUE(withKey.Open(TextReader(text), "KEY"));
    std::string line;
    ASSERT_TRUE(withKey.ReadLine(line));
    EXPECT_EQ(line, "1,a");

    TableReader withoutKey;
    EXPECT_FALSE(withoutKey.Open(TextReader(text), "ABSENT"));
    TableReader nothingGiven;
    EXPECT_FALSE(nothingGiven.Open(std::nullopt, ""));
    TableReader emptyKey;
    EXPECT_TRUE(emptyKey.Open(TextReader(text), ""));
}

TEST_F(TableReaderTest, AReaderGivenNewTextAfterAFileNamesNeitherTheFileNorItsLines) {
    ProvideTable("First", "1,a\n2,b\n3,c");
    TableReader reader;
    ASSERT_TRUE(reader.Open("TBL", "First"));
    while (reader.NextRow()) {
    }
    const std::string text = "x";
    ASSERT_TRUE(reader.Open(TextReader(text), ""));
    std::string error;
    try {
        if (auto row = reader.NextRow()) row->Int(0);
    } catch (const TableLoadError& e) {
        error = e.what();
    }
    EXPECT_EQ(reader.lineNumber(), 1);
    EXPECT_EQ(error.find("First"), std::string::npos) << error;
    EXPECT_NE(error.find("line 1 "), std::string::npos) << error;
}

}  // namespace

}  // namespace TableReaderTestLocal
