/*
 * Pushes the two effects of an enchant answer into the real event queue and follows the boxes they
 * open. The skill-up effect goes in first and the enchant effect second; the queue starts the
 * second when the first has finished. A box finishes its effect by closing, and it refuses to
 * close until its clip time has passed, so the tests alternate RunFor with close calls. The queue
 * is a singleton and the openBox hooks are static, so teardown clears them before the next test.
 */
#include "tests/ui/player/PlayerUIFixture.h"

#include "core/effects/EffectBoxes.h"
#include "core/effects/EffectPlayerEnchantInfo.h"
#include "core/effects/EffectSkillUpInfo.h"
#include "core/effects/EventActionManager.h"
#include "engine/loop/Application.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/player/EffectPlayerEnchantBoxUI.h"
#include "ui/player/SkillUpFxBoxUI.h"

#include <memory>
#include <string>
#include <vector>

namespace EnchantEffectsTestLocal {

namespace {

// The enchant answer's two effects through the real queue and the shipped boxes, whose clips
// run 2 s (skill-up) and 2.5 s (enchant result).
class EnchantEffectsTest : public UITest::PlayerUIFixture {
protected:
    void SetUp() override {
        PlayerUIFixture::SetUp();
        EventActionManager::Inst().Initialize(nullptr);
        EffectBoxes::Bind();
    }
    void TearDown() override {
        EventActionManager::Inst().Clear();
        EffectSkillUpInfo::openBox = nullptr;
        EffectPlayerEnchantInfo::openBox = nullptr;
        PlayerUIFixture::TearDown();
    }

    // Builds both effects and pushes them in playing order. The enchant values are fixed at step 3
    // to 4 and level cap 32 to 35, which the label checks of the first test depend on; callers
    // vary just the skill part.
    static void PushEnchantAnswer(int skillID, int skillLevel, bool isNew) {
        auto skill = std::make_shared<EffectSkillUpInfo>();
        skill->SetSkillID(skillID);
        skill->SetSkillLevel(skillLevel);
        skill->SetIsNew(isNew);
        auto enchant = std::make_shared<EffectPlayerEnchantInfo>();
        enchant->prevEnchant = 3;
        enchant->currEnchant = 4;
        enchant->prevMaxLevel = 32;
        enchant->currMaxLevel = 35;
        EventActionManager::Inst().PushEvent(skill);
        EventActionManager::Inst().PushEvent(enchant);
    }
    static bool Shown(UI slot) { return MainUI::IsActiveUI(slot); }
    static SkillUpFxBoxUI* SkillBox() { return MainUI::GetUI<SkillUpFxBoxUI>(UI::SkillUpFxBoxUI); }
    static EffectPlayerEnchantBoxUI* EnchantBox() {
        return MainUI::GetUI<EffectPlayerEnchantBoxUI>(UI::EffectPlayerEnchantBoxUI);
    }
};

TEST_F(EnchantEffectsTest, TheSkillUpBoxComesFirstAndEachHoldsBackUntilItsClipsHaveRun) {
    Engine::LogCapture log;
    PushEnchantAnswer(1001, 2, false);
    ASSERT_TRUE(Shown(UI::SkillUpFxBoxUI));
    EXPECT_FALSE(Shown(UI::EffectPlayerEnchantBoxUI));
    // The close time has to match the 2 s skill-up clip, because the waits below are chosen around
    // it.
    EXPECT_FLOAT_EQ(SkillBox()->clock.closeTime, 2.0f);

    Engine::Application::RunFor(1.0);
    EXPECT_TRUE(SkillBox()->Shuts());  // the back key is taken, the box stays
    SkillBox()->OnClose();
    EXPECT_TRUE(Shown(UI::SkillUpFxBoxUI));
    EXPECT_FALSE(Shown(UI::EffectPlayerEnchantBoxUI));

    // The total is now 2.1 s, past the 2 s limit, so the same OnClose call that was refused at 1.0
    // s goes through. The enchant box is expected right after it with no frame run in between:
    // closing one box starts the next effect directly.
    Engine::Application::RunFor(1.1);
    SkillBox()->OnClose();
    EXPECT_FALSE(Shown(UI::SkillUpFxBoxUI));
    ASSERT_TRUE(Shown(UI::EffectPlayerEnchantBoxUI));
    EXPECT_EQ(EnchantBox()->label_PrevEnchant->text(), "3");
    EXPECT_EQ(EnchantBox()->label_CurrEnchant->text(), "4");
    EXPECT_EQ(EnchantBox()->label_PrevMaxLv->text(), "Lv.32");
    EXPECT_EQ(EnchantBox()->label_CurrMaxLv->text(), "Lv.35");

    // 2.0 s is still inside the 2.5 s enchant clip, so both Shuts and Close leave the box open.
    // Shuts returns true all the same: the result says that the key was taken, not that the box
    // closed.
    Engine::Application::RunFor(2.0);
    EXPECT_TRUE(EnchantBox()->Shuts());
    EnchantBox()->Close();
    EXPECT_TRUE(Shown(UI::EffectPlayerEnchantBoxUI));
    // At 2.6 s the clip is over, and this time Shuts alone closes the box and leaves the queue
    // idle.
    Engine::Application::RunFor(0.6);
    EXPECT_TRUE(EnchantBox()->Shuts());
    EXPECT_FALSE(Shown(UI::EffectPlayerEnchantBoxUI));
    EXPECT_FALSE(EventActionManager::Inst().isPlaying());
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

TEST_F(EnchantEffectsTest, ANewSkillAndARaisedOneSayDifferentThings) {
    struct Case { bool isNew; std::string open; };
    const Case cases[] = {{true, "새 스킬 획득"}, {false, "스킬 레벨 상승"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isNew);
        PushEnchantAnswer(1001, 1, c.isNew);
        ASSERT_TRUE(Shown(UI::SkillUpFxBoxUI));
        SkillUpFxBoxUI* box = SkillBox();
        EXPECT_EQ(box->label_SkillOpen->text(), c.open);
        EXPECT_EQ(box->label_SkillName->text(), "정교한 타격 Lv.1");
        EXPECT_EQ(box->texture_NewSkill->gameObject()->activeSelf(), c.isNew);
        EXPECT_EQ(box->texture_UpgradeSkill->gameObject()->activeSelf(), !c.isNew);
        // Both effects must be played out before the next case: 2.1 s outlasts the skill clip and
        // 2.6 s the enchant clip. Otherwise the next pushed skill effect would wait behind the
        // unfinished one and its box would not show.
        Engine::Application::RunFor(2.1);
        box->OnClose();
        Engine::Application::RunFor(2.6);
        EnchantBox()->Close();
        EXPECT_FALSE(EventActionManager::Inst().isPlaying());
    }
}

TEST_F(EnchantEffectsTest, AnAnswerThatRaisedNoSkillGoesStraightToTheEnchantBox) {
    Engine::LogCapture log;
    // With skill id 0 the first effect ends without opening a box. It has already left the queue
    // when PushEnchantAnswer returns, so the single remaining event is the enchant effect.
    PushEnchantAnswer(0, 0, false);
    EXPECT_FALSE(Shown(UI::SkillUpFxBoxUI));
    EXPECT_TRUE(Shown(UI::EffectPlayerEnchantBoxUI));
    EXPECT_EQ(EventActionManager::Inst().events().size(), 1u);
    EXPECT_EQ(Problems(log), std::vector<std::string>{});
}

TEST_F(EnchantEffectsTest, ABoxLeftOpenByALoginDoesNotFinishAnEffectThatIsGone) {
    PushEnchantAnswer(1001, 1, true);
    ASSERT_TRUE(Shown(UI::SkillUpFxBoxUI));
    EventActionManager::Inst().Initialize(nullptr);  // the next login empties the queue
    // Emptying the queue does not close the box on screen, so it still has to run past its 2 s
    // before it can close. Its close must then find no effect to finish, and the enchant effect
    // dropped with the queue must not appear.
    Engine::Application::RunFor(2.1);
    SkillBox()->OnClose();
    EXPECT_FALSE(Shown(UI::SkillUpFxBoxUI));
    EXPECT_FALSE(Shown(UI::EffectPlayerEnchantBoxUI));
}

}  // namespace

}  // namespace EnchantEffectsTestLocal
