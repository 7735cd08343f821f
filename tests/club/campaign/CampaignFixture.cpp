/*
 * Gives campaign tests a known world: tables read from the source tree, an empty account, a fresh
 * campaign manager and, on request, a user club with cards. The steps build on each other, from
 * texts to tables to managers, so a reload repeats the whole chain. MakeUserClub must follow the
 * last LoadTables, since its cards come from the loaded tables.
 */
#include "tests/club/campaign/CampaignFixture.h"

#include "club/account/UserInfo.h"
#include "club/campaign/CampaignManager.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/collection/PresetLineupUtility.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

void CampaignFixture::SetUp() {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    LoadTables();
}

void CampaignFixture::TearDown() {
    CampaignManager::Inst().Destroy();
    // The selected chapter, stage and roster are set back by hand, so that no test starts on the
    // selection of the one before.
    CampaignManager::Inst().currChapter = CampaignManager::Inst().currStage = CampaignManager::Inst().currRoster = 0;
    CardManager::Inst().Destroy();
    UserTeamManager::Inst().Initialize();
    UserInfo::Destroy();
    AppTables::Destroy();
    AssetLoader::Destroy();
    Engine::Application::Reset();
}

void CampaignFixture::LoadTables(const std::map<std::string, std::string>& overrides) {
    AppTables::Destroy();
    AssetLoader::Destroy();
    namespace fs = std::filesystem;
    std::map<std::string, std::string> texts;
    for (const auto& entry : fs::directory_iterator(fs::path(VESK_SOURCE_DIR) / "data/bundles/tbl")) {
        if (entry.path().extension() != ".csv") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        texts[entry.path().stem().string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Overrides go in after the files and under the same key, the file name without extension, so
    // they replace a table or add one.
    for (const auto& [name, text] : overrides) texts[name] = text;
    for (const auto& [name, text] : texts)
        AssetLoader::resc().AddResc("TBL/" + name, std::make_shared<Engine::TextAsset>(name, text));
    AppTables::Initialize();
    UserInfo::Initialize();
    CampaignManager::Inst().Initialize();
}

void CampaignFixture::MakeUserClub() {
    UserTeamManager::Inst().Initialize();
    UserTeamManager::Inst().SetTeamListTID(1);
    const auto roster = UserTeamManager::Inst().BuildRoster(0);
    CardManager::Inst().Initialize(100);
    const PlayerBaseList cards = Manage::PresetLineupUtility::GetPlayersByTeamGroupTID(1);
    // A failed assertion leaves this function but not the caller, which would go on with an empty
    // club.
    ASSERT_EQ(cards.cardCount(), 26);
    for (const auto& card : cards.cards) {
        roster->ApplyLineup(card->lineupIndex(), static_cast<PlayerPosition>(card->lineupPosition()), card, true);
        CardManager::Inst().lstCards.AddCard(card);
    }
    roster->SetTeamUniform(0);
}
