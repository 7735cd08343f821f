/*
 * Checks which load steps the appearance caching registers and what remains once they have run.
 * Fake sources report chosen numbers of parts, names and shirt numbers for each side, and the
 * caching turns these into steps on whichever loader is the current match's. Most of the checks
 * therefore compare step counts, while one runs the loader and reads the order of types from the
 * log. The current loader is shared static state, so the fixture installs it before each test and
 * clears it afterwards.
 */
#include "base/assets/Resource.h"
#include "club/roster/TeamInfo.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "match/hub/Instance.h"
#include "match/setup/DataManager.h"
#include "match/setup/RescCaching.h"
#include "match/setup/RescLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace RescCachingTestLocal {

namespace {

using Match::RescCaching;
using Match::RescLoader;
using Match::RescType;

// Reports n parts whose ids are all zero, since only their number matters to these tests. The list
// pointer refers to this object's own vector and is good only while the object lives.
struct FakeParts : RescCaching::PartsSources {
    explicit FakeParts(int n) : tids(static_cast<size_t>(n), 0) {}
    const std::vector<int>* list() const override { return &tids; }
    int count() const override { return static_cast<int>(tids.size()); }
    int teamPartsTID() const override { return 0; }
    const std::string& teamRescPath() const override { return path; }
    std::vector<int> tids;
    std::string path;
};

// Reports n empty texts and no font. Conversion hands back the text unchanged.
struct FakeTexts : RescCaching::TextSources {
    explicit FakeTexts(int n) : texts(static_cast<size_t>(n), "") {}
    std::shared_ptr<Engine::Font> font() const override { return nullptr; }
    const std::vector<std::string>* list() const override { return &texts; }
    int count() const override { return static_cast<int>(texts.size()); }
    std::string Convert(std::string_view text) const override { return std::string(text); }
    const std::string& fontName() const override { return name; }
    std::vector<std::string> texts;
    std::string name;
};

// Source counts per kind and side.
struct Counts {
    // The cases below fill these by position, so the order of the fields is part of their meaning:
    // {0, 0, 5} is five away names. Fields left out stay zero.
    int awayParts = 0, homeParts = 0;
    int awayNames = 0, homeNames = 0;
    int awayBackNo = 0, homeBackNo = 0;
    int awayFrontNo = 0, homeFrontNo = 0;
};

// Two empty teams in a data manager, and a plain loader as the current match's loader.
class RescCachingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        data.Initialize();
        away->fieldType = Match::FieldType::Away;
        away->userCode = 1;
        home->fieldType = Match::FieldType::Home;
        home->userCode = 2;
        data.teamMgr().AddTeam(away);
        data.teamMgr().AddTeam(home);
        // RescLoader::ADD reaches its loader through Instance, so this has to be in place before a
        // caching is initialised.
        Match::Instance::rescLoader(loader);
    }
    // Keeps this test's loader from staying current in the next one.
    void TearDown() override { Match::Instance::rescLoader(nullptr); }

    RescCaching::SourceMakers Makers(const Counts& c) {
        RescCaching::SourceMakers m;
        // Sides are told apart by pointer: the fixture's away team gets the first count, and
        // whatever else is passed gets the second.
        const auto side = [this](const Match::TeamInfo* team, int a, int h) { return team == away.get() ? a : h; };
        m.parts = [=](const Match::TeamInfo* team) { return std::make_unique<FakeParts>(side(team, c.awayParts, c.homeParts)); };
        m.names = [=](const Match::TeamInfo* team) { return std::make_unique<FakeTexts>(side(team, c.awayNames, c.homeNames)); };
        m.numbers = [=, this](const Match::TeamInfo* team, bool back) {
            // Records which kind was asked for, true for back numbers, so the order of requests
            // can be checked later.
            numberKinds.push_back(back);
            return std::make_unique<FakeTexts>(back ? side(team, c.awayBackNo, c.homeBackNo)
                                                    : side(team, c.awayFrontNo, c.homeFrontNo));
        };
        return m;
    }

    // Steps registered by one caching for these counts.
    int StepsFor(const Counts& c) {
        // A fresh loader makes the count start at zero whatever ran earlier. The steps are only
        // counted, not run, and the fixture's loader is put back before returning.
        auto fresh = std::make_shared<RescLoader>();
        Match::Instance::rescLoader(fresh);
        RescCaching caching({}, Makers(c));
        caching.Initialize(&data);
        Match::Instance::rescLoader(loader);
        return fresh->rescCount();
    }

    Match::DataManager data{Match::GameMode::Editor, Match::GameSubMode::Single, Match::PlayType::View};
    std::shared_ptr<Match::TeamInfo> away = std::make_shared<Match::TeamInfo>();
    std::shared_ptr<Match::TeamInfo> home = std::make_shared<Match::TeamInfo>();
    std::shared_ptr<RescLoader> loader = std::make_shared<RescLoader>();
    std::vector<bool> numberKinds;
};

}  // namespace

TEST_F(RescCachingTest, AddGoesToTheCurrentMatchLoaderOnly) {
    RescLoader::ADD(RescType::Judge, [] { return true; });
    // A null step is ignored, so the count stays at the one added above.
    RescLoader::ADD(nullptr);
    EXPECT_EQ(loader->rescCount(), 1);
    Match::Instance::rescLoader(nullptr);
    RescLoader::ADD(RescType::Judge, [] { return true; });  // dropped, nothing to add to
    EXPECT_EQ(loader->rescCount(), 1);
}

TEST_F(RescCachingTest, StepCountsPerSourceKind) {
    // Steps that do not depend on the sources are measured once and taken off, so each case states
    // only what its own counts add.
    const int base = StepsFor({});
    struct Case { const char* what; Counts counts; int extra; };
    // Parts take one step for every two on a side, rounded up: 3 and 4 give 2 + 2. A kind of text
    // does the same and adds two steps once for both sides together: 2 and 3 names give 1 + 2,
    // plus 2, making 5. A kind with no texts at all adds nothing.
    const Case cases[] = {
        {"five away names", {0, 0, 5, 0, 0, 0}, 1 + 3 + 1},
        {"names on both sides", {0, 0, 2, 3, 0, 0}, 1 + 1 + 2 + 1},
        {"one back number a side", {0, 0, 0, 0, 1, 1}, 1 + 1 + 1 + 1},
        {"parts, two per step", {3, 4, 0, 0, 0, 0}, 2 + 2},
        {"one part", {1, 0, 0, 0, 0, 0}, 1},
        {"front numbers at home", {0, 0, 0, 0, 0, 0, 0, 3}, 1 + 2 + 1},
        {"everything", {2, 2, 2, 2, 2, 2, 2, 2}, 2 + 4 + 4 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StepsFor(c.counts), base + c.extra);
    }
    // Every caching asks for both sides' back numbers, then both sides' front numbers.
    ASSERT_EQ(numberKinds.size() % 4, 0u);
    // The list has grown over all the StepsFor calls above, with four entries for each caching, so
    // it is checked in groups of four.
    for (size_t i = 0; i < numberKinds.size(); i += 4) {
        const auto first = numberKinds.begin() + static_cast<std::ptrdiff_t>(i);
        EXPECT_EQ(std::vector<bool>(first, first + 4), (std::vector<bool>{true, true, false, false}));
    }
}

TEST_F(RescCachingTest, StepsEndWithTheStadiumAndTheRemoval) {
    int stadiumInits = 0;
    RescCaching caching([&] {
        ++stadiumInits;
        return true;
    }, Makers({}));
    caching.Initialize(&data);
    ASSERT_TRUE(caching.basicUnitResc());
    // Read before loading, because the removal step leaves basicUnitResc null.
    const int basic = caching.basicUnitResc()->count();
    // The four extra steps are three for the stadium and one for the removal, which is logged as
    // Match.
    EXPECT_EQ(loader->rescCount(), basic + 4);

    Engine::LogCapture log;
    loader->Loading();
    std::vector<std::string> types;
    const std::regex step(R"(game resc\(\d+\.(\w+)\) load step)");
    for (const std::string& line : log.Messages(Engine::LogType::Info)) {
        std::smatch m;
        if (std::regex_search(line, m, step)) types.push_back(m[1]);
    }
    // Round brackets make this `basic` copies of "Player"; braces would not mean the same.
    std::vector<std::string> expected(static_cast<size_t>(basic), "Player");
    expected.insert(expected.end(), {"Stadium", "Stadium", "Stadium", "Match"});
    EXPECT_EQ(types, expected);
    // Three steps carry the Stadium type, yet the function given to the constructor is called just
    // once.
    EXPECT_EQ(stadiumInits, 1);
    EXPECT_FALSE(caching.holdsTeams());
    EXPECT_EQ(caching.basicUnitResc(), nullptr);
}

TEST_F(RescCachingTest, NoDataManagerRegistersNothingAndDestroyEmptiesTheCaches) {
    // The counts are not zero, so steps would show up if a missing data manager were let through.
    RescCaching caching({}, Makers({1, 1, 1, 1, 1, 1}));
    caching.Initialize(nullptr);
    EXPECT_EQ(loader->rescCount(), 0);

    using Vesk::Models::Resource;
    // These entries do not come from the caching. Destroy empties the shared tables as a whole,
    // whoever filled them.
    Resource::FontTable().Add("f", std::make_shared<Engine::TextAsset>("f", ""), true);
    Resource::AnimationTable().Add("a", std::make_shared<Engine::TextAsset>("a", ""), true);
    caching.Destroy();
    EXPECT_FALSE(Resource::FontTable().ContainsKey("f"));
    EXPECT_FALSE(Resource::AnimationTable().ContainsKey("a"));
}

TEST_F(RescCachingTest, DefaultSourcesOfMissingTeamsAddNoTeamSteps) {
    // With no teams and no makers passed in, the built-in sources have to cope with both sides
    // missing. Only the basic steps and the fixed four remain.
    data.teamMgr().Cleanup();
    RescCaching caching;
    caching.Initialize(&data);
    ASSERT_TRUE(caching.basicUnitResc());
    EXPECT_EQ(loader->rescCount(), caching.basicUnitResc()->count() + 4);
    Engine::LogCapture log;
    loader->Loading();
    // The missing stadium manager gives a warning, but the run still reaches its end.
    EXPECT_TRUE(loader->isDone());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no stadium manager"));
}

}  // namespace RescCachingTestLocal
