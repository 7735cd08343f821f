/*
 * Covers a row of tabs that is built from a pooled template and passes the chosen index to a
 * callback. Infos prepares the entries, Apply turns them into tabs under the row, and OnSelect or
 * Select leads to onSelect, which the test points at its own list of indices.
 */
#include "ScrollFixture.h"

#include "engine/ui/Text.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/scroll/UnitTabListUI.h"
#include "ui/scroll/UnitTabUI.h"

#include <optional>
#include <string>
#include <vector>

namespace UnitTabListUITestLocal {

using namespace Engine;
using Unit::UnitTabListUI;
using Unit::UnitTabUI;

namespace {

// A row of tabs made from a pooled template with a title and a notice mark.
class UnitTabListUITest : public ScrollTest::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        RectTransform* tab = Ui("Tab");
        auto* tabUI = tab->gameObject()->AddComponent<UnitTabUI>();
        tabUI->text_Title = Ref<Engine::Text>(Ui("Title", tab)->gameObject()->AddComponent<Engine::Text>());
        tabUI->go_NotiIcon = Ref<GameObject>(Ui("Noti", tab)->gameObject());
        tab->gameObject()->SetActive(false);
        GameObject* listObject = Ui("Tabs", canvas)->gameObject();
        // The pool sits on the list's own object and is there before the list component is added.
        listObject->AddComponent<GameObjectPool>();
        row = Ui("Row", canvas)->gameObject();
        list = listObject->AddComponent<UnitTabListUI>();
        list->content = Ref<GameObject>(row);
        list->tabTemplate = Ref<UnitTabUI>(tabUI);
    }

    UnitTabListUI::TabInfos Infos(int n) {
        UnitTabListUI::TabInfos infos;
        for (int i = 0; i < n; ++i) {
            UnitTabUI::SetInfo info;
            info.index = i;
            info.title = "T" + std::to_string(i);
            // Just tab 1 gets the notice mark, so it can be checked both shown and hidden.
            info.notiSwitch = i == 1;
            infos.emplace_back(info);
        }
        return infos;
    }

    GameObject* row = nullptr;
    UnitTabListUI* list = nullptr;
    std::vector<int> chosen;
};

}  // namespace

TEST_F(UnitTabListUITest, ApplyMakesATabPerPresentEntry) {
    UnitTabListUI::TabInfos infos = Infos(3);
    // An empty entry keeps its slot: tabs() still has three elements, the last one null, while the
    // row gets two children. Tab indices therefore keep matching the entries.
    infos[2].reset();
    list->Apply(&infos, 0);
    ASSERT_EQ(list->tabs().size(), 3u);
    EXPECT_EQ(row->transform()->childCount(), 2);
    EXPECT_EQ(list->tabs()[0]->text_Title->text(), "T0");
    EXPECT_FALSE(list->tabs()[0]->go_NotiIcon->activeSelf());
    EXPECT_TRUE(list->tabs()[1]->go_NotiIcon->activeSelf());
    EXPECT_FALSE(list->tabs()[2]);
    // A null list is ignored and not treated as an empty one, so the three slots stay.
    list->Apply(nullptr, 0);
    EXPECT_EQ(list->tabs().size(), 3u);
}

TEST_F(UnitTabListUITest, SelectNeedsAListenerAndAnExistingTab) {
    UnitTabListUI::TabInfos infos = Infos(3);
    list->Apply(&infos, 0);
    // Without a listener nothing happens, not even the highlight.
    list->tabs()[2]->OnSelect();
    EXPECT_TRUE(chosen.empty());
    // Set after Apply, so the initial index 0 is not recorded.
    list->onSelect = [this](int i) { chosen.push_back(i); };
    list->tabs()[2]->OnSelect();
    // 7 and -1 name no tab and leave no trace; the record holds just the two OnSelect calls, in
    // the order they were made.
    list->Select(7);
    list->Select(-1);
    list->tabs()[1]->OnSelect();
    EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
}

}  // namespace UnitTabListUITestLocal
