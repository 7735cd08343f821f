#include "tests/ui/player/PlayerUIFixture.h"

#include "club/tendency/PlayerTendencyNodeBase.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "tables/Utility.h"
#include "tables/progression/TendencyListTBL.h"
#include "ui/player/PlayerTendencyCompleteBoxUI.h"

#include <deque>
#include <string>
#include <vector>

namespace {

// Complete nodes made from rows of the given kinds; kind k describes itself with string
// 1180000 + k, as the shipped tree rows do.
class PlayerTendencyBoxesTest : public UITest::PlayerUIFixture {
protected:
    PlayerTendencyCompleteBoxUI::Nodes Nodes(const std::vector<std::pair<int, int>>& kindAndValue) {
        PlayerTendencyCompleteBoxUI::Nodes nodes;
        for (const auto& [kind, value] : kindAndValue) {
            PlayerTendencyNodeData& row = rows.emplace_back();
            row.kindType = kind;
            row.effectValue = value;
            row.kindDesc = 1180000 + kind;
            nodes.push_back(&items.emplace_back(&row));
        }
        return nodes;
    }
    static std::string Desc(int kind, int sum) { return Manage::Utility::GetStringFormat(1180000 + kind, sum); }

    std::deque<PlayerTendencyNodeData> rows;
    std::deque<PlayerTendencyNodeBase> items;
};

TEST_F(PlayerTendencyBoxesTest, TheCompletionBoxSumsEachKindAndBreaksLinesBeforeOtherThanStatisticKinds) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> nodes;
        std::string shown;
    };
    const Case cases[] = {
        {"kinds 1, 2, 81 given out of order", {{81, 5}, {2, 3}, {1, 2}}, Desc(1, 2) + " " + Desc(2, 3) + "\n" + Desc(81, 5)},
        {"one kind summed over its nodes", {{1, 2}, {1, 3}, {1, 4}}, Desc(1, 9)},
        {"other kinds each on a line", {{82, 1}, {61, 1}, {81, 2}}, Desc(61, 1) + "\n" + Desc(81, 2) + "\n" + Desc(82, 1)},
        {"no complete node", {}, Manage::Utility::GetString(1102029)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        PlayerTendencyCompleteBoxUI* box = PlayerTendencyCompleteBoxUI::OpenBox(Nodes(c.nodes), [&](bool on) { closed = on; });
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->label_Desc);
        EXPECT_EQ(Engine::UIAutomation::ReadText(box->label_Desc->gameObject()), c.shown);
        EXPECT_EQ(Engine::UIAutomation::ReadText(box->gameObject()->transform()->Find("Frame/Title")->gameObject()),
                  Manage::Utility::GetString(1102011));
        // The confirm button hands the zoom back to the tree and hides the box.
        ASSERT_TRUE(Engine::UIAutomation::Press("btn_Ok"));
        EXPECT_TRUE(closed);
        EXPECT_FALSE(box->gameObject()->activeSelf());
    }
}

TEST_F(PlayerTendencyBoxesTest, TheSummaryIgnoresMissingNodes) {
    PlayerTendencyCompleteBoxUI::Nodes nodes = Nodes({{2, 4}});
    nodes.insert(nodes.begin(), nullptr);
    EXPECT_EQ(PlayerTendencyCompleteBoxUI::Summary(nodes), Desc(2, 4));
    EXPECT_EQ(PlayerTendencyCompleteBoxUI::Summary({nullptr}), Manage::Utility::GetString(1102029));
}

}  // namespace
