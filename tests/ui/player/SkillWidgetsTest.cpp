/*
 * Drives the skill icon and the lines of its tool tip, built by hand under the overlay root. A
 * test applies a skill id and level to an icon, taps it to open the tool tip, and reads the lines
 * back through the icon's uiToolTip. Tool tips hang under one static root, so a test that goes on
 * after opening one closes it with ToolTipUI::Restore.
 */
#include "tests/ui/player/PlayerUIFixture.h"

#include "club/card/PlayerBaseSkill.h"
#include "engine/loop/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/progression/SkillListTBL.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/player/PlayerSkillItemUI.h"
#include "ui/player/SkillToolTipItemUI.h"
#include "ui/toolkit/ColorRegister.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <string>
#include <vector>

namespace SkillWidgetsTestLocal {

namespace {

class SkillWidgetsTest : public UITest::PlayerUIFixture {
protected:
    template <class T>
    static T* Add(const std::string& name, Engine::GameObject* parent) {
        return MakeUIObject(name, parent)->AddComponent<T>();
    }
    // No template is loaded here, so each part the icon draws on is made and linked by hand. The
    // icon hangs under the overlay root, and its parts are its own children.
    PlayerSkillItemUI* MakeIcon() {
        auto* icon = Add<PlayerSkillItemUI>("Skill", MainUI::rootOverlay());
        icon->goTooltipRoot = MakeUIObject("TooltipRoot", icon->gameObject());
        icon->img_BG = Add<Vesk::UI::UISpriteAtlas>("BG", icon->gameObject());
        icon->img_icon = Add<Vesk::UI::UISpriteAtlas>("Icon", icon->gameObject());
        icon->img_Edge = Add<Vesk::UI::UISpriteAtlas>("Edge", icon->gameObject());
        icon->img_Mask = Add<Engine::Image>("Mask", icon->gameObject());
        icon->img_Select = Add<Engine::Image>("Select", icon->gameObject());
        return icon;
    }
    // The lines exist only while the icon holds a tool tip; before the first tap the list is
    // empty.
    static std::vector<SkillToolTipItemUI*> Lines(const PlayerSkillItemUI* icon) {
        return icon->uiToolTip ? icon->uiToolTip->gameObject()->GetComponentsInChildren<SkillToolTipItemUI>(true)
                               : std::vector<SkillToolTipItemUI*>{};
    }
    // Counts the active children of the tool tip root only, so a closed bubble that is still
    // parented there does not count.
    static int ShownBubbles() {
        int n = 0;
        const Engine::Transform* t = ToolTipUI::tooltipObjRoot->transform();
        for (int i = 0; i < t->childCount(); ++i) n += t->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // The cases below rely on this skill having exactly three levels in the sample tables, one
    // tool tip line for each.
    static constexpr int skillID = 1001;
};

TEST_F(SkillWidgetsTest, ToolTipLinesShowOwnedLevelsInColourAndTheOthersLocked) {
    struct Line { bool owned; std::string title; };
    struct Case { int level; std::vector<Line> lines; bool masked; };
    const Case cases[] = {
        {0, {{false, "정교한 타격 Lv.1"}, {false, "정교한 타격 Lv.2"}, {false, "정교한 타격 Lv.3"}}, true},
        {2, {{true, "정교한 타격 Lv.1"}, {true, "정교한 타격 Lv.2"}, {false, "정교한 타격 Lv.3"}}, false},
    };
    const Engine::Color owned = ColorRegister::GetColor(98);
    const Engine::Color locked = ColorRegister::GetColor(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerSkillItemUI* icon = MakeIcon();
        icon->Apply(PlayerBase::SkillInfo(skillID, c.level));
        // An unopened skill wears its level-1 look under the mask.
        const SkillData* look = SkillListTBL::GetData(skillID, c.level > 0 ? c.level : 1);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(icon->img_BG->spriteName(), look->skillBG);
        EXPECT_EQ(icon->img_icon->spriteName(), look->skillIcon);
        EXPECT_EQ(icon->img_Mask->gameObject()->activeSelf(), c.masked);

        // The tap builds the tool tip, so the lines can be read only after it.
        icon->OnClickActiveToolTip();
        const std::vector<SkillToolTipItemUI*> lines = Lines(icon);
        // Asserted, not expected: the loop below indexes both lists by the same number.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i]->label_Title->text(), c.lines[i].title);
            // Mask and lock text go together and are the opposite of the rating image, so a line
            // shows either its rating or its lock.
            EXPECT_EQ(lines[i]->img_Mask->gameObject()->activeSelf(), !c.lines[i].owned);
            EXPECT_EQ(lines[i]->label_LockDesc->gameObject()->activeSelf(), !c.lines[i].owned);
            EXPECT_EQ(lines[i]->img_Rating->gameObject()->activeSelf(), c.lines[i].owned);
            EXPECT_EQ(lines[i]->label_Title->color(), c.lines[i].owned ? owned : locked);
            // The rating text is filled on locked lines too, although the rating image is hidden
            // there.
            EXPECT_NE(lines[i]->label_Rating->text(), "");
        }
        // Closes this case's tool tip, so the next icon opens its own with none left over.
        ToolTipUI::Restore();
    }
}

TEST_F(SkillWidgetsTest, ASecondTapReplacesTheToolTipAndTheMarkGoesWhenItCloses) {
    PlayerSkillItemUI* icon = MakeIcon();
    icon->Apply(PlayerBase::SkillInfo(skillID, 1));
    EXPECT_FALSE(icon->img_Select->gameObject()->activeSelf());
    icon->OnClickActiveToolTip();
    // Two taps in a row without a close between them. The second must replace the first bubble,
    // leaving one bubble with 3 lines, not two bubbles or 6 lines.
    icon->OnClickActiveToolTip();
    EXPECT_EQ(ShownBubbles(), 1);
    EXPECT_EQ(Lines(icon).size(), 3u);
    // The select mark is read after a few frames, both on opening and on closing, so a mark that
    // follows the tool tip's state from frame to frame has time to change.
    Engine::Application::RunFrames(3);
    EXPECT_TRUE(icon->img_Select->gameObject()->activeSelf());

    ToolTipUI::Restore();
    Engine::Application::RunFrames(3);
    EXPECT_FALSE(icon->img_Select->gameObject()->activeSelf());
}

TEST_F(SkillWidgetsTest, AnIconWithoutARowKeepsItsLookAndALineWithoutARowChangesNothing) {
    PlayerSkillItemUI* icon = MakeIcon();
    icon->Apply(PlayerBase::SkillInfo(skillID, 2));
    const std::string bg = icon->img_BG->spriteName();
    // No row has this id. The sprite stays as it was, yet skillInfo takes the new id, so the look
    // and the data of the icon differ from here on.
    icon->Apply(PlayerBase::SkillInfo(987654, 1));
    EXPECT_EQ(icon->img_BG->spriteName(), bg);
    EXPECT_EQ(icon->skillInfo.skillID, 987654);

    auto* line = Add<SkillToolTipItemUI>("Line", MainUI::rootOverlay());
    line->label_Title = Add<Engine::Text>("Title", line->gameObject());
    // Level 9 has no row, so Apply must leave the title empty. Only the title label is linked on
    // this line.
    line->Apply(PlayerBase::SkillInfo(skillID, 9), 9);
    EXPECT_EQ(line->label_Title->text(), "");
}

}  // namespace

}  // namespace SkillWidgetsTestLocal
