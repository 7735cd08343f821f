/*
 * Tests the queue that shows one effect at a time and moves on when the shown one finishes. Static
 * openBox hooks stand in for the real boxes: they record the effect and leave it open until
 * CloseBox finishes it, which lets the manager show the next. The manager is shared by the whole
 * process, so every test starts and ends by initializing it without a host. The cases cover order,
 * pushes while an effect is shown, delays in the login scene and missing boxes.
 */
#include "core/effects/EffectChapterOpenInfo.h"
#include "core/effects/EffectPlayerEnchantInfo.h"
#include "core/effects/EffectSkillUpInfo.h"
#include "core/effects/EffectStuffMakingInfo.h"
#include "core/effects/EventActionManager.h"

#include "tests/core/AppShellFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace EventActionManagerTestLocal {

namespace {

// Boxes that record what they were opened with and keep the effect until the test closes it.
class EventActionTest : public AppShellTest {
protected:
    void SetUp() override {
        AppShellTest::SetUp();
        EventActionManager::Inst().Initialize(nullptr);
        // Each hook tags its effect type, so an entry such as "skill4" tells both the type and the
        // order number.
        EffectSkillUpInfo::openBox = [this](EffectSkillUpInfo& e) { return Opened(e, "skill"); };
        EffectPlayerEnchantInfo::openBox = [this](EffectPlayerEnchantInfo& e) { return Opened(e, "enchant"); };
        EffectStuffMakingInfo::openBox = [this](EffectStuffMakingInfo& e) { return Opened(e, "stuff"); };
        EffectChapterOpenInfo::openBox = [this](EffectChapterOpenInfo& e) { return Opened(e, "chapter"); };
    }
    void TearDown() override {
        // The hooks are static and capture this fixture; left set, they would point to a destroyed
        // object after the test.
        EffectSkillUpInfo::openBox = nullptr;
        EffectPlayerEnchantInfo::openBox = nullptr;
        EffectStuffMakingInfo::openBox = nullptr;
        EffectChapterOpenInfo::openBox = nullptr;
        EventActionManager::Inst().Initialize(nullptr);
        AppShellTest::TearDown();
    }

    bool Opened(IEventAction& effect, const std::string& name) {
        shown.push_back(name + std::to_string(effect.orderNo()));
        // This pointer does not own the effect. It relies on the manager, which keeps the shown
        // effect in its list until it finishes.
        open = &effect;
        return true;
    }
    // The box of the shown effect closes.
    void CloseBox() {
        IEventAction* effect = open;
        // Cleared before Finish, because Finish can open the next effect within the same call and
        // set this field again; clearing it afterwards would lose that effect.
        open = nullptr;
        ASSERT_NE(effect, nullptr);
        effect->Finish();
    }
    template <class E>
    static std::shared_ptr<E> Make(int orderNo) {
        auto effect = std::make_shared<E>();
        effect->SetOrderNo(orderNo);
        return effect;
    }

    std::vector<std::string> shown;
    IEventAction* open = nullptr;
};

TEST_F(EventActionTest, FirstShowsAtOnceAndTheRestFollowByTypeStably) {
    EventActionManager& mgr = EventActionManager::Inst();
    // Nothing is playing yet, so this effect opens inside the push and leads the list whatever its
    // type.
    mgr.PushEvent(Make<EffectChapterOpenInfo>(1));
    mgr.PushEvent(std::make_shared<EffectStuffMakingInfo>(nullptr));
    mgr.PushEvent(Make<EffectPlayerEnchantInfo>(3));
    mgr.PushEvent(Make<EffectSkillUpInfo>(4));
    mgr.PushEvent(Make<EffectSkillUpInfo>(5));
    mgr.PushEvent(Make<EffectPlayerEnchantInfo>(6));
    EXPECT_EQ(shown, (std::vector<std::string>{"chapter1"}));
    // The count includes the effect being shown: one open and five waiting.
    EXPECT_EQ(mgr.events().size(), 6u);
    for (int i = 0; i < 6; ++i) CloseBox();
    // Waiting effects come by type, skill, then enchant, then stuff, and in the order pushed
    // within a type: 4 before 5, 3 before 6. The stuff effect was given no order number and
    // reports 0.
    EXPECT_EQ(shown, (std::vector<std::string>{"chapter1", "skill4", "skill5", "enchant3", "enchant6", "stuff0"}));
    EXPECT_FALSE(mgr.isPlaying());
}

TEST_F(EventActionTest, PushDuringAShownEffectOnlyQueuesAndNullChangesNothing) {
    EventActionManager& mgr = EventActionManager::Inst();
    mgr.PushEvent(Make<EffectPlayerEnchantInfo>(1));
    mgr.PushEvent(nullptr);
    mgr.PushEvent(Make<EffectSkillUpInfo>(2));
    EXPECT_EQ(shown, (std::vector<std::string>{"enchant1"}));
    EXPECT_EQ(mgr.events().size(), 2u);
    // A null argument does not finish the shown effect, so the list keeps both entries.
    mgr.NextEvent(nullptr);
    EXPECT_EQ(mgr.events().size(), 2u);
    CloseBox();
    EXPECT_EQ(shown, (std::vector<std::string>{"enchant1", "skill2"}));
}

TEST_F(EventActionTest, LoginSceneDelaysOnTheHostAndRunsAtOnceWithoutOne) {
    AppScene::Load(SceneType::LoginScene, true);
    ASSERT_EQ(AppScene::sceneType(), SceneType::LoginScene);
    EventActionManager& mgr = EventActionManager::Inst();

    // Without a host there is nothing to run a wait on, so the effect opens inside the push even
    // in the login scene.
    mgr.PushEvent(Make<EffectSkillUpInfo>(1));
    EXPECT_EQ(shown, (std::vector<std::string>{"skill1"}));
    CloseBox();

    auto* host = Engine::GameObject::Create("Host")->AddComponent<Engine::MonoBehaviour>();
    mgr.Initialize(host);
    auto late = Make<EffectSkillUpInfo>(2);
    late->SetNextSeconds(0.5f);
    mgr.PushEvent(Make<EffectSkillUpInfo>(3));
    // With a host, even an effect that was given no delay waits for the next frame.
    EXPECT_EQ(shown.size(), 1u);
    Engine::Application::RunFrame();
    EXPECT_EQ(shown, (std::vector<std::string>{"skill1", "skill3"}));
    CloseBox();
    mgr.PushEvent(late);
    // 0.4 seconds fall short of the 0.5 set on this effect; the further 0.2 take it past that.
    Engine::Application::RunFor(0.4);
    EXPECT_EQ(shown.size(), 2u);
    Engine::Application::RunFor(0.2);
    EXPECT_EQ(shown, (std::vector<std::string>{"skill1", "skill3", "skill2"}));
}

TEST_F(EventActionTest, AMissingBoxFinishesTheEffectSoTheQueueMovesOn) {
    EffectPlayerEnchantInfo::openBox = nullptr;
    int refreshed = 0;
    auto stuff = std::make_shared<EffectStuffMakingInfo>(nullptr);
    stuff->onRefreshUI = [&] { ++refreshed; };
    EffectStuffMakingInfo::openBox = nullptr;
    Engine::LogCapture log;
    EventActionManager& mgr = EventActionManager::Inst();
    mgr.PushEvent(Make<EffectSkillUpInfo>(1));
    mgr.PushEvent(stuff);
    mgr.PushEvent(Make<EffectPlayerEnchantInfo>(2));
    mgr.PushEvent(Make<EffectChapterOpenInfo>(3));
    // One close runs through two effects: the enchant and stuff effects have no box and finish
    // themselves, then chapter3 opens.
    CloseBox();
    EXPECT_EQ(shown, (std::vector<std::string>{"skill1", "chapter3"}));
    // An effect finished for want of a box still calls its refresh handler, once.
    EXPECT_EQ(refreshed, 1);
    // Only chapter3, still open, remains in the list.
    EXPECT_EQ(mgr.events().size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
}

}  // namespace

}  // namespace EventActionManagerTestLocal
