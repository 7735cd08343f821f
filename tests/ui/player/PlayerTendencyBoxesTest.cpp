/*
 * Tests three boxes around a tendency tree: the summary of complete nodes, the reset box and the
 * node detail box. The summary gets nodes built from rows the fixture owns; the other two get a
 * SetInfo filled from a card made by TreeCard, and they read points and the selected node from it.
 * Sends go to lambdas that record them, and answers are played through a recorder. Closing a box
 * reports true through the callback given at opening, which is how the tree gets its zoom back.
 */
#include "tests/ui/player/PlayerUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "club/tendency/PlayerTendencyNodeBase.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "tables/Utility.h"
#include "tables/progression/TendencyListTBL.h"
#include "club/account/UserInfo.h"
#include "club/card/PlayerBase.h"
#include "club/items/ItemManager.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "club/tendency/PlayerTendencySetInfo.h"
#include "engine/ui/Button.h"
#include "ui/player/PlayerTendencyCompleteBoxUI.h"
#include "ui/player/PlayerTendencyResetBoxUI.h"
#include "ui/player/PlayerTendencyNodeDetailBoxUI.h"
#include "ui/message/MessageUI.h"

#include <map>

#include <deque>
#include <string>
#include <vector>

namespace PlayerTendencyBoxesTestLocal {

namespace {

// Complete nodes made from rows of the given kinds; kind k describes itself with string
// 1180000 + k, as the shipped tree rows do.
class PlayerTendencyBoxesTest : public UITest::PlayerUIFixture {
protected:
    void TearDown() override {
        // The message box is reached through a static pointer, so it is cleared here; a later test
        // could otherwise read the message of this one.
        MessageUI::main = nullptr;
        PlayerUIFixture::TearDown();
    }
    // Turns pairs of kind and value into node pointers for the box. The pointers lead into the
    // fixture's deques and stay valid until the fixture is destroyed, also when Nodes is called
    // again for the next case.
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
    // The text expected for one kind, with the sum over its nodes filled into the kind's string.
    static std::string Desc(int kind, int sum) { return Manage::Utility::GetStringFormat(1180000 + kind, sum); }

    // Deques, because adding at the end leaves the existing elements where they are, while a
    // growing vector would move them and break the stored pointers. The rows are declared first,
    // so they are destroyed after the nodes that were built from them.
    std::deque<PlayerTendencyNodeData> rows;
    std::deque<PlayerTendencyNodeBase> items;
};

TEST_F(PlayerTendencyBoxesTest, TheCompletionBoxSumsEachKindAndBreaksLinesBeforeOtherThanStatisticKinds) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> nodes;
        std::string shown;
    };
    // The output is ordered by kind, whatever the input order. In the first case 1 and 2 share a
    // line and 81 starts a new one; in the second 2, 3 and 4 become a single text with 9; in the
    // third each of 61, 81 and 82 has its own line.
    const Case cases[] = {
        {"kinds 1, 2, 81 given out of order", {{81, 5}, {2, 3}, {1, 2}}, Desc(1, 2) + " " + Desc(2, 3) + "\n" + Desc(81, 5)},
        {"one kind summed over its nodes", {{1, 2}, {1, 3}, {1, 4}}, Desc(1, 9)},
        {"other kinds each on a line", {{82, 1}, {61, 1}, {81, 2}}, Desc(61, 1) + "\n" + Desc(81, 2) + "\n" + Desc(82, 1)},
        {"no complete node", {}, Manage::Utility::GetString(1102029)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so the check below shows that this press, and not an earlier one,
        // ran the callback.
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
    // The null goes in front, so it is met before the valid node and must be stepped over rather
    // than end the sum.
    nodes.insert(nodes.begin(), nullptr);
    EXPECT_EQ(PlayerTendencyCompleteBoxUI::Summary(nodes), Desc(2, 4));
    // A list holding nothing but null reads the same as an empty one.
    EXPECT_EQ(PlayerTendencyCompleteBoxUI::Summary({nullptr}), Manage::Utility::GetString(1102029));
}

// A card with a tendency tree, its first node developed by the given points.
std::shared_ptr<PlayerBase> TreeCard(int points, int total = 20) {
    // Takes the first card of the table that has a tree, so repeated calls give cards on the same
    // tree. It gives null when no card has one.
    for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
        auto card = PlayerFactory::BuildNewCard(tid);
        if (!card || !card->tendencyBase()) continue;
        card->tendencyBase()->SetTendencyPoint(total);
        // With 0 points the node is left untouched, which is a different state from a node already
        // begun: the detail box then sends "new" instead of "levelup".
        if (points > 0) card->tendencyBase()->SetNodeBase(1, points);
        return card;
    }
    return nullptr;
}

// The shipped reset row costs 100 cash or one reset item (601).
TEST_F(PlayerTendencyBoxesTest, TheResetBoxEnablesOnlyWhatTheUserCanPayAndSendsTheChosenPayment) {
    using State = PlayerTendencyResetBoxUI::State;
    struct Case {
        const char* name;
        int cash;
        int items;
        int points;
        State cashState;
        State itemState;
    };
    // The price is 100 cash or one item, so 50 cash is too little and 200 is enough. Being unable
    // to pay comes before having no points used: the last case has neither and shows Unavailable,
    // while the third can pay and shows NoPointsUsed. The 3 points complete node 1, which a reset
    // needs before it sends.
    const Case cases[] = {
        {"50 cash and two items", 50, 2, 3, State::Unavailable, State::Available},
        {"enough cash, no item", 200, 0, 3, State::Available, State::Unavailable},
        {"no point used", 200, 2, 0, State::NoPointsUsed, State::NoPointsUsed},
        {"no point used and nothing to pay", 50, 0, 0, State::Unavailable, State::Unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the case with a fresh item manager, so reset items added by the case before do
        // not count here.
        ItemManager::Initialize();
        UserInfo::SetMoneyWithoutSave(MoneyType::Cash, c.cash);
        if (c.items > 0) ItemManager::Inst().AddItemBase(601, c.items, 0);
        auto card = TreeCard(c.points);
        ASSERT_NE(card, nullptr);
        PlayerTendency::SetInfo info;
        info.SetPlayer(card);
        std::vector<std::pair<int, int>> sent;
        PlayerTendencyResetBoxUI::Packets links;
        // Records card and item and reports success. The item id tells the payments apart: 0 for
        // cash, 601 for the reset item.
        links.sendPlayerTendencyClear = [&](int cardID, int itemID) {
            sent.emplace_back(cardID, itemID);
            return true;
        };
        PlayerTendencyResetBoxUI* box = PlayerTendencyResetBoxUI::OpenBox(&info, links, {});
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->cashState, c.cashState);
        EXPECT_EQ(box->itemState, c.itemState);
        EXPECT_EQ(box->button_UseCash->interactable(), c.cashState == State::Available);
        EXPECT_EQ(box->button_UseItem->interactable(), c.itemState == State::Available);
        const auto labelOf = [](State s, int amount) {
            // Only Unavailable uses the other string; with no points used the price is still shown
            // in the normal one.
            return Manage::Utility::GetStringFormat(s == State::Unavailable ? 1102028 : 1102015, std::to_string(amount));
        };
        EXPECT_EQ(Engine::UIAutomation::ReadText(box->label_UseCash->gameObject()), labelOf(c.cashState, 100));
        EXPECT_EQ(Engine::UIAutomation::ReadText(box->label_UseItem->gameObject()), labelOf(c.itemState, 1));
        EXPECT_EQ(Engine::UIAutomation::ReadText(box->label_TendencyPoint->gameObject()),
                  Manage::Utility::GetStringFormat(1102014, c.points));
        // Both buttons are pressed in every case and the results of the presses are ignored on
        // purpose: a disabled button must leave no trace in sent, which is compared below. Cash
        // comes first, so its entry is expected first.
        Engine::UIAutomation::Press("btn_UseCash");
        Engine::UIAutomation::Press("btn_UseItem");
        std::vector<std::pair<int, int>> expected;
        if (c.cashState == State::Available) expected.emplace_back(card->uniqueID(), 0);
        if (c.itemState == State::Available) expected.emplace_back(card->uniqueID(), 601);
        EXPECT_EQ(sent, expected);
        box->Close();
    }
}

TEST_F(PlayerTendencyBoxesTest, AResetWithoutACompleteNodeShowsTheToastAndSendsNothing) {
    UserInfo::SetMoneyWithoutSave(MoneyType::Cash, 500);
    auto card = TreeCard(1);  // one point of three: used but not complete
    ASSERT_NE(card, nullptr);
    PlayerTendency::SetInfo info;
    info.SetPlayer(card);
    int sends = 0;
    PlayerTendencyResetBoxUI::Packets links;
    // Counts the call and returns true in one expression, since the count is above 0 after the
    // increment.
    links.sendPlayerTendencyClear = [&](int, int) { return ++sends > 0; };
    bool closed = false;
    PlayerTendencyResetBoxUI* box = PlayerTendencyResetBoxUI::OpenBox(&info, links, [&](bool on) { closed = on; });
    ASSERT_NE(box, nullptr);
    // One used point is enough to make the button available. Whether a node is complete is looked
    // at when the button is pressed, and that is where the toast comes from.
    ASSERT_EQ(box->cashState, PlayerTendencyResetBoxUI::State::Available);
    ASSERT_TRUE(Engine::UIAutomation::Press("btn_UseCash"));
    EXPECT_EQ(sends, 0);
    EXPECT_EQ(ToastText(), Manage::Utility::GetString(1102029));
    // The tree box closes it on the reset answer and gets its zoom back.
    PlayerTendencyResetBoxUI::CloseBox();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

// Node 1 of the card's tree has no prerequisite; M is its maxCount.
TEST_F(PlayerTendencyBoxesTest, TheNodeDetailBoxDevelopsANodeWhileItIsIncompleteAndAffordable) {
    // A card used just to read the node's maximum. The cases build theirs with the same function,
    // so they are on the same tree and the maximum holds for them too.
    const auto probe = TreeCard(0);
    ASSERT_NE(probe, nullptr);
    PlayerTendency::SetInfo probeInfo;
    probeInfo.SetPlayer(probe);
    ASSERT_NE(probeInfo.GetNodeInfo(1), nullptr);
    const int m = probeInfo.GetNodeInfo(1)->nodeData()->maxCount;
    // With a smaller maximum, one point would complete the node or leave nothing to be short of,
    // and the cases below would lose their meaning.
    ASSERT_GE(m, 3);
    struct Case {
        const char* name;
        int points;
        int total;
        bool enabled;
        const char* sent;
    };
    // The total includes the points already in the node. With a maximum of 3, the third case has 2
    // in total and 1 spent: 1 is left but 2 are needed. In the second case 19 are left for the
    // same 2.
    const Case cases[] = {
        {"a new node", 0, 20, true, "new"},
        {"one point in, the rest affordable", 1, 20, true, "levelup"},
        {"one point in, one short of the rest", 1, m - 1, false, ""},
        {"complete", m, 20, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = TreeCard(c.points, c.total);
        PlayerTendency::SetInfo info;
        info.SetPlayer(card);
        // The box shows the node selected in the info, so the selection has to be made before it
        // is opened.
        ASSERT_TRUE(info.SetNode(info.GetNodeInfo(1)));
        std::string sent;
        auto server = std::make_shared<UITest::RecordingAnswers>();
        PlayerTendencyNodeDetailBoxUI::Packets links;
        // The comma expression first notes which message was sent and then returns the check of
        // the ids, so a wrong card or node makes the send fail.
        links.sendPlayerTendencyNew = [&](int cardID, int nodeNo) { return (sent = "new", cardID == card->uniqueID() && nodeNo == 1); };
        links.sendPlayerTendencyLevelUp = [&](int, int nodeNo) { return (sent = "levelup", nodeNo == 1); };
        links.answers = UITest::Bound(server, UI::PlayerTendencyNodeDetailBoxUI);
        bool closed = false;
        PlayerTendencyNodeDetailBoxUI* box = PlayerTendencyNodeDetailBoxUI::OpenBox(&info, links, [&](bool on) { closed = on; });
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->button_DevelopOK->interactable(), c.enabled);
        EXPECT_EQ(Engine::UIAutomation::ReadText(box->uiNodeDescInfo.label_NodePoint->gameObject()),
                  Manage::Utility::GetStringFormat(1102008, c.points, m));
        // Pressed in the disabled cases as well; sent must then remain empty.
        Engine::UIAutomation::Press("btn_DevelopOK");
        EXPECT_EQ(sent, c.sent);
        // Clear gives back the answers the box registered, which leaves the recorder without
        // pages. Close then runs the callback and drops the selected node.
        box->Clear();
        EXPECT_TRUE(server->pages.empty());
        box->Close();
        EXPECT_TRUE(closed);
        EXPECT_EQ(info.selNode, nullptr);
    }
}

TEST_F(PlayerTendencyBoxesTest, ALevelUpAnswerShowsTheFinishMessageAndClosesTheNodeDetailBox) {
    auto card = TreeCard(1);
    ASSERT_NE(card, nullptr);
    PlayerTendency::SetInfo info;
    info.SetPlayer(card);
    ASSERT_TRUE(info.SetNode(info.GetNodeInfo(1)));
    auto server = std::make_shared<UITest::RecordingAnswers>();
    PlayerTendencyNodeDetailBoxUI::Packets links;
    links.answers = UITest::Bound(server, UI::PlayerTendencyNodeDetailBoxUI);
    PlayerTendencyNodeDetailBoxUI* box = PlayerTendencyNodeDetailBoxUI::OpenBox(&info, links, {});
    ASSERT_NE(box, nullptr);
    // Opening the box registers for both answers in this order, and the answer below reaches it
    // through that registration.
    ASSERT_EQ(server->Of(UI::PlayerTendencyNodeDetailBoxUI),
              (std::vector<Net::PROTOCOL_TYPE>{Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_NEW, Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LEVELUP}));
    const std::string name = Manage::Utility::GetString(info.GetNodeInfo(1)->nodeData()->nodeNameID);
    // The answer alone closes the box and drops the selection; no button is pressed here.
    ASSERT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LEVELUP), 1);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_EQ(info.selNode, nullptr);
    ASSERT_NE(MessageUI::main.get(), nullptr);
    // Searches for the text instead of comparing it whole, because the message box may hold other
    // labels too.
    EXPECT_NE(Engine::UIAutomation::ReadText(MessageUI::main->gameObject()).find(Manage::Utility::GetStringFormat(1102020, name)),
              std::string::npos);
}

}  // namespace

}  // namespace PlayerTendencyBoxesTestLocal
