#pragma once

#include "tests/ui/roster/RosterUIFixture.h"

#include "club/account/UserInfo.h"
#include "club/campaign/CampaignManager.h"
#include "club/campaign/ChapterBase.h"
#include "club/campaign/StageBase.h"
#include "engine/object/Transform.h"
#include "ui/overlay/ToastUI.h"
#include "ui/overlay/ToolTipUI.h"

#include <memory>
#include <string>
#include <string_view>

namespace CampaignTest {

// The sample content with the campaign built from its tables, chapter 1 current and open on
// both sides, and the user's club with two rosters.
class CampaignUIFixture : public RosterTest::RosterUIFixture {
protected:
    void SetUp() override {
        RosterUIFixture::SetUp();
        // A chapter's entry terms read the account's level: start it from no experience, not from
        // whatever an earlier test in this process left.
        UserInfo::SetExp(0);
        CampaignManager::Inst().Initialize();
        UserTeamManager::Inst().SetTeamListTID(1);
        UserTeamManager::Inst().BuildRoster(0);
        UserTeamManager::Inst().BuildRoster(1);
        AddCards(40);
        CampaignManager& campaign = CampaignManager::Inst();
        campaign.ApplyCampaign({{1, 0, 0}});
        campaign.SetCurrChapter(1);
    }
    void TearDown() override {
        CampaignManager::Inst().Destroy();
        RosterUIFixture::TearDown();
    }

    static std::shared_ptr<Campaign::StageBase> Stage(int stageID) {
        for (const auto& chapter : CampaignManager::Inst().lstChapter)
            if (auto stage = chapter->GetStageBase(stageID)) return stage;
        ADD_FAILURE() << "no stage " << stageID;
        return nullptr;
    }
    static std::shared_ptr<Campaign::ChapterBase> Chapter(int chapterID) {
        return CampaignManager::Inst().FindChapterBase(chapterID);
    }
    static std::string Text(Engine::GameObject* root, std::string_view path) {
        Engine::Transform* node = root ? root->transform()->Find(path) : nullptr;
        return node ? Engine::UIAutomation::ReadText(node->gameObject()) : std::string("<none>");
    }
    static bool ToolTipShown() { return ToolTipUI::main && ToolTipUI::main->isActive() && ToolTipUI::main->isRoot; }
};

}  // namespace CampaignTest
