/*
 * Runs the tendency tree box together with the boxes it opens: node detail, preview, reset and
 * summary. Open builds the box on a card from TreeCard and runs frames until the layout has
 * loaded, after which the helpers find icons, pips and lines by node number. One recorder holds
 * the answers of the tree, detail and preview boxes under their own ids, so a test can answer a
 * chosen box. The zoom is the state the boxes share: it is off while one of them is open and on
 * again once it closes.
 */
#include "tests/ui/player/PlayerUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "base/assets/AsyncAsset.h"
#include "club/card/PlayerBase.h"
#include "club/collection/PlayerFactory.h"
#include "club/tendency/PlayerTendencyBase.h"
#include "engine/loop/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAutomation.h"
#include "tables/Utility.h"
#include "tables/card/PlayerTBL.h"
#include "tables/define/PlayerDefineKindTBL.h"
#include "tables/progression/TendencyDefineTBL.h"
#include "ui/anim/UIZoomInOut.h"
#include "ui/framework/MainUI.h"
#include "ui/overlay/WaitingUI.h"
#include "ui/player/PlayerDetailBoxUI.h"
#include "ui/player/PlayerDetailMainGroupUI.h"
#include "ui/player/PlayerTendencyBoxUI.h"
#include "ui/player/PlayerTendencyCompleteBoxUI.h"
#include "ui/player/PlayerTendencyNodeUI.h"
#include "ui/player/PlayerTendencyPreviewBoxUI.h"

#include <map>
#include <string>

namespace PlayerTendencyTreeTestLocal {

namespace {

// Cards of different trees, each with its own points; node 1 of every shipped tree has no
// prerequisite and three points at most, node 2 needs node 1.
class PlayerTendencyTreeTest : public UITest::PlayerUIFixture {
protected:
    void TearDown() override {
        // The waiting overlay is reached through a static pointer, which is cleared so the next
        // test does not find the overlay of this one.
        WaitingUI::main = nullptr;
        PlayerUIFixture::TearDown();
    }
    // Gives a card with 20 tendency points in total and the given part of them in node 1. With
    // skipTrees above 0, cards on the tree handed out last are passed over, so TreeCard(1)
    // followed by TreeCard(0, 1) yields two different trees. Null means the table has no such
    // card.
    std::shared_ptr<PlayerBase> TreeCard(int nodeOnePoints, int skipTrees = 0) {
        int seen = -1;
        for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
            auto card = PlayerFactory::BuildNewCard(tid);
            if (!card || !card->tendencyBase()) continue;
            if (card->tendencyBase()->tendencyID == lastTree_ && skipTrees > 0) continue;
            if (++seen < 0) continue;
            lastTree_ = card->tendencyBase()->tendencyID;
            card->tendencyBase()->SetTendencyPoint(20);
            if (nodeOnePoints > 0) card->tendencyBase()->SetNodeBase(1, nodeOnePoints);
            return card;
        }
        return nullptr;
    }
    // The three boxes share one recorder but are bound under separate ids; this is what lets
    // AnswerTo address the tree box alone.
    PlayerTendencyBoxUI::Packets Packets() {
        PlayerTendencyBoxUI::Packets p;
        p.answers = UITest::Bound(server, UI::PlayerTendencyBoxUI);
        p.node.answers = UITest::Bound(server, UI::PlayerTendencyNodeDetailBoxUI);
        p.preview.answers = UITest::Bound(server, UI::PlayerTendencyPreviewBoxUI);
        // The develop button of the preview ends up here. The pair keeps the card and the node
        // number so the test can see how many sends a path causes.
        p.preview.sendPlayerTendencyLineNew = [this](int cardID, int nodeNo) {
            sent.emplace_back(cardID, nodeNo);
            return true;
        };
        p.makeLoader = AsyncAsset::Maker();
        return p;
    }
    // Opens the box and lets the layout load.
    PlayerTendencyBoxUI* Open(const std::shared_ptr<PlayerBase>& card) {
        PlayerTendencyBoxUI* box = PlayerTendencyBoxUI::OpenBox(card, Packets());
        EXPECT_NE(box, nullptr);
        // The layout arrives through the asynchronous loader, so uiNodeList is not to be relied on
        // until these frames have run.
        Engine::Application::RunFor(0.2);
        return box;
    }
    // Finds the icon of a node. Null can mean that the layout is not loaded, that it has no place
    // for this node, or that the place has no icon.
    static PlayerTendencyNodeIconUI* Icon(PlayerTendencyBoxUI* box, int nodeNo) {
        if (!box || !box->uiNodeList) return nullptr;
        for (PlayerTendencyNodeItemUI* item : box->uiNodeList->lstNodeItems)
            if (item->nodeNo == nodeNo) return item->uiNodeIcon.get();
        return nullptr;
    }
    static bool Shown(const Engine::Ref<Engine::Image>& image) { return image && image->gameObject()->activeInHierarchy(); }
    // Counts the pips in use, or with lit set, those whose ON sprite is active too. A node with a
    // maximum of 3 and 1 point held gives 3 and 1.
    static int Pips(const PlayerTendencyNodeIconUI& icon, bool lit) {
        int count = 0;
        for (const auto& pip : icon.uiNodePoints)
            count += pip.root && pip.root->activeSelf() && (!lit || (pip.sprite_PointON && pip.sprite_PointON->gameObject()->activeSelf())) ? 1 : 0;
        return count;
    }
    // Finds the line that comes from the given prerequisite. Inactive lines are passed over, so a
    // result also means the line is in use.
    static PlayerTendencyNodeLineUI* LineTo(const PlayerTendencyNodeIconUI& icon, int prevNodeNo) {
        for (const auto& line : icon.uiNodeLines)
            if (line && line->prevNodeNo == prevNodeNo && line->gameObject()->activeSelf()) return line.get();
        return nullptr;
    }
    // The first node whose path to it holds more than itself.
    static int PreviewNode(PlayerTendencyBoxUI* box) {
        // Selects the nodes one after another in the box's own info until one counts as a preview.
        // The selection is reset before each try and before returning, so the tap that follows
        // starts with no node selected. A result of 0 means there was none.
        for (const auto& node : box->setInfo.lstNodes) {
            box->setInfo.ResetNode();
            if (box->setInfo.SetNode(node.get()) && box->setInfo.isPreview()) {
                box->setInfo.ResetNode();
                return node->nodeNo();
            }
        }
        box->setInfo.ResetNode();
        return 0;
    }

    std::shared_ptr<UITest::RecordingAnswers> server = std::make_shared<UITest::RecordingAnswers>();
    std::vector<std::pair<int, int>> sent;
    // The tree of the card handed out last, which TreeCard compares against when it is asked for
    // another tree.
    int lastTree_ = 0;
};

TEST_F(PlayerTendencyTreeTest, TheTreeShowsTheHeaderAndEachNodeWithItsPipsFramesAndLines) {
    auto card = TreeCard(1);
    ASSERT_NE(card, nullptr);
    // Started before the box opens, so errors logged while the layout loads are counted as well.
    Engine::LogCapture log;
    PlayerTendencyBoxUI* box = Open(card);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->uiNodeList) << "the layout did not load";
    EXPECT_FALSE(WaitingUI::main && WaitingUI::main->isActive()) << "the load gave back its hold";
    const PlayerTendencyDefineData* tree = TendencyDefineTBL::GetData(card->tendencyBase()->tendencyID);
    ASSERT_NE(tree, nullptr);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // name begins with the prefab's name and allows a suffix after it.
    EXPECT_EQ(box->uiNodeList->gameObject()->name().rfind(tree->tendencyPrefab, 0), 0u);
    EXPECT_EQ(Engine::UIAutomation::ReadText(box->uiTendencyInfo.label_TendencyStyle->gameObject()), tree->tendencyName);
    // 20 points in total less the one held by node 1.
    EXPECT_EQ(Engine::UIAutomation::ReadText(box->uiTendencyInfo.label_TendencyPoint->gameObject()), "19");
    const PlayerDefineKindData* kind = PlayerDefineKindTBL::GetData(static_cast<int>(card->cardKind()));
    // A kind without a row falls back to string 0 instead of reading through a null row.
    EXPECT_EQ(Engine::UIAutomation::ReadText(box->uiTendencyInfo.label_CardKind->gameObject()),
              Manage::Utility::GetString(kind ? kind->kindString : 0));

    // Node 1: three points at most, one held: three pips, one lit, no mask, not complete.
    PlayerTendencyNodeIconUI* first = Icon(box, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Pips(*first, false), 3);
    EXPECT_EQ(Pips(*first, true), 1);
    EXPECT_FALSE(Shown(first->uiNodeBG.sprite_MaskBG));
    EXPECT_FALSE(Shown(first->uiNodeBG.sprite_DevelopBG));
    // Node 2 holds nothing yet; its line to node 1 is off while node 1 is not complete.
    PlayerTendencyNodeIconUI* second = Icon(box, 2);
    // Node 2 depends on node 1, so its icon carries both the mask for an undeveloped node and the
    // line that is checked next.
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Shown(second->uiNodeBG.sprite_MaskBG));
    PlayerTendencyNodeLineUI* line = LineTo(*second, 1);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(Shown(line->sprite_LineOff));
    EXPECT_FALSE(Shown(line->sprite_LineComplete));
    // Every placed node of the tree shows its icon; nothing was missing on the way.
    for (PlayerTendencyNodeItemUI* item : box->uiNodeList->lstNodeItems) EXPECT_TRUE(item->uiNodeIcon) << item->nodeNo;
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    // An answer refreshes the tree from the card: node 1 complete now lights the line.
    card->tendencyBase()->SetNodeBase(1, 3);
    ASSERT_TRUE(server->AnswerTo(UI::PlayerTendencyBoxUI, Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_LEVELUP));
    Engine::Application::RunFrame();  // the layout is applied when its load answers
    EXPECT_TRUE(Shown(first->uiNodeBG.sprite_DevelopBG));
    EXPECT_EQ(Pips(*first, true), 3);
    EXPECT_TRUE(Shown(line->sprite_LineComplete));
    EXPECT_FALSE(Shown(line->sprite_LineOff));
}

TEST_F(PlayerTendencyTreeTest, ATapOpensTheNodeDetailOrThePreviewWithTheZoomOffWhileEitherIsOpen) {
    auto card = TreeCard(1);
    ASSERT_NE(card, nullptr);
    PlayerTendencyBoxUI* box = Open(card);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->uiZoom);
    PlayerTendencyNodeIconUI* first = Icon(box, 1);
    ASSERT_NE(first, nullptr);

    // A node whose prerequisites are complete opens the detail box; closing it turns the zoom on.
    ASSERT_TRUE(Engine::UIAutomation::Press(first->gameObject()));
    // Lets a frame pass so that whatever the tap opened is in place before it is looked up.
    Engine::Application::RunFrame();
    auto* detail = MainUI::GetUI<PlayerTendencyNodeDetailBoxUI>(UI::PlayerTendencyNodeDetailBoxUI);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isActive());
    EXPECT_FALSE(box->uiZoom->isZoom());
    EXPECT_TRUE(Shown(first->uiNodeBG.sprite_SelectedBG));
    detail->Close();
    EXPECT_TRUE(box->uiZoom->isZoom());
    // Closing also drops the selection, which is what allows a second tap on the same node to open
    // the box again.
    EXPECT_EQ(box->setInfo.selNode, nullptr);
    // Tapped again, it opens again.
    first->OnClickNode();
    EXPECT_TRUE(detail->isActive());
    detail->Close();

    // A node with missing prerequisites marks its path and opens the preview tool tip.
    const int far = PreviewNode(box);
    // The steps below need a node with an incomplete prerequisite; without one there would be no
    // path to preview.
    ASSERT_GT(far, 0);
    PlayerTendencyNodeIconUI* target = Icon(box, far);
    ASSERT_NE(target, nullptr);
    // Makes sure the detail box is hidden beforehand, so finding it inactive after the tap means
    // that this tap opened the preview instead.
    detail->SetActive(false);
    target->OnClickNode();
    Engine::Application::RunFrame();
    EXPECT_FALSE(detail->isActive());
    ASSERT_NE(target->uiToolTip, nullptr);
    EXPECT_TRUE(target->uiToolTip->gameObject()->activeSelf());
    EXPECT_FALSE(box->uiZoom->isZoom());
    EXPECT_TRUE(Shown(target->uiNodeBG.sprite_SelectedBG));
    // Nodes on the path carry the preview frame, while the tapped node at its end carries the
    // selected frame and is not counted. A path of three nodes therefore gives two frames, hence
    // the "- 1" below.
    int previewFrames = 0;
    for (const auto& node : box->setInfo.lstPreviews) {
        if (node->nodeNo() == far) continue;
        PlayerTendencyNodeIconUI* onPath = Icon(box, node->nodeNo());
        // A node on the path without an icon would make the count meaningless, so the test stops
        // here.
        ASSERT_NE(onPath, nullptr);
        previewFrames += Shown(onPath->uiNodeBG.sprite_PreviewBG) ? 1 : 0;
    }
    EXPECT_EQ(previewFrames, static_cast<int>(box->setInfo.lstPreviews.size()) - 1);
    auto previews = target->uiToolTip->gameObject()->GetComponentsInChildren<PlayerTendencyPreviewBoxUI>(true);
    ASSERT_EQ(previews.size(), 1u);
    // The label shows the points needed as the info computes them for the current selection, so it
    // is read before the develop button ends that selection.
    EXPECT_EQ(Engine::UIAutomation::ReadText(previews[0]->label_NeedPoint->gameObject()), std::to_string(box->setInfo.developPoint()));
    // Its develop button sends the path and closes the tool tips; the zoom comes back.
    previews[0]->OnClickDevelop();
    // One send covers the path: it names the tapped node and not the nodes leading to it.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(card->uniqueID(), far));
    EXPECT_TRUE(box->uiZoom->isZoom());
}

TEST_F(PlayerTendencyTreeTest, TheResetAndSummaryButtonsFollowTheCompleteNodes) {
    auto fresh = TreeCard(0);
    ASSERT_NE(fresh, nullptr);
    PlayerTendencyBoxUI* box = Open(fresh);
    ASSERT_NE(box, nullptr);
    // With no complete node there is nothing to reset, so the button answers with a toast, no
    // reset box is created and the zoom stays on.
    box->OnClickResetTendency();
    EXPECT_EQ(ToastText(), Manage::Utility::GetString(1102029));
    EXPECT_EQ(MainUI::GetUI<PlayerTendencyResetBoxUI>(UI::PlayerTendencyResetBoxUI), nullptr);
    EXPECT_TRUE(box->uiZoom->isZoom());

    // The box gets no answer and is not applied again after this change, so the next click has to
    // look at the card itself.
    fresh->tendencyBase()->SetNodeBase(1, 3);
    box->OnClickResetTendency();
    auto* reset = MainUI::GetUI<PlayerTendencyResetBoxUI>(UI::PlayerTendencyResetBoxUI);
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(box->uiZoom->isZoom());
    // The clear answer closes the reset box through the tree box.
    ASSERT_TRUE(server->AnswerTo(UI::PlayerTendencyBoxUI, Net::PROTOCOL_TYPE::A_PLAYER_TENDENCY_CLEAR));
    EXPECT_FALSE(reset->isActive());

    box->OnClickTendencyDetail();
    auto* summary = MainUI::GetUI<PlayerTendencyCompleteBoxUI>(UI::PlayerTendencyCompleteBoxUI);
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(box->uiZoom->isZoom());
    summary->Close();
    // The summary hands the zoom back when closed, in the same way as the node detail box.
    EXPECT_TRUE(box->uiZoom->isZoom());
}

TEST_F(PlayerTendencyTreeTest, ASecondCardOfAnotherTreeReplacesTheLayoutWithTheZoomReset) {
    auto first = TreeCard(1);
    auto second = TreeCard(0, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The two cards must be on different trees, otherwise the box could keep its layout and the
    // checks on the replacement would not apply.
    ASSERT_NE(first->tendencyBase()->tendencyID, second->tendencyBase()->tendencyID);
    PlayerTendencyBoxUI* box = Open(first);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->uiNodeList);
    // A second reference to the first layout. It turns false once the object is destroyed, which
    // makes the removal visible after the box has moved on.
    Engine::Ref<PlayerTendencyNodeListUI> old = box->uiNodeList;
    // Moves the zoom away from its minimum first, so the last check can tell a reset from a zoom
    // that was not touched.
    box->uiZoom->SetZoom(2.0f, 0.0f);
    box->Apply(second);
    // The second layout is loaded asynchronously too, so the old one is checked only after these
    // frames.
    Engine::Application::RunFor(0.2);
    EXPECT_FALSE(old) << "the first tree's layout is destroyed";
    ASSERT_TRUE(box->uiNodeList);
    const PlayerTendencyDefineData* tree = TendencyDefineTBL::GetData(second->tendencyBase()->tendencyID);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(box->uiNodeList->gameObject()->name().rfind(tree->tendencyPrefab, 0), 0u);
    EXPECT_FLOAT_EQ(box->uiZoom->currentZoom, box->uiZoom->minZoom);
}

TEST_F(PlayerTendencyTreeTest, TheDetailBoxTendencyButtonOpensTheTreeOfItsCard) {
    auto card = TreeCard(1);
    ASSERT_NE(card, nullptr);
    PlayerDetailBoxUI::Packets p;
    // The detail box passes these on to the tree box, so they have to be in place before it is
    // opened.
    p.tendency = Packets();
    p.makeLoader = AsyncAsset::Maker();
    // Covers the opening of the detail box, where a page missing at start would be logged as "init
    // failed".
    Engine::LogCapture log;
    PlayerDetailBoxUI* detail = PlayerDetailBoxUI::Open(card, p);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "init failed")) << "the box's pages exist before it starts";
    ASSERT_TRUE(Engine::UIAutomation::Press("btn_Property"));
    auto* box = MainUI::GetUI<PlayerTendencyBoxUI>(UI::PlayerTendencyBoxUI);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isActive());
    // Compares pointers, so the tree must hold the very card of the detail box and not an equal
    // copy.
    EXPECT_EQ(box->setInfo.player, card);
}

}  // namespace

}  // namespace PlayerTendencyTreeTestLocal
