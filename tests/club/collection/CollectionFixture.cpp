/*
 * Prepares the tables, the account and the managers for each collection test and clears them
 * afterwards. SetUp goes from tables to managers and TearDown goes back the other way, because
 * cards refer to table rows. All of it is shared state that would otherwise leak into the next
 * test.
 */
#include "tests/club/collection/CollectionFixture.h"

#include "club/account/UserInfo.h"
#include "club/collection/CardManager.h"
#include "club/roster/UserTeamManager.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/content/TeamCreateLineupTBL.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/define/PlayerDefineLineupPositionTBL.h"
#include "tables/define/PlayerDefineMainPositionTBL.h"
#include "tables/progression/TeamBadgeTBL.h"
#include "tables/progression/UniformListTBL.h"

#include <fstream>
#include <iterator>

// The last two digits of the TID go unpadded into two other fields, so 1006 gives 56 and 31016.
// TIDs that differ only by a multiple of 100 would share them.
std::string CollectionFixture::PlayerRow(int tid, int mainPosition) {
    return std::to_string(tid) + ",5" + std::to_string(tid % 100) + ",1,1,2023,1,202301,3101" + std::to_string(tid % 100) +
           ",7," + std::to_string(mainPosition) + ",0,0,0,photo,cheer,11,1\n";
}

void CollectionFixture::SetUp() {
    CardTableFixture::SetUp();
    std::string players = DefaultTexts()["Player"];
    players += PlayerRow(1006, 13) + PlayerRow(1007, 1) + PlayerRow(1008, 12);
    LoadTables({{"Player", players}, {"TeamList", SampleText("TeamList")}});
    LoadExtra({{"GameCommon", "3,10000,100,1,1,300,10,50,200,86400\n"}});
    // Comes before the card manager is initialized, so that the inventory default is already
    // loaded.
    ASSERT_TRUE(GameCommonTBL::Inst().Initialize());
    CardManager::Inst().Initialize(100);
    UserInfo::Clear();  // a fresh account: no badge left by an earlier test
    UserInfo::Initialize();
    UserTeamManager::Inst().Initialize();
}

void CollectionFixture::TearDown() {
    UserTeamManager::Inst().Destroy();
    UserInfo::Destroy();
    CardManager::Inst().Destroy();
    // These tables are cleared even if the test never filled them, so no test has to clean up
    // after LoadExtra itself.
    for (ITable* table : std::initializer_list<ITable*>{&TeamCreateLineupTBL::Inst(), &UniformListTBL::Inst(), &TeamBadgeTBL::Inst(),
                                                        &TeamGroupTBL::Inst(), &PlayerDefineLineupPositionTBL::Inst(),
                                                        &PlayerDefineMainPositionTBL::Inst()})
        table->Destroy();
    CardTableFixture::TearDown();
}

std::string CollectionFixture::SampleText(const std::string& file) {
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl/" + file + ".csv", std::ios::binary);
    // EXPECT rather than ASSERT, since ASSERT only works in functions returning void. A missing
    // file fails the test but still returns an empty string.
    EXPECT_TRUE(in) << file;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void CollectionFixture::LoadExtra(const std::map<std::string, std::string>& texts) {
    for (const auto& [name, content] : texts)
        AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, content));
}
