/*
 * Tests item icons built from their shipped template: what a click does for each icon type, and
 * what an icon shows with and without an item. The fixture sets up the shared tool tip overlay and
 * collects the IDs that icons report through onClickItem. Each test applies an item and a type to
 * an icon, then reads its widgets directly.
 */
#include "tests/ui/SampleContentFixture.h"

#include "club/items/ItemBase.h"
#include "engine/ui/Text.h"
#include "tables/content/ItemTBL.h"
#include "tables/progression/ItemUnit.h"
#include "ui/framework/UIResc.h"
#include "ui/items/ItemIconUI.h"
#include "ui/overlay/ToolTipUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/toolkit/UITexture.h"

#include <memory>
#include <string>
#include <vector>

namespace ItemIconTestLocal {

namespace {

using Type = ItemIconUI::Type;

// Icons made from the shipped icon template, with the tool tip overlay in place.
class ItemIconTest : public UITest::SampleContentFixture {
protected:
    void SetUp() override {
        SampleContentFixture::SetUp();
        // Icons open their tips through this static pointer, so it has to be set before the first
        // click.
        ToolTipUI::main = UIBase::MakeUI<ToolTipUI>(MakeUIObject("Overlay"), UIResc("Common", "ToolTipUI"));
        ASSERT_NE(ToolTipUI::main, nullptr);
    }
    void TearDown() override {
        // The tool tip statics outlive the test. They are cleared before the base class tears
        // down, or the next test would find pointers to objects of this one.
        ToolTipUI::main = nullptr;
        ToolTipUI::tooltipObjRoot = nullptr;
        ToolTipUI::poolRoot = nullptr;
        ToolTipUI::tooltipPool = nullptr;
        ToolTipUI::goExceptClose.reset();
        SampleContentFixture::TearDown();
    }

    ItemIconUI* MakeIcon() {
        ItemIconUI* icon = UIBase::MakeUI<ItemIconUI>(MakeUIObject("Root"), UIResc("ItemUI", "ItemIconUI"));
        // ASSERT_NE cannot be used in a function that returns a value, so a failure is only
        // recorded here and callers check for null again.
        EXPECT_NE(icon, nullptr);
        if (icon) icon->onClickItem = [this](const ItemInfo& info) { reported.push_back(info.iBase->itemID()); };
        return icon;
    }

    std::vector<int> reported;
};

TEST_F(ItemIconTest, AClickActsByTheIconType) {
    // The expected outcome of one click: the IDs reported, whether the selection sprite shows and
    // whether a tip is open.
    struct Case { Type type; bool interactable; std::vector<int> reported; bool focused; bool tip; };
    // Inven reports the item and marks it as selected, Campaign only reports it, and Mail opens a
    // tip instead of reporting. For None the click event is raised too, although the button is not
    // interactable, and nothing may come of it.
    const Case cases[] = {{Type::None, false, {}, false, false},
                          {Type::Inven, true, {101}, true, false},
                          {Type::Mail, true, {}, false, true},
                          {Type::Campaign, true, {101}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The list belongs to the fixture, so IDs from the case before have to be dropped first.
        reported.clear();
        ItemIconUI* icon = MakeIcon();
        ASSERT_NE(icon, nullptr);
        icon->Apply(std::make_shared<ItemBase>(ItemUnit(101, 12345)), c.type);
        EXPECT_EQ(icon->button_Item->interactable(), c.interactable);
        // The template's button calls the icon, as a tap does.
        icon->button_Item->onClick.Invoke();
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(icon->spriteAtlas_Selelct->gameObject()->activeSelf(), c.focused);
        EXPECT_EQ(icon->toolTipUI != nullptr, c.tip);
        if (c.tip) {
            // The second line of the tip is compared with the item table, so it follows the
            // table's text.
            EXPECT_EQ(icon->toolTipUI->label_Desc->text(), "일반 상자\n" + ItemTBL::GetData(101)->itemDesc());
            // A disabled icon closes its open tip: no tap could close it any more.
            icon->SetInteractable(false);
            EXPECT_EQ(icon->toolTipUI, nullptr);
        }
        // Tool tip state is shared by all icons, so it is reset before the next case makes its
        // own.
        ToolTipUI::Restore();
    }
}

TEST_F(ItemIconTest, ShowsPictureBackgroundAndGroupedCountAndWithoutAnInfoOnlyTheState) {
    ItemIconUI* icon = MakeIcon();
    ASSERT_NE(icon, nullptr);
    icon->Apply(std::make_shared<ItemBase>(ItemUnit(101, 12345)), Type::None);
    // The count of 12345 is shown with a separator between the thousands.
    EXPECT_EQ(icon->label_ItemCount->text(), "12,345");
    EXPECT_EQ(icon->spriteAtlas_ItemBG->spriteName(), "Item_BG_2");
    EXPECT_NE(icon->spriteAtlas_ItemBG->sprite(), nullptr);
    ASSERT_NE(icon->texture_ItemIcon->texture(), nullptr);
    // Kept to show below that an Apply without an item leaves the very same texture in place.
    const auto picture = icon->texture_ItemIcon->texture();

    // The cast picks the overload that takes an ItemInfo pointer. With null there is nothing to
    // draw, so count and picture stay from the Apply before, while the type still switches the
    // button: on for Inven, off for None.
    icon->Apply(static_cast<const ItemInfo*>(nullptr), Type::Inven);
    EXPECT_TRUE(icon->button_Item->interactable());
    EXPECT_EQ(icon->label_ItemCount->text(), "12,345");
    EXPECT_EQ(icon->texture_ItemIcon->texture(), picture);
    icon->Apply(static_cast<const ItemInfo*>(nullptr), Type::None);
    EXPECT_FALSE(icon->button_Item->interactable());
}

}  // namespace

}  // namespace ItemIconTestLocal
