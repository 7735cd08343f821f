#pragma once

#include "tests/ui/player/PlayerUIFixture.h"

#include "club/card/PlayerBase.h"
#include "club/collection/CardManager.h"
#include "club/collection/PlayerFactory.h"
#include "club/roster/Roster.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "engine/loop/Application.h"
#include "engine/object/Transform.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/UIAutomation.h"
#include "tables/card/PlayerTBL.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace RosterTest {

using CardPtr = std::shared_ptr<PlayerBase>;

// The sample content with a collection, the user's team and its buffs, as the lobby holds them
// after login.
class RosterUIFixture : public UITest::PlayerUIFixture {
protected:
    void SetUp() override {
        PlayerUIFixture::SetUp();
        UserTeamManager::Inst().Initialize();
        TeamBuffManager::Inst().Initialize();
    }
    void TearDown() override {
        TeamBuffManager::Inst().Destroy();
        UserTeamManager::Inst().Destroy();
        PlayerUIFixture::TearDown();
    }

    // The sample rows in table order, as often as needed for count cards; copies take card ids
    // above 100000 and every card is made a day after the one before, the last row first, so
    // the collection's order is not the order of creation.
    static std::vector<CardPtr> AddCards(int count) {
        std::vector<int> tids;
        for (const auto& [tid, row] : PlayerTBL::GetDicData()) tids.push_back(tid);
        std::vector<CardPtr> cards;
        for (int i = 0; i < count; ++i) {
            const int tid = tids[static_cast<size_t>(i) % tids.size()];
            const int uid = i < static_cast<int>(tids.size()) ? tid : 100000 + i;
            CardPtr card = PlayerFactory::BuildNewCard(uid, tid);
            card->createData = Engine::DateTime(static_cast<std::int64_t>(count - i) * 864000000000LL);
            CardManager::Inst().lstCards.AddCard(card);
            cards.push_back(card);
        }
        return cards;
    }

    // The first sample card that passes the test, built afresh.
    template <class Pred>
    static CardPtr FindCard(Pred pred, int skip = 0) {
        for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
            CardPtr card = PlayerFactory::BuildNewCard(tid);
            if (card && pred(*card) && skip-- == 0) return card;
        }
        return nullptr;
    }

    static std::string Read(Engine::Component* widget) {
        return widget ? Engine::UIAutomation::ReadText(widget->gameObject()) : std::string("<none>");
    }
    static std::string Read(Engine::GameObject* go) {
        return go ? Engine::UIAutomation::ReadText(go) : std::string("<none>");
    }
    static bool Shown(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const Engine::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }

    // The wall clock at a fixed moment, moved by the virtual clock from then on; Reset in
    // TearDown gives the machine's clock back.
    static void FollowVirtualClockFrom(Engine::DateTime moment) {
        Engine::WallClock::Reset();
        Engine::WallClock::FollowVirtualClock(true);
        Engine::WallClock::Set(moment);
    }

    // A copy of a shipped template on the overlay canvas, outside any screen slot, as the box
    // that holds it would make it.
    static Engine::GameObject* Place(std::string_view group, std::string_view name) {
        Engine::GameObject* templ = UIManager::LoadOBJ(UIResc(std::string(group), std::string(name)));
        EXPECT_NE(templ, nullptr) << name;
        return templ ? UIUtil::GetPrefab(MainUI::GetRootParent(eUIRootType::Overlay, 930), templ) : nullptr;
    }

    // A press on the object at that path below the root, after a frame so the layout is placed.
    static bool PressAt(Engine::GameObject* root, std::string_view path) {
        Engine::Application::RunFrame();
        Engine::Transform* node = root ? root->transform()->Find(path) : nullptr;
        EXPECT_NE(node, nullptr) << path;
        return node && Engine::UIAutomation::Press(node->gameObject());
    }
};

}  // namespace RosterTest
