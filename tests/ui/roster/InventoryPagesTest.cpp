#include "tests/ui/roster/RosterUIFixture.h"

#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PacketRead.h"
#include "core/bindings/PlayerInvenPackets.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "net/answers/GlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/answers/ScreenAnswerSource.h"
#include "net/requests/GProtocol.h"
#include "tables/content/ContentsColorTBL.h"
#include "ui/roster/PlayerInvenBoxUI.h"
#include "ui/roster/PlayerInvenParts.h"

namespace InventoryPagesTestLocal {

namespace {

using Net::PROTOCOL_TYPE;
using RosterTest::CardPtr;

// The inventory bound to the client's own page table and answer codec, as the shell binds it:
// the lock answer writes the collection's card and the registered page redraws every row that
// shows it.
class InventoryPagesTest : public RosterTest::RosterUIFixture {
protected:
    void SetUp() override {
        RosterUIFixture::SetUp();
        Net::PacketHandler::Initialize();
    }
    void TearDown() override {
        Net::PacketHandler::Destroy();
        RosterUIFixture::TearDown();
    }
    // The server's lock answer for one card, handed to the answer dispatch as the pump hands it:
    // the dispatch notifies the pages with the list of changed cards.
    static void Answer(bool lock, int cardID) {
        std::vector<std::uint8_t> body = {0, static_cast<std::uint8_t>(lock), 1};
        for (int shift = 0; shift < 32; shift += 8) body.push_back(static_cast<std::uint8_t>(cardID >> shift));
        Net::PacketRead reader(Net::SERVER_TYPE::GSERVER, static_cast<std::uint16_t>(PROTOCOL_TYPE::A_PLAYER_LOCK), body);
        Net::GlobalProtocol::OnRecvMessage(PROTOCOL_TYPE::A_PLAYER_LOCK, reader);
    }
};

TEST_F(InventoryPagesTest, TheLockAnswerRedrawsTheRowsThroughTheRegisteredPage) {
    Engine::LogCapture log;
    const std::vector<CardPtr> cards = AddCards(12);
    PlayerInvenBoxUI* box = PlayerInvenPackets::Open();
    ASSERT_NE(box, nullptr);
    PlayerInvenCardUI* first = box->rows().front();
    ASSERT_EQ(first->playerBase, cards.front());
    EXPECT_EQ(first->lockimg->color(), ContentsColorTBL::GetColor(99));

    Answer(true, cards.front()->playerTID());
    EXPECT_TRUE(cards.front()->isLock);
    EXPECT_EQ(first->lockimg->color(), ContentsColorTBL::GetColor(12));
    Answer(false, cards.front()->playerTID());
    EXPECT_EQ(first->lockimg->color(), ContentsColorTBL::GetColor(99));

    // Registered in the dispatch's own form, the page never meets a mismatch.
    EXPECT_FALSE(log.Contains("Action : Error!!!"));

    // Once the box is cleared its pages are gone: the next answer reaches no row.
    box->Clear();
    Answer(true, cards.front()->playerTID());
    EXPECT_EQ(first->lockimg->color(), ContentsColorTBL::GetColor(99));
}

// Every answer the inventory redraws on reaches it whatever form the dispatch notifies it with.
TEST_F(InventoryPagesTest, EveryRedrawAnswerIsRegisteredInTheFormItIsNotifiedWith) {
    Engine::LogCapture log;
    int redraws = 0;
    ScreenAnswers answers(Net::ScreenAnswerSource::Shared(), UI::PlayerInvenBoxUI);
    for (const PROTOCOL_TYPE answer : PlayerInvenBoxUI::redrawAnswers) answers.On(answer, [&] { ++redraws; });
    Net::PacketHandler::PacketAction<PlayerBase>(PROTOCOL_TYPE::A_PLAYER_ENCHANT_UP, AddCards(1).front());
    Net::PacketHandler::PacketAction<std::vector<std::shared_ptr<PlayerBase>>>(
        PROTOCOL_TYPE::A_PLAYER_LOCK, std::make_shared<std::vector<std::shared_ptr<PlayerBase>>>());
    Net::PacketHandler::PacketAction(PROTOCOL_TYPE::A_PLAYER_TENDENCY_NEW);
    EXPECT_EQ(redraws, 3);
    EXPECT_FALSE(log.Contains("Action : Error!!!"));
    answers.Clear();
}

}  // namespace

}  // namespace InventoryPagesTestLocal
