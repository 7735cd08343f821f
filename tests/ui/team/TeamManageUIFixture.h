#pragma once

#include "tests/ui/RecordingAnswers.h"
#include "tests/ui/teambuff/TeamBuffUIFixture.h"

#include "club/roster/UserTeamManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "ui/team/TeamManageLinks.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace UITest {

// The sample content with the account, its club and its uniforms held as after login, and
// team-management links that record each request and keep each answer registration.
class TeamManageUIFixture : public TeamBuffUIFixture {
protected:
    void SetUp() override {
        TeamBuffUIFixture::SetUp();
        TeamUniformManager::Inst().Initialize();
        UserTeamManager::Inst().teamGroupTID = 1;
        UserInfo::SetNameChangeCount(0);
        UserInfo::SetTeamBadge(1);
    }
    void TearDown() override {
        TeamUniformManager::Inst().Clear();
        UserTeamManager::Inst().teamGroupTID = 0;
        TeamBuffUIFixture::TearDown();
    }

    TeamManageLinks ManageLinks() {
        TeamManageLinks links;
        links.sendUserName = [this](std::string_view name) { sent.push_back("name " + std::string(name)); return true; };
        links.sendBadgeEquip = [this](int badge, int money) {
            sent.push_back("badge " + std::to_string(badge) + " " + std::to_string(money));
            return true;
        };
        links.sendUniformBuy = [this](int uniform, int timeVal) {
            sent.push_back("uniform " + std::to_string(uniform) + " " + std::to_string(timeVal));
            return true;
        };
        links.answers = Bound(manageServer, UI::TeamManagementBoxUI);
        links.openTeamBuff = [this] { sent.push_back("open team buff"); };
        links.openTeamUpgrade = [this] { sent.push_back("open team upgrade"); };
        return links;
    }
    // Notifies every box registered for the answer, as the answer dispatch does.
    void Answer(int answer) { manageServer->Answer(static_cast<Net::PROTOCOL_TYPE>(answer)); }

    std::shared_ptr<RecordingAnswers> manageServer = std::make_shared<RecordingAnswers>();
};

}  // namespace UITest
