/*
 * Builds the shared world of the team tests: eight cards in the collection, empty team tables, a
 * fixed clock and managers with nothing loaded. SetUp turns the card list into table texts, loads
 * them and builds the cards from the result. Tests then add their own progression rows through
 * BuffText and LoadTeamTables, and seat cards with LineupRoster. The tables and managers are
 * singletons shared by all tests, so the same resets run before and after each one.
 */
#include "tests/club/teambuff/TeamClubFixture.h"

#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeApply.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/platform/WallClock.h"
#include "net/requests/GServer.h"
#include "tables/content/TeamListTBL.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/TeamBuffCardKindTBL.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TeamDeckTBL.h"
#include "tables/progression/TeamLevelTBL.h"
#include "tables/progression/TeamUpgradeTBL.h"
#include "tables/progression/UniformListTBL.h"

namespace {

// The values that vary between the test cards; SetUp fills the remaining columns with constants.
// Positions 10, 11 and 12 are the pitchers.
struct CardSpec {
    int tid, club, kind, year, position;
};

constexpr CardSpec clubCards[] = {{2001, 7, 2, 2019, 10}, {2002, 7, 2, 2019, 11}, {2003, 7, 2, 2020, 12},
                                  {2004, 7, 2, 2019, 6},  {2005, 8, 2, 2019, 10}, {2006, 7, 1, 2019, 10},
                                  {2007, 8, 1, 2021, 8},  {2008, 7, 2, 2020, 7}};

// Starts with a comma so that it can follow an id directly: a count of 2 gives ",0,0".
std::string ZeroFields(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += ",0";
    return text;
}

// The tables that SetUp and TearDown both empty. A progression table added to LoadTeamTables
// belongs here too, or its rows would carry over into the next test.
std::vector<ITable*> TeamTables() {
    return {&TeamBuffTBL::Inst(),   &TeamDeckTBL::Inst(),  &TeamBuffCardKindTBL::Inst(), &TeamUpgradeTBL::Inst(),
            &UniformListTBL::Inst(), &TeamBadgeTBL::Inst(), &TeamLevelTBL::Inst()};
}

void ResetManagers() {
    TeamBuffManager::Inst().Initialize();
    TeamUpgradeManager::Inst().Destroy();
    TeamUniformManager::Inst().Initialize();
    Net::GServer::OnDefault(4);  // every test starts as a login that has loaded nothing
}

}  // namespace

// The order matters: the clock is fixed first, the card tables are loaded before BuildCard reads
// them, and the managers are reset last.
void TeamClubFixture::SetUp() {
    CollectionFixture::SetUp();
    Engine::WallClock::Reset();
    // With a zero offset local time equals UTC, so results do not depend on the machine's time
    // zone.
    Engine::WallClock::SetLocalOffset(Engine::TimeSpan::Zero());
    Engine::WallClock::FollowVirtualClock(true);
    Engine::WallClock::Set(Engine::DateTime(2024, 3, 1, 9, 0, 0, Engine::DateTimeKind::Utc));

    std::map<std::string, std::string> texts = DefaultTexts();
    for (const CardSpec& c : clubCards) {
        const std::string id = std::to_string(c.tid);
        // The last two digits of the tid keep their leading zero and make the derived ids unique.
        // Card 2001 becomes "2001,601,2,1,2019,7,0,320101,1,10,0,0,0,photo,cheer,11,1".
        texts["Player"] += id + ",6" + id.substr(2) + "," + std::to_string(c.kind) + ",1," + std::to_string(c.year) + "," +
                           std::to_string(c.club) + ",0,3201" + id.substr(2) + ",1," + std::to_string(c.position) +
                           ",0,0,0,photo,cheer,11,1\n";
        texts["PlayerStat"] += id + "," + std::to_string(c.tid - 1900) + ",10,50,50,50,50,50,50,50,50,50,50\n";
        texts["PlayerBallStat"] += id + ZeroFields(56) + "\n";
    }
    texts["TeamList"] = SampleText("TeamList");
    LoadTables(texts);
    LoadExtra({{"GameCommon", "3,10000,100,1,1,300,10,50,200,86400\n"}});
    // Leaves the team tables empty, so a test sees only the rows it loads itself.
    for (ITable* table : TeamTables()) table->Destroy();
    for (const CardSpec& c : clubCards) ASSERT_TRUE(CardManager::Inst().BuildCard(c.tid)) << c.tid;
    ResetManagers();
}

// Undoes SetUp from the inside out, with the base fixture last. The managers are reset while the
// tables still exist.
void TeamClubFixture::TearDown() {
    ResetManagers();
    for (ITable* table : TeamTables()) table->Destroy();
    Engine::WallClock::Reset();
    CollectionFixture::TearDown();
}

// Writes the columns in table order, with tRating before pRating. An id of 501 with condition 3
// and the effects "1,0,2,2" and "5,7,1,4" gives
// "501,1,2,0,7,2,1,0,3,1,1,0,2,2,5,7,1,4,1,10,0,1000,3600,0,0".
std::string TeamClubFixture::BuffRow(const Buff& b) {
    auto effect = [](const char* e) { return "," + std::string(e); };
    return std::to_string(b.id) + ",1,2," + std::to_string(b.prev) + "," + std::to_string(b.club) + "," +
           std::to_string(b.kind) + "," + std::to_string(b.groupType) + "," + std::to_string(b.year) + "," +
           std::to_string(b.condition) + ",1" + effect(b.first) + effect(b.second) + ",1," + std::to_string(b.completeCost) +
           ",0,1000," + std::to_string(b.time) + "," + std::to_string(b.tRating) + "," + std::to_string(b.pRating) + "\n";
}

std::string TeamClubFixture::BuffText(const std::vector<Buff>& buffs) {
    std::string text;
    for (const Buff& buff : buffs) text += BuffRow(buff);
    return text;
}

// Feeds the texts first, then empties and reloads each named table, so a second call replaces rows
// instead of adding to them. An unknown name fails the test and ends this function, but not the
// calling test body, because that is how ASSERT works.
void TeamClubFixture::LoadTeamTables(const std::map<std::string, std::string>& texts) {
    LoadExtra(texts);
    const std::map<std::string, ITable*> byName = {
        {"TeamBuff", &TeamBuffTBL::Inst()},       {"TeamDeck", &TeamDeckTBL::Inst()},
        {"TeamBuffCardKind", &TeamBuffCardKindTBL::Inst()}, {"TeamUpgrade", &TeamUpgradeTBL::Inst()},
        {"UniformList", &UniformListTBL::Inst()}, {"TeamBadge", &TeamBadgeTBL::Inst()},
        {"TeamLevel", &TeamLevelTBL::Inst()}};
    for (const auto& [name, text] : texts) {
        const auto it = byName.find(name);
        ASSERT_NE(it, byName.end()) << name;
        it->second->Destroy();
        ASSERT_TRUE(it->second->Initialize()) << name;
    }
}

// Hands out the collection's own card, not a copy. This is why a test can apply buffs through a
// roster and read them here.
std::shared_ptr<PlayerBase> TeamClubFixture::Card(int tid) { return CardManager::Inst().FindCard(tid); }

// Reuses a roster that exists and does not empty it, so slots beyond the new list keep their
// cards. Each tid must name a built card. For {2004, 2007, 2001} the slots are 0, 1 and 14.
std::shared_ptr<Roster> TeamClubFixture::LineupRoster(int rosterNo, const std::vector<int>& tids) {
    std::shared_ptr<Roster> roster = UserTeamManager::Inst().FindRoster(rosterNo);
    if (!roster) roster = UserTeamManager::Inst().BuildRoster(rosterNo);
    int batter = 0;
    int pitcher = 14;
    for (int tid : tids) {
        const auto card = Card(tid);
        const int index = card->isPitcher() ? pitcher++ : batter++;
        roster->ApplyLineup(index, card->mainPosition(), card, true);
    }
    roster->RefreshLineup();  // the cards' lineup units follow this roster
    return roster;
}

// Moves time without waiting; it works because SetUp made the wall clock follow the virtual one.
void TeamClubFixture::AdvanceSeconds(double seconds) { Engine::WallClock::AdvanceVirtual(seconds); }
