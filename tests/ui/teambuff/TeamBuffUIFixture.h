#pragma once

#include "tests/ui/RecordingAnswers.h"
#include "tests/ui/player/PlayerUIFixture.h"

#include "club/account/UserInfo.h"
#include "club/teambuff/TeamBuffBase.h"
#include "club/teambuff/TeamBuffInfoList.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TermsMatch.h"
#include "engine/loop/Application.h"
#include "engine/object/Transform.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/UIAutomation.h"
#include "tables/progression/TeamBuffTBL.h"
#include "tables/progression/TeamLevelTBL.h"
#include "ui/teambuff/TeamBuffLinks.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace UITest {

// The sample content with the team-buff manager up and the dates moving only with the frames.
class TeamBuffUIFixture : public PlayerUIFixture {
protected:
    void SetUp() override {
        PlayerUIFixture::SetUp();
        Engine::WallClock::FollowVirtualClock(true);
        TeamBuffManager::Inst().Initialize();
        SetLevel(1);
        UserInfo::SetMoneyWithoutSave(MoneyType::Gold, 0);
        UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 0);
    }
    void TearDown() override {
        TeamBuffManager::Inst().Destroy();
        Engine::WallClock::Reset();
        PlayerUIFixture::TearDown();
    }

    // The club's tree model, built from the shipped rows.
    static std::unique_ptr<TeamBuff::TeamBuffInfoList> Tree(int club) {
        return std::make_unique<TeamBuff::TeamBuffInfoList>(TeamBuffTBL::GetDataListByTeamID(club));
    }
    // The chain of the row's club, card kind and group, in level order.
    static std::vector<TeamBuff::TeamBuffInfo*> ChainOf(TeamBuff::TeamBuffInfoList& tree, int buffTID) {
        const TeamBuffData* row = TeamBuffTBL::GetData(buffTID);
        if (!row) return {};
        const TeamBuff::TermsInfo terms = TeamBuff::MakeTermsInfo(row->teamGroupTID(), row->cardKind(),
                                                                  static_cast<int>(row->groupType()), row->groupID());
        return tree.GetSearchList(terms);
    }
    // Links that record each request and keep each answer registration, so a test answers as
    // the server protocol would.
    TeamBuffLinks FakeLinks() {
        TeamBuffLinks links;
        links.sendDeckOpen = [this](int deck) { sent.push_back("deck " + std::to_string(deck)); return true; };
        links.sendBuffNew = [this](int buff, int money) {
            sent.push_back("new " + std::to_string(buff) + " " + std::to_string(money));
            return true;
        };
        links.sendFastProduct = [this](int buff, int count, int item) {
            sent.push_back("fast " + std::to_string(buff) + " " + std::to_string(count) + " " + std::to_string(item));
            return true;
        };
        links.sendBuffUpdate = [this](int buff) { sent.push_back("update " + std::to_string(buff)); return true; };
        links.answers = Bound(server, UI::TeamBuffBoxUI);
        return links;
    }
    // The owned buff the manager holds for that id, as the answers pass it.
    static std::shared_ptr<TeamBuffBase> Owned(int buffTID) {
        for (const auto& buff : TeamBuffManager::Inst().lstBuffBase)
            if (buff && buff->buffTID() == buffTID) return buff;
        return nullptr;
    }
    // The account at that level.
    static void SetLevel(int level) {
        const TeamLevelData* below = TeamLevelTBL::GetDataByLevel(level - 1);
        UserInfo::SetAccountInfo(1, "tester", 0, 0, below ? below->totalExp : 0);
    }
    std::vector<std::string> TakeSent() { return std::exchange(sent, {}); }

    static std::string Read(const Engine::Component* c) { return c ? Engine::UIAutomation::ReadText(c->gameObject()) : std::string(); }
    static bool Shown(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // Presses the object at that path under the screen, as a finger would.
    static bool Press(const Engine::Component* screen, std::string_view path) {
        Engine::Transform* node = screen ? screen->transform()->Find(path) : nullptr;
        EXPECT_NE(node, nullptr) << path;
        return node && Engine::UIAutomation::Press(node->gameObject());
    }
    static Engine::DateTime In(double seconds) { return Engine::WallClock::Now().AddSeconds(seconds); }

    std::vector<std::string> sent;
    std::shared_ptr<RecordingAnswers> server = std::make_shared<RecordingAnswers>();
};

}  // namespace UITest
