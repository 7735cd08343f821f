/*
 * Derives what the stage box shows from the stage's setting row and the player's collection. The
 * setting row decides both the side the player takes and the kind of card offered, and the
 * candidates are rated, sorted and handed out as a fresh list. A card picked by the user takes
 * precedence over that list.
 */
#include "club/campaign/StageBoxSetInfo.h"

#include "club/campaign/CampaignManager.h"
#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "tables/Utility.h"

#include <algorithm>
#include <utility>

StageBoxSetInfo::StageBoxSetInfo() : currRoster(CampaignManager::Inst().currRoster) {}

Campaign::ModeType StageBoxSetInfo::type() const {
    const CampaignStageSettingData* setting = settingData();
    // None also sends GetPlayerList to the batters, since only Pitcher selects pitchers.
    return setting ? setting->modeType : Campaign::ModeType::None;
}

const Campaign::TeamSettingData* StageBoxSetInfo::myTeamData() const {
    const CampaignStageSettingData* setting = settingData();
    if (!setting) return nullptr;
    // The same test, mirrored in aiTeamData, keeps the two sides from ever naming the same team
    // data.
    return setting->isMyHome() ? &setting->homeData : &setting->awayData;
}

const Campaign::TeamSettingData* StageBoxSetInfo::aiTeamData() const {
    const CampaignStageSettingData* setting = settingData();
    if (!setting) return nullptr;
    return setting->isMyHome() ? &setting->awayData : &setting->homeData;
}

StageBoxSetInfo::CardList StageBoxSetInfo::GetPlayerList() const {
    const PlayerBaseList source =
        type() == Campaign::ModeType::Pitcher ? CardManager::Inst().GetPitchers() : CardManager::Inst().GetBatters();
    // Each rating once: it sums tendency, skills and equipment on every call.
    std::vector<std::pair<int, std::shared_ptr<PlayerBase>>> rated;
    rated.reserve(source.cards.size());
    for (const auto& card : source.cards) {
        // Empty entries are dropped here because the sort below dereferences every card.
        if (card) rated.emplace_back(card->GetRating(), card);
    }
    // Ratings 80, 85 and 80 with card ids 12, 30 and 7 come out as 30, 7, 12. Cards equal in both
    // keep the collection's order.
    std::stable_sort(rated.begin(), rated.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second->playerTID() < b.second->playerTID();
    });
    CardList cards;
    cards.reserve(rated.size());
    for (auto& entry : rated) cards.push_back(std::move(entry.second));
    return cards;
}

std::shared_ptr<PlayerBase> StageBoxSetInfo::pBase() const {
    // The early return avoids rating and sorting the whole collection when a card is already
    // chosen.
    if (playerBase) return playerBase;
    const CardList cards = GetPlayerList();
    return cards.empty() ? nullptr : cards.front();
}

std::string StageBoxSetInfo::GetChapterString() const {
    const auto chapter = CampaignManager::Inst().GetCurrChapterBase();
    return chapter ? Manage::Utility::GetString(chapter->chapterName()) : std::string();
}
