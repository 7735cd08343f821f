// The texts the shipped content and the client ask for, checked against the shipped string
// tables: every id a table column, a screen template or the code names has a text in both
// languages, takes the arguments its place gives it, and an id that two places show is one text
// the list of shared texts names. The ids come from the content and the sources as they stand;
// the list of what each place needs is written under the build folder (census/text-ids.txt).

#include "base/TableReader.h"
#include "engine/log/Debug.h"
#include "tables/texts/StringList.h"
#include "tests/content/TextUses.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Census::TextUse;
using Lang = GameSetting::LANGUAGE;

// Every input path hangs off this compile-time folder, so the tests find the content whatever
// directory they are started from.
const fs::path Root(VESK_SOURCE_DIR);

// A file that cannot be opened gives an empty string and no error, so a caller has to notice the
// emptiness itself. The bytes are read in binary mode and stay as they are on disk.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every row of a design table of the content, read as the client reads tables.
template <class OnRow>
void ForEachRow(const fs::path& file, OnRow&& onRow) {
    const std::string text = ReadFile(file);
    TableReader reader;
    // ASSERT_TRUE leaves only this function: the test is marked failed, but the caller goes on as
    // if the table had no rows.
    ASSERT_TRUE(reader.Open(TextReader(text), "")) << file;
    while (auto row = reader.NextRow()) onRow(*row);
}

// The downloaded "String" table and the built-in "AppStringTBL", each read by the client's list.
class ShippedTexts {
public:
    // The loading sits in a static void function because gtest's ASSERT macros cannot return from
    // a constructor. A failure in the first table does not keep the second from being read.
    ShippedTexts() {
        Load(downloaded_, Root / "data/bundles/tbl/String.csv");
        Load(builtIn_, Root / "data/resources/AppStringTBL.csv");
    }
    // The text a lookup in the language finds: the downloaded one, else the built-in one.
    std::string_view Text(int id, Lang language) const {
        // The fallback is decided for each language alone: an id with a downloaded Korean text and
        // an empty Chinese one gives the downloaded Korean and the built-in Chinese.
        const std::string_view text = downloaded_.GetString(id, language);
        return text.empty() ? builtIn_.GetString(id, language) : text;
    }
    // One language is enough. An id that lacks only its Chinese text must still count as a text
    // for the code scan, or a bare literal of it would be dropped before the test of both
    // languages could report it.
    bool Has(int id) const { return !Text(id, Lang::KOR).empty() || !Text(id, Lang::CHI).empty(); }

private:
    static void Load(StringList& list, const fs::path& file) {
        const std::string text = ReadFile(file);
        TableReader reader;
        ASSERT_TRUE(reader.Open(TextReader(text), "")) << file;
        ASSERT_TRUE(list.LoadData(reader)) << file;
    }
    StringList downloaded_{"String", false};
    StringList builtIn_{"AppStringTBL", false};
};

// A column of a design table that holds string ids, and the arguments the client formats its
// texts with.
struct TextColumn {
    // The file's name under data/bundles/tbl, without ".csv".
    const char* table;
    // Counted from zero. The column is found by this index alone, never by its header.
    std::size_t column;
    // Only a label: with the table it makes the place, such as "Item.nameStringTID", and
    // SharedTexts.txt has to spell it the same way.
    const char* name;
    // An upper limit: a text of the column may take fewer arguments, not more.
    int args;
};

// The columns the tables' loaders read as string ids.
constexpr TextColumn Columns[] = {
    {"AIPlayerChangeInduce", 6, "stringNo", 0},
    {"CampaignChapter", 1, "nameID", 0},
    {"CampaignStage", 3, "nameID", 0},
    {"CommonMoneyType", 1, "typeStringID", 0},
    {"DefenseFormation", 3, "formNameTID", 0},
    {"Item", 2, "nameStringTID", 0},
    {"Item", 3, "descStringTID", 0},
    {"Item", 10, "itemValueStringID", 0},
    {"Item", 13, "notUseString", 0},
    {"Item", 14, "tooltipStringTID", 0},
    {"MailBox", 1, "titleStringID", 0},
    {"MailBox", 2, "descStringID", 0},
    {"PatchList", 1, "nameTID", 0},
    {"PatchList", 2, "descTID", 0},
    {"PlayerDefineKind", 1, "kindString", 0},
    {"PlayerDefineLevel", 3, "stringID", 0},
    {"PlayerDefineLineupPosition", 1, "shortStrTID", 0},
    {"PlayerDefineLineupPosition", 2, "fullStrTID", 0},
    {"PlayerDefineMainPosition", 1, "stringID", 0},
    {"PlayerDefineMainPosition", 2, "commonStrID", 0},
    {"PlayerDefinePitch", 3, "ballString", 0},
    {"PlayerDefinePitch", 4, "commonString", 0},
    {"SkillList", 2, "skillNameStringID", 0},
    {"SkillList", 3, "skillDescStringID", 0},
    {"Stadium", 3, "nameStringTID", 0},
    {"StuffList", 5, "nameStr", 0},
    {"StuffMaking", 1, "name", 0},
    {"StuffMaking", 2, "desc", 0},
    {"StuffSetItem", 1, "nameStr", 0},
    {"TeamBadge", 2, "nameID", 0},
    {"TeamBadge", 3, "descID", 0},
    {"TeamBuff", 1, "nameTID", 1},  // with the buff's condition value
    {"TeamBuff", 2, "descTID", 0},
    {"TeamBuffCardKind", 5, "openStringID", 2},  // with the club's name and the open value
    {"TeamDeck", 3, "openStringID", 1},          // with the open value
    {"TeamGroup", 1, "teamNameFullNo", 0},
    {"TeamGroup", 2, "teamNameShortNo", 0},
    {"TeamGroup", 3, "teamHometownNo", 0},
    {"TeamGroup", 4, "teamTeamNameNo", 0},
    {"TeamUpgrade", 4, "name", 0},
    {"TeamUpgrade", 5, "desc", 0},
    {"TendencyList", 4, "nodeNameID", 0},
    {"TendencyList", 5, "nodeDescID", 0},
    {"TendencyList", 7, "rangeDesc", 0},
    {"TendencyList", 21, "kindDesc", 1},  // with the summed effect of the kind
    {"TimeSetting", 3, "nameTID", 0},
    {"UniformList", 1, "uniformName", 0},
    {"UniformList", 2, "uniformDesc", 0},
    {"WeatherSetting", 6, "nameTID", 0},
};

// Goes through the list column by column, so a table with several id columns is opened once for
// each; Item is read five times.
std::vector<TextUse> TableUses() {
    std::vector<TextUse> uses;
    for (const TextColumn& c : Columns) {
        const fs::path file = Root / "data/bundles/tbl" / (std::string(c.table) + ".csv");
        ForEachRow(file, [&](const TableRow& row) {
            // A row may end before the column; such a row names no text there, and the check keeps
            // the read inside the row.
            if (row.size() <= c.column) return;
            const int id = row.Int(c.column);
            if (id <= 0) return;  // no text
            // The place is the same for all rows of a column, while the second string tells the
            // row's line. The closing true sets the count as a maximum: with args 1, texts with no
            // placeholder and with "{0}" both pass, and "{1}" does not.
            uses.push_back({id, std::string(c.table) + "." + c.name,
                            std::string(c.table) + ".csv:" + std::to_string(row.line()), c.args, true});
        });
    }
    return uses;
}

// A template field that names a text: "titleID" of a box frame, "stringID" of a caption list,
// and any field whose name ends so ("nameStringID", "descTextID").
bool TextIdField(const std::string& key) {
    // Endings are matched by case, so both spellings of the first letter are listed.
    // "nameStringID" matches through "StringID", while a plain "nameID" matches none. The size
    // check comes first because the subtraction is unsigned and would wrap for a key shorter than
    // the ending.
    static const char* const endings[] = {"titleID", "TitleID", "stringID", "StringID", "StringTID", "StrID", "TextID", "textID"};
    return std::any_of(std::begin(endings), std::end(endings), [&](const char* end) {
        const std::string_view e(end);
        return key.size() >= e.size() && key.compare(key.size() - e.size(), e.size(), e) == 0;
    });
}

// Walks the whole tree depth first. The place is handed down unchanged, so an id used by several
// fields of one template still has one place and needs no line in the shared list.
void VisitTemplate(const nlohmann::json& node, const std::string& place, const std::string& where,
                   std::vector<TextUse>& uses) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (value.is_number_integer() && TextIdField(key) && value.get<long long>() > 0) {
                // Zero arguments, and exactly so: a template shows its text as it stands, so a
                // text with "{0}" in such a field is a fault.
                uses.push_back({static_cast<int>(value.get<long long>()), place, where + " " + key, 0, false});
            } else {
                // Zero, negative and non-integer values also come here and end without a use,
                // since only objects and arrays are looked into.
                VisitTemplate(value, place, where, uses);
            }
        }
    } else if (node.is_array()) {
        for (const auto& item : node) VisitTemplate(item, place, where, uses);
    }
}

std::vector<TextUse> TemplateUses() {
    std::vector<TextUse> uses;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Root / "data")) {
        const std::string name = entry.path().filename().string();
        // 12 is the length of ".prefab.json"; the size test leaves out a file whose whole name is
        // that ending. The same 12 is cut off below to make the place, so the two must change
        // together.
        if (entry.is_regular_file() && name.size() > 12 && name.ends_with(".prefab.json")) files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting keeps the uses in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string relative = fs::relative(file, Root).generic_string();
        // With exceptions switched off, bad JSON comes back as a discarded value. It is reported
        // and then visited without effect, and the remaining templates are still read.
        const auto doc = nlohmann::json::parse(ReadFile(file), nullptr, false);
        EXPECT_FALSE(doc.is_discarded()) << relative;
        VisitTemplate(doc, relative.substr(0, relative.size() - 12), relative, uses);
    }
    return uses;
}

// The product folders, as docs/layers.md orders them; the engine knows no texts and the local
// server shows none.
const std::vector<std::string> ProductFolders = {"base", "tables", "club",   "mechanism", "match",
                                                 "appearance", "ui", "core", "boot", "net"};

// Everything the census reads, made once for the tests of this file.
struct ContentTexts {
    // Filled before the constructor's body runs, which the code scan there depends on, as it asks
    // these texts whether a number is an id.
    ShippedTexts texts;
    std::vector<TextUse> uses;

    ContentTexts() {
        Engine::Debug::SetConsoleEnabled(false);
        auto tables = TableUses();
        auto templates = TemplateUses();
        auto code = Census::ScanFolders(Root, ProductFolders, [this](int id) { return texts.Has(id); });
        for (auto* part : {&tables, &templates, &code}) uses.insert(uses.end(), part->begin(), part->end());
        // Written before any test judges the uses, so the list is there to consult when the tests
        // fail.
        WriteList();
    }

    // The places of every id, for a reader: build/<config>/census/text-ids.txt.
    void WriteList() const {
        // The map orders the list by id, and the sets sort the places and drop repeats, so
        // unchanged content gives an unchanged list.
        std::map<int, std::set<std::string>> byId;
        for (const TextUse& use : uses) byId[use.id].insert(use.where);
        const fs::path folder = fs::path(VESK_BUNDLE_DIR).parent_path() / "census";
        std::error_code ec;
        // The error is taken into ec and left there: if the folder or the file cannot be made, the
        // list is not written, but no test fails for it.
        fs::create_directories(folder, ec);
        std::ofstream out(folder / "text-ids.txt", std::ios::binary | std::ios::trunc);
        out << "# every text id the content and the client ask for, with where each is named\n";
        for (const auto& [id, wheres] : byId) {
            // MISSING means that neither language has the text. An id lacking just one of them
            // carries no mark here, though the test reports it.
            out << id << (texts.Has(id) ? "" : "  MISSING");
            for (const std::string& w : wheres) out << "\n    " << w;
            out << "\n";
        }
    }
};

// Built on the first call, inside whichever test comes first, so a table or template that cannot
// be read is counted against that test. Later tests get the same object without reading anything
// again.
const ContentTexts& TheCensus() {
    static const ContentTexts census;
    return census;
}

// What a list of faults says, one a line, at most `limit` of them and the count of the rest.
std::string Report(const std::vector<std::string>& faults, std::size_t limit = 400) {
    std::ostringstream out;
    // Each fault starts with its own line break, so the result can follow a heading directly. With
    // 401 faults and the default limit, 400 are shown and then "... and 1 more".
    for (std::size_t i = 0; i < faults.size() && i < limit; ++i) out << "\n  " << faults[i];
    if (faults.size() > limit) out << "\n  ... and " << faults.size() - limit << " more";
    return out.str();
}

TEST(TextCensus, EveryTextTheContentOrTheCodeAsksForIsShippedInBothLanguages) {
    const ContentTexts& census = TheCensus();
    // Guards against an empty pass: if the content or the sources were not found, there would be
    // few uses and nothing to report missing.
    ASSERT_GT(census.uses.size(), 1000u);
    // Keyed by id and language, so an id without any text gives two lines, each with all the spots
    // that name it.
    std::map<std::pair<int, int>, std::set<std::string>> missing;
    for (const TextUse& use : census.uses) {
        for (Lang language : {Lang::KOR, Lang::CHI}) {
            if (census.texts.Text(use.id, language).empty()) missing[{use.id, static_cast<int>(language)}].insert(use.where);
        }
    }
    std::vector<std::string> faults;
    for (const auto& [key, wheres] : missing) {
        // Relies on Lang::KOR having the value 0; the other language checked is then Chinese.
        std::string line = std::to_string(key.first) + (key.second == 0 ? " (Korean)" : " (Chinese)") + ":";
        for (const std::string& w : wheres) line += " " + w;
        faults.push_back(line);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts are missing:" << Report(faults);
}

TEST(TextCensus, EveryTextTakesTheArgumentsItsPlaceFormatsItWith) {
    const ContentTexts& census = TheCensus();
    // A set, because one spot can give the same fault twice, as when the text reads alike in both
    // languages.
    std::set<std::string> faults;
    for (const TextUse& use : census.uses) {
        // No count means the arguments are unknown and nothing can be checked. A count of 0 is not
        // skipped: it demands a text without placeholders.
        if (!use.args) continue;
        for (Lang language : {Lang::KOR, Lang::CHI}) {
            const std::string_view text = census.texts.Text(use.id, language);
            // An absent text is the previous test's fault and is not reported a second time.
            if (text.empty()) continue;
            const int wanted = Census::Placeholders(text);
            // Where the count is exact, a surplus argument is a fault too: a code call giving 2
            // arguments to a text with only "{0}" fails, as 1 is not 2.
            const bool fits = use.argsAtMost ? wanted <= *use.args : wanted == *use.args;
            if (!fits)
                faults.insert(std::to_string(use.id) + " \"" + std::string(text) + "\" takes " + std::to_string(wanted) +
                              " arguments, " + use.where + " gives " + std::to_string(*use.args));
        }
    }
    EXPECT_TRUE(faults.empty()) << Report(std::vector<std::string>(faults.begin(), faults.end()));
}

// The shared texts: "id | what the text is | place place ...", one a line.
std::map<int, std::set<std::string>> ReadShared(std::vector<std::string>& problems) {
    std::map<int, std::set<std::string>> shared;
    // If the list cannot be read it is simply empty, and every id with two places is then reported
    // as not listed.
    std::istringstream in(ReadFile(Root / "tests/content/SharedTexts.txt"));
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t first = line.find('|');
        // The second bar is looked for only after a first one was found, so a line with no bar or
        // one bar ends as npos and is reported.
        const std::size_t second = first == std::string::npos ? first : line.find('|', first + 1);
        if (second == std::string::npos) {
            problems.push_back("SharedTexts.txt:" + std::to_string(number) + " is not \"id | text | places\"");
            continue;
        }
        // atoi passes over leading blanks and stops at the first character that is no digit. A
        // field without a number becomes id 0, which no use has, so the test reports it as not
        // shared.
        const int id = std::atoi(line.substr(0, first).c_str());
        std::istringstream places(line.substr(second + 1));
        // Two lines with the same id add up to one set of places. Places are split at blanks, so
        // "1000001 | OK | ui/a ui/b" gives ui/a and ui/b; the middle part is never compared with
        // the shipped text.
        std::set<std::string>& set = shared[id];
        for (std::string place; places >> place;) set.insert(place);
    }
    return shared;
}

TEST(TextCensus, AnIdShownInTwoPlacesIsOneTextTheSharedListNames) {
    const ContentTexts& census = TheCensus();
    // Collected by place and not by line: two calls in one source, or in a header and the .cpp of
    // the same name, are one place.
    std::map<int, std::set<std::string>> places;
    for (const TextUse& use : census.uses) places[use.id].insert(use.place);
    std::vector<std::string> faults;
    // Malformed lines go into the same list as the faults below, so they fail the test as well.
    const auto shared = ReadShared(faults);
    auto join = [](const std::set<std::string>& set) {
        std::string out;
        for (const std::string& s : set) out += (out.empty() ? "" : " ") + s;
        return out;
    };
    for (const auto& [id, set] : places) {
        if (set.size() < 2) continue;
        const auto it = shared.find(id);
        if (it == shared.end()) {
            faults.push_back(std::to_string(id) + " \"" + std::string(census.texts.Text(id, Lang::KOR)) +
                             "\" is shown by " + join(set) + " and not listed as shared");
        } else if (it->second != set) {
            // The sets must be equal, so a new place missing from the list and a listed place that
            // no longer shows the id are both faults.
            faults.push_back(std::to_string(id) + " is shown by " + join(set) + ", the list says " + join(it->second));
        }
    }
    // The other direction, for lines that have outlived their use. An id with two or more places
    // is left to the loop above, so none is reported twice.
    for (const auto& [id, set] : shared) {
        const auto it = places.find(id);
        if (it == places.end() || it->second.size() < 2)
            faults.push_back(std::to_string(id) + " is listed as shared and is not: drop its line");
    }
    EXPECT_TRUE(faults.empty()) << Report(faults);
}

TEST(TextCensus, EveryPlayerOfTheContentHasItsNames) {
    std::set<int> names;
    ForEachRow(Root / "data/bundles/tbl/StringPlayer.csv", [&](const TableRow& row) {
        // An id whose name cell is empty is not taken, so a player pointing at it is reported like
        // one whose id is absent.
        if (!row.View(1).empty()) names.insert(row.Int(0));
    });
    std::vector<std::string> faults;
    ForEachRow(Root / "data/bundles/tbl/Player.csv", [&](const TableRow& row) {
        // The cell is looked up as a number but printed as its text, so a cell that holds no
        // proper number shows as it was written.
        if (!names.contains(row.Int(7))) faults.push_back("Player.csv:" + std::to_string(row.line()) + " names " + row.Text(7));
    });
    EXPECT_TRUE(faults.empty()) << Report(faults);
}

// The scan knows the forms the client asks for texts in.
TEST(TextUses, TheScanFindsIdsWhereTextsAreAskedForWithTheirArguments) {
    // 1000008, 1000011 and 1000070 are left out on purpose: the first must not be found, while the
    // other two must be, by the name Captions and the ToastUI call alone.
    const std::set<int> known = {1000001, 1000002, 1000003, 1000004, 1000005, 1000006, 1000007, 1000009, 1000010};
    const char* source = R"(
#include "x.h"   // 1000099 in a comment is no id
constexpr int TitleString = 1000001;
constexpr int Unused = 1000008;   // not a text, not a text's name
void F(Label* label, int kind) {
    UIUtil::SetText(label, TitleString, kind);
    Unit::UnitStringUI::Set(view, 0, 1000002, kind, 3);
    Manage::Utility::GetString(1000003);
    Manage::Utility::GetStringFormat(1000004, kind);
    Text::Format(Manage::Utility::GetString(1000005), kind);
    Show(Manage::Utility::GetString(1000050 + kind));
    const char* s = "1000006";
    switch (kind) { case 0: return 1000006; default: return 1000007; }
    ToastUI::Active(1000070);
    GetStringFormat(1000'009, a, b);
    int seconds = 2592000;
}
constexpr int Captions[] = {1000010, 1000011};
)";
    const auto uses = Census::ScanSource(source, "ui/x", "ui/x.cpp", [&](int id) { return known.contains(id); });
    std::vector<std::string> got;
    // A count is printed only when there is one, which keeps "unknown" apart from 0 in the
    // comparison.
    for (const TextUse& u : uses)
        got.push_back(std::to_string(u.id) + (u.args ? " " + std::to_string(*u.args) : std::string()) + " " + u.where);
    // The order counts too. 1000001 comes twice: once for its definition, without arguments, and
    // once for the SetText call, whose one argument after the id is kind.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "1000001 ui/x.cpp:3",     "1000001 1 ui/x.cpp:6",   "1000002 2 ui/x.cpp:7",
                       "1000003 ui/x.cpp:8",   "1000004 1 ui/x.cpp:9",   "1000005 ui/x.cpp:10",
                       "1000006 ui/x.cpp:13",    "1000007 ui/x.cpp:13",    "1000070 ui/x.cpp:14",
                       "1000009 2 ui/x.cpp:15",  "1000010 ui/x.cpp:18",    "1000011 ui/x.cpp:18",
                   }));
}

TEST(TextUses, PlaceholdersCountTheHighestIndex) {
    struct Case {
        const char* text;
        int count;
    };
    // "{2}" alone counts 3, as a caller must give three arguments to reach index 2. In "{{0}} {0}"
    // the doubled brace is literal, so just the last placeholder counts.
    const Case cases[] = {{"방금 전", 0}, {"x{0}", 1}, {"{0} Lv.{1}", 2}, {"{1:n0} / {0,5}", 2}, {"{{0}} {0}", 1},
                          {"{{literal}}", 0}, {"{2}", 3}};
    for (const Case& c : cases) EXPECT_EQ(Census::Placeholders(c.text), c.count) << c.text;
}

}  // namespace
