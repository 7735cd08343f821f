/*
 * Follows the app's data through start-up, update and tear-down. A probe table, registered with
 * the table manager, notes from inside the steps whether the data counts as valid and whether a
 * planned move is still there; the test then compares these notes with the expected order. The
 * other tests check that a break drops the scene stack and that the start and stop steps are
 * listed in a fixed order.
 */
#include "tests/core/AppShellFixture.h"

#include "base/ITable.h"
#include "core/app/AppData.h"
#include "core/app/TableManager.h"
#include "core/flow/AppBreak.h"
#include "core/flow/MoveScene.h"

#include <memory>

namespace AppDataTestLocal {

namespace {

// A table registered ahead of the design tables: it sees the life cycle from inside its steps.
class ProbeTable : public ITable {
public:
    std::string ToString() const override { return "ProbeTable(0)"; }
    bool Initialize() override {
        seen.push_back(std::string("initialize, valid ") + (AppData::isValid() ? "yes" : "no"));
        return true;
    }
    void Destroy() override {
        // Asks for move 1, the id the test adds, so the note shows whether the tables go before
        // the moves do.
        seen.push_back(std::string("destroy, valid ") + (AppData::isValid() ? "yes" : "no") + ", moves " +
                       (AppMove::Contains(1) ? "kept" : "gone"));
    }

    std::vector<std::string> seen;
};

}  // namespace

using AppDataTest = AppShellTest;

TEST_F(AppDataTest, StepsRunInOrderAndValidityFlipsAtTheEnds) {
    ProbeTable probe;
    // The probe is registered after this tear-down, so the tear-down leaves no note in `seen`.
    AppData::Destroy();
    TableManager::Inst().Register(&probe);
    AppMove::Add(1, std::make_shared<MoveScene>(SceneType::LobbyScene, 0, 0));

    // Validity is set only after the steps have run and cleared before the tear-down steps begin.
    // That is why the probe notes "valid no" both times, though the data is valid in between.
    EXPECT_TRUE(AppData::Initialize());
    EXPECT_TRUE(AppData::isValid());
    // The first start-up makes the app object that outlives every scene.
    ASSERT_NE(Engine::GameObject::Find("[App]"), nullptr);
    EXPECT_TRUE(Engine::SceneManager::IsPersistent(Engine::GameObject::Find("[App]")));
    AppData::Update();
    AppData::Destroy();
    EXPECT_FALSE(AppData::isValid());
    EXPECT_FALSE(AppMove::Contains(1));
    EXPECT_FALSE(TableManager::Inst().isValid());
    // The tables are cleared before the move registry.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"initialize, valid no", "destroy, valid no, moves kept"}));

    // An update after the tear-down must not make the data valid again.
    AppData::Update();
    EXPECT_FALSE(AppData::isValid());
}

TEST_F(AppDataTest, BreakTypeLoadsTheBreakSceneAtOnce) {
    AppScene::Load(SceneType::LobbyScene, true);
    AppScene::Load(SceneType::CampaignScene, true);
    AppBreak::UpdateBreakType(BreakType::Break_NetworkDelay);
    EXPECT_EQ(AppBreak::bt(), BreakType::Break_NetworkDelay);
    EXPECT_EQ(AppScene::sceneType(), SceneType::BreakScene);
    EXPECT_EQ(ActiveScene(), "BreakScene");
    // The two loads above gave the stack something to lose; after the break no earlier scene is
    // left to go back to.
    EXPECT_EQ(Stack(), std::vector<SceneType>{});
}

// Only reads the step lists and runs none of them, so it needs no fixture.
TEST(AppDataSteps, ManagersStartAndStopInTheLoginOrder) {
    auto names = [](std::span<const AppData::Step> steps) {
        std::vector<std::string> out;
        for (const auto& step : steps) out.emplace_back(step.name);
        return out;
    };
    EXPECT_EQ(names(AppData::InitializeSteps()),
              (std::vector<std::string>{"AppTables", "AppSound", "ColorRegister", "UserInfo", "UserTeamManager",
                                        "ItemManager", "MailManager", "ShopManager", "RecordManager",
                                        "GameNotiManager", "EventActionManager", "TeamUniformManager",
                                        "TeamUpgradeManager", "TeamBuffManager", "ProductManager", "SeasonManager",
                                        "StuffManager", "CampaignManager", "CardManager"}));
    // The shop and uniform managers are never torn down: their start-up replaces their lists.
    EXPECT_EQ(names(AppData::DestroySteps()),
              (std::vector<std::string>{"AppTables", "AppMove", "AppSound", "ColorRegister", "UserInfo",
                                        "UserTeamManager", "ItemManager", "MailManager", "TeamUpgradeManager",
                                        "TeamBuffManager", "ProductManager", "SeasonManager", "StuffManager",
                                        "CampaignManager", "CardManager"}));
}

}  // namespace AppDataTestLocal
