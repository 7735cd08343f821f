/*
 * Loads scroll prefabs from the source tree and checks that they work as they come. Make parses a
 * prefab's JSON, instantiates it under the canvas and runs a frame; the tests then look up
 * components on its root and try a little of their behaviour, such as recycling a view or applying
 * a count. This catches mistakes in the prefab data that tests with hand-built objects can't see.
 */
#include "ScrollFixture.h"

#include "engine/log/Debug.h"
#include "engine/serialize/Prefab.h"
#include "engine/ui/EndlessScroll.h"
#include "engine/ui/ScrollSnap.h"
#include "ui/scroll/InfiniteScrollRect.h"
#include "ui/scroll/InfiniteScrollSnap.h"
#include "ui/scroll/LoopScrollRect.h"
#include "ui/scroll/RecyclingListViewItem.h"
#include "ui/scroll/UnitLoopScrollItem.h"
#include "ui/scroll/UnitLoopScrollUI.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace ScrollTemplatesTestLocal {

using namespace Engine;

namespace {

// The shipped scroll templates, made as a screen would make them.
class ScrollTemplatesTest : public ScrollTest::ScrollFixture {
protected:
    GameObject* Make(const std::string& name) {
        const auto path = std::filesystem::path(VESK_SOURCE_DIR) / "data/resources/UI/Common/Scroll" / (name + ".prefab.json");
        std::ifstream in(path);
        // Starts before the prefab is made, so errors and warnings from instantiation and from the
        // first frame both fail the test.
        LogCapture capture;
        // A missing file fails the test too, since parsing an unreadable stream throws.
        GameObject* go = Prefab::Instantiate(nlohmann::json::parse(in), canvas);
        Frame();
        EXPECT_TRUE(capture.Messages(LogType::Error).empty()) << name;
        EXPECT_TRUE(capture.Messages(LogType::Warning).empty()) << name;
        return go;
    }
};

}  // namespace

TEST_F(ScrollTemplatesTest, InfiniteListCarriesItsViewCountAndRecycles) {
    GameObject* go = Make("InfiniteList");
    ASSERT_NE(go, nullptr);
    auto* list = go->GetComponent<InfiniteScrollRect>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->viewCount(), 8);
    EXPECT_EQ(list->oriChilds.size(), 8u);
    list->OnStart(list->viewCount(), 30);
    std::vector<int> filled;
    // Added after OnStart, so the first fill isn't recorded. The eight views hold rows 0 to 7, and
    // the one that is recycled takes row 8.
    list->onItemUpdated().Add([&filled](RectTransform*, int index) { filled.push_back(index); });
    list->content()->SetAnchoredPosition({0, 250});
    list->UpdateItem();
    EXPECT_EQ(filled, (std::vector<int>{8}));
}

TEST_F(ScrollTemplatesTest, LoopListIsWiredToItsPager) {
    GameObject* go = Make("LoopList");
    auto* carousel = go->GetComponent<Unit::UnitLoopScrollUI>();
    ASSERT_NE(carousel, nullptr);
    // Compares addresses, so a reference that resolved to some other object's component would
    // fail.
    EXPECT_EQ(carousel->uiLoopScroll.get(), go->GetComponent<LoopScrollRect>());
    EXPECT_EQ(carousel->uiSnap.get(), go->GetComponent<ScrollSnap>());
    EXPECT_EQ(carousel->Apply(5).size(), 5u);
    EXPECT_EQ(go->GetComponent<LoopScrollRect>()->totalCount(), 5);
}

TEST_F(ScrollTemplatesTest, PagerPagesAndWrapsItsChildren) {
    GameObject* go = Make("Pager");
    auto* snap = go->GetComponent<InfiniteScrollSnap>();
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->totalPages, 5);
    // Five pages have four gaps between them, hence 1 / 4.
    EXPECT_FLOAT_EQ(snap->step, 0.25f);
    EXPECT_TRUE(go->GetComponent<EndlessScroll>()->isInitialized());
}

TEST_F(ScrollTemplatesTest, ItemTemplatesCarryTheirItemParts) {
    EXPECT_NE(Make("ListRow")->GetComponent<RecyclingListViewItem>(), nullptr);
    EXPECT_NE(Make("ListCell")->GetComponent<Unit::UnitLoopScrollItem>(), nullptr);
}

}  // namespace ScrollTemplatesTestLocal
