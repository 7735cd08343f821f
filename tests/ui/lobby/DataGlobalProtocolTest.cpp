// Kept in this test program: it builds with UIFixture.cpp.
#include "net/answers/DataGlobalProtocol.h"

#include "tests/net/WireBody.h"
#include "tests/ui/player/PlayerUIFixture.h"

#include "base/net/body/AccountBodies.h"
#include "base/net/body/CardBodies.h"
#include "base/net/body/ItemBodies.h"
#include "base/net/body/MailBodies.h"
#include "base/net/body/RosterBodies.h"
#include "base/net/body/ShopBodies.h"
#include "base/net/body/TeamBodies.h"
#include "club/account/UserInfo.h"
#include "club/goods/ProductManager.h"
#include "club/goods/PurcahseResult.h"
#include "club/items/ItemBase.h"
#include "club/items/UseItemResultInfo.h"
#include "club/mail/MailBase.h"
#include "club/mail/MailManager.h"
#include "club/roster/UserTeamManager.h"
#include "club/teambuff/TeamBuffBase.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"
#include "club/uniform/TeamUniformBase.h"
#include "club/uniform/TeamUniformManager.h"
#include "core/effects/EffectStuffMakingInfo.h"
#include "core/effects/EventActionManager.h"
#include "core/flow/AppBreak.h"
#include "engine/log/Debug.h"
#include "net/answers/GlobalProtocol.h"
#include "net/answers/PacketHandler.h"
#include "net/requests/Packet.h"
#include "tables/Utility.h"
#include "tables/content/TeamListTBL.h"
#include "tables/progression/UniformListTBL.h"
#include "ui/items/ItemPackageOpenBoxUI.h"
#include "ui/lobby/MainTopUI.h"
#include "ui/message/MessageUI.h"
#include "ui/toolkit/UILabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace DataGlobalProtocolTestLocal {

namespace {

using Net::PacketRead;
using Net::PROTOCOL_TYPE;
using NetTest::WireBody;
using P = PROTOCOL_TYPE;
namespace Body = Net::Body;
constexpr MoneyType Gold = MoneyType::Gold;

// The fields of a body as its type writes them, after the result byte where it has one.
template <Net::MessageBody B>
WireBody Fields(const B& body) {
    WireBody fields;
    const std::vector<std::uint8_t> bytes = Net::MessageBytes(body);
    // Drops the body's own result byte, because the table test puts one in front of every row
    // itself. A body type without such a byte keeps all its bytes.
    fields.bytes.assign(bytes.begin() + (Net::HasResultByte<B>() ? 1 : 0), bytes.end());
    return fields;
}

// The whole message, the result byte 0 included where the body has one.
template <Net::MessageBody B>
WireBody Message(const B& body) {
    WireBody message;
    message.bytes = Net::MessageBytes(body);
    return message;
}

// An empty lineup slot of the swap answers.
Body::LineupEntry Slot(std::uint8_t index, std::uint8_t position) {
    return {.cardID = 0, .index = index, .position = position};
}

// Written into the gold label before a dispatch. Any other text there afterwards means that the
// top bar was redrawn, so it must differ from whatever a gold amount is shown as.
constexpr const char* Stale = "-";

// Registers the test's page for a number, typed as the answer's value.
using Page = std::function<void(PROTOCOL_TYPE, std::function<void()>)>;

// For numbers whose answer hands no value to its pages.
Page Untyped() {
    return [](PROTOCOL_TYPE type, std::function<void()> ran) { Net::PacketHandler::PacketRegist(type, UI::MainTopUI, std::move(ran)); };
}
// T is the type of value that the number's reaction hands over. The value itself is dropped,
// because the table test asks just whether and when the page ran; tests that care about the value
// register their own page.
template <class T>
Page Typed() {
    return [](PROTOCOL_TYPE type, std::function<void()> ran) {
        Net::PacketHandler::PacketRegist<T>(type, UI::MainTopUI, [ran](std::shared_ptr<T>) { ran(); });
    };
}

// What had happened when the pages ran, and what had happened by the end: M a message,
// T the top bar, S a toast.
struct Seen {
    // Kept apart from atNotify, which is empty both for a page that never ran and for one that ran
    // before anything was shown.
    bool notified = false;
    std::string atNotify;
    std::string atEnd;
};

// Sends the bytes of an answer through GlobalProtocol and watches what it does to the message box,
// the top bar and the toast. The state is noted once while the registered page runs and once after
// the call, and comparing the two gives the order of the steps: what is in the first was shown
// before the page, what is just in the second came after it. The managers the reactions write to
// are singletons, so they are built and destroyed around each test.
class DataGlobalProtocolTest : public UITest::PlayerUIFixture {
protected:
    void SetUp() override {
        PlayerUIFixture::SetUp();
        // Many tests here provoke errors and warnings on purpose. The captures still see them
        // while the console stays quiet.
        Engine::Debug::SetConsoleEnabled(false);
        // Starts from no account data, whatever an earlier test left in the static UserInfo.
        UserInfo::Clear();
        UserInfo::Initialize();
        UserTeamManager::Inst().Initialize();
        TeamBuffManager::Inst().Initialize();
        TeamUpgradeManager::Inst().Initialize();
        TeamUniformManager::Inst().Initialize();
        MailManager::Inst().Initialize();
        ProductManager::Inst().Initialize();
        Net::PacketHandler::Initialize();
        MainTopUI::Active(true);
        // Shown and Quiet use these three without a check, so a missing one has to stop the test
        // here.
        ASSERT_TRUE(MainTopUI::instance);
        ASSERT_TRUE(MessageUI::main);
        ASSERT_TRUE(ToastUI::main);
    }
    void TearDown() override {
        // One test sets this static hook to a lambda that refers to its own locals, so it must not
        // outlast that test.
        EffectStuffMakingInfo::openBox = nullptr;
        EventActionManager::Inst().Clear();
        // Registered pages refer to locals of the test as well. They go before the managers are
        // taken down.
        Net::PacketHandler::Destroy();
        MainTopUI::instance = nullptr;
        MailManager::Inst().Destroy();
        ProductManager::Inst().Destroy();
        TeamUniformManager::Inst().Destroy();
        TeamUpgradeManager::Inst().Destroy();
        TeamBuffManager::Inst().Destroy();
        UserTeamManager::Inst().Destroy();
        // The account was set up first and goes after the managers that were built on top of it.
        UserInfo::Destroy();
        Packet::UnlockAll();
        // Back on for the tests of other fixtures, which share the process.
        Engine::Debug::SetConsoleEnabled(true);
        PlayerUIFixture::TearDown();
    }

    // The letters come in the fixed order M, T, S and not in the order of appearance. "MT" says
    // that both are there, not which came first.
    static std::string Shown() {
        std::string seen;
        if (MessageUI::main->isActive()) seen += "M";
        if (MainTopUI::instance->label_GoldValue->text() != Stale) seen += "T";
        if (ToastUI::main->isActive()) seen += "S";
        return seen;
    }
    // Brings all three signs back to not seen, so that what shows afterwards is the work of the
    // dispatched answer.
    static void Quiet() {
        MessageUI::main->SetActive(false);
        ToastUI::main->SetActive(false);
        MainTopUI::instance->label_GoldValue->SetText(Stale);
    }
    // Registers a page for the number that notes what was shown when it ran, dispatches the
    // body and notes what was shown at the end.
    static Seen Dispatch(PROTOCOL_TYPE type, const WireBody& body, const Page& page = Untyped()) {
        Seen seen;
        // The page below refers to this call's seen. One left over from an earlier dispatch of the
        // same number would write to an object that is gone, so it is taken out first.
        Net::PacketHandler::PacketDelete(type, UI::MainTopUI);
        page(type, [&] {
            seen.notified = true;
            seen.atNotify = Shown();
        });
        // Comes last before the receive, so that nothing done during the registration is counted.
        Quiet();
        PacketRead reader(Net::SERVER_TYPE::GSERVER, static_cast<int>(type), body.bytes);
        Net::GlobalProtocol::OnRecvMessage(type, reader);
        seen.atEnd = Shown();
        return seen;
    }
    // A lone result byte of 0, which the reactions read as success. The failing test sends a 3
    // instead.
    static WireBody Ok() { return std::move(WireBody().u8(0)); }
};

struct Row {
    PROTOCOL_TYPE type;
    WireBody body;  // after the result byte
    // The table below expects true in each row; refused answers, whose pages stay silent, have a
    // test of their own.
    bool notified;
    const char* atNotify;
    const char* atEnd;
    // Rows without a page type are answers that notify with no value.
    Page page = Untyped();
};

TEST_F(DataGlobalProtocolTest, EachReactionShowsItsStepsInOrder) {
    using B = WireBody;
    // Read the last two texts together. "" then "MT" means the page ran first and the message and
    // top bar followed; "M" then "MT" means message, page, top bar; equal texts mean that the page
    // ran after everything that was shown. Moving a step of a reaction across its notification
    // changes one of these texts, which matters to pages that read the state when they are told.
    const Row rows[] = {
        {P::A_USER_NAME, Fields(Body::A_USER_NAME{.name = "Aces", .cash = 5, .gold = 6, .nameChangeCount = 1}), true, "", "MT"},
        {P::A_TEAM_DECK_OPEN, Fields(Body::A_TEAM_DECK_OPEN{2, {Gold, 10}}), true, "M", "MT"},
        {P::A_TEAM_BUFF_NEW, Fields(Body::A_TEAM_BUFF_NEW{111101, {Gold, 10}, 0}), true, "", "T", Typed<TeamBuffBase>()},
        {P::A_TEAM_UPGRADE_NEW, Fields(Body::A_TEAM_UPGRADE_NEW{101, {Gold, 10}, 60}), true, "T", "T", Typed<TeamUpgradeRuneBase>()},
        {P::A_TEAM_BUFF_FAST_PRODUCT, Fields(Body::A_TEAM_BUFF_FAST_PRODUCT{111101, {0, 0}, {Gold, 10}, 0}), true, "", "T",
         Typed<TeamBuffBase>()},
        {P::A_TEAM_UPGRADE_FAST_PRODUCT, Fields(Body::A_TEAM_UPGRADE_FAST_PRODUCT{101, {0, 0}, {Gold, 10}, 0}), true, "MT", "MT",
         Typed<TeamUpgradeRuneBase>()},
        {P::A_TEAM_BUFF_UPDATE, Fields(Body::A_TEAM_BUFF_UPDATE{111101, 1, 0}), true, "", ""},
        {P::A_TEAM_UPGRADE_UPDATE, Fields(Body::A_TEAM_UPGRADE_UPDATE{101, 1, 0}), true, "M", "M", Typed<TeamUpgradeRuneBase>()},
        {P::A_TEAM_BUFF_SLOT_EQUIP, Fields(Body::A_TEAM_BUFF_SLOT_EQUIP{111101, 1, 0}), true, "M", "M"},
        {P::A_TEAM_BUFF_SLOT_UNEQUIP, Fields(Body::A_TEAM_BUFF_SLOT_UNEQUIP{1, 0}), true, "", ""},
        {P::A_BADGE_EQUIP, Fields(Body::A_BADGE_EQUIP{1, {Gold, 10}}), true, "", "T"},
        {P::A_UNIFORM_BUY, Fields(Body::A_UNIFORM_BUY{11, Body::A_UNIFORM_BUY::Unlimited, {Gold, 10}, -1}), true, "M", "MT",
         Typed<TeamUniformBase>()},
        {P::A_UNIFORM_EQUIP, Fields(Body::A_UNIFORM_EQUIP{11, 1}), true, "M", "M"},
        {P::A_PLAYER_LOCK, Fields(Body::A_PLAYER_LOCK{.lock = 1, .cardIDs = {}}), true, "", "",
         Typed<std::vector<std::shared_ptr<PlayerBase>>>()},
        {P::A_PLAYER_TENDENCY_NEW, Fields(Body::A_PLAYER_TENDENCY_NEW{.cardID = 99999, .nodeNo = 1, .unused = 0}), true, "", ""},
        {P::A_PLAYER_TENDENCY_LEVELUP,
         Fields(Body::A_PLAYER_TENDENCY_LEVELUP{.cardID = 99999, .nodeNo = 1, .points = 2, .unused = 0}), true, "", ""},
        {P::A_PLAYER_TENDENCY_LINE_NEW,
         Fields(Body::A_PLAYER_TENDENCY_LINE_NEW{.cardID = 99999, .nodeNo = 1, .points = 1, .unused = 0}), true, "", ""},
        {P::A_PLAYER_TENDENCY_CLEAR,
         Fields(Body::A_PLAYER_TENDENCY_CLEAR{
             .cardID = 99999, .itemTID = 0, .remainCount = 0, .money = {.gold = 10, .cash = 0}}),
         true, "S", "S"},
        {P::A_PLAYER_STUFF_EQUIP, Fields(Body::A_PLAYER_STUFF_EQUIP{.cardID = 99999, .stuffUID = 9}), true, "TS", "TS",
         Typed<PlayerBase>()},
        {P::A_PLAYER_STUFF_UNEQUIP, Fields(Body::A_PLAYER_STUFF_UNEQUIP{.cardID = 99999, .stuffUID = 9}), true, "S", "S",
         Typed<PlayerBase>()},
        {P::A_PLAYER_STUFF_RELEASE,
         Fields(Body::A_PLAYER_STUFF_RELEASE{.stuffUID = 9, .items = {}, .money = {.gold = 10, .cash = 0}}), true, "T", "T",
         Typed<std::vector<std::shared_ptr<ItemBase>>>()},
        {P::A_ROSTER_CHANGE, Fields(Body::A_ROSTER_CHANGE{.rosterNo = 1}), true, "", ""},
        {P::A_ROSTER_COPY, Fields(Body::A_ROSTER_COPY{.sourceNo = 1, .destNo = 2}), true, "", ""},
        {P::A_LINEUP_CHANGE_PLAYER,
         Fields(Body::A_LINEUP_CHANGE_PLAYER{.unused = 0, .cardID = 99999, .rosterNo = 1, .index = 0, .position = 1}), true,
         "M", "M"},
        {P::A_LINEUP_SWAP_LINEINDEX, Fields(Body::A_LINEUP_SWAP_LINEINDEX{.rosterNo = 1, .first = Slot(0, 1), .second = Slot(1, 2)}),
         true, "M", "M"},
        {P::A_LINEUP_SWAP_PLAYER, Fields(Body::A_LINEUP_SWAP_PLAYER{.rosterNo = 1, .first = Slot(0, 1), .second = Slot(1, 2)}), true,
         "M", "M"},
        {P::A_LINEUP_SWAP_POSITION,
         Fields(Body::A_LINEUP_SWAP_POSITION{.rosterNo = 1, .first = Slot(0, 1), .second = Slot(1, 2)}), true, "M", "M"},
        {P::A_LINEUP_OPTIMIZE, Fields(Body::A_LINEUP_OPTIMIZE{.rosterNo = 1, .slots = {}}), true, "M", "M"},
        {P::A_SHOPPRODUCT_PURCHASE,
         Fields(Body::A_SHOPPRODUCT_PURCHASE{.prdUID = 1,
                                             .purchaseItemID = 101,
                                             .purchaseItemCount = 2,
                                             .added = 1,
                                             .item = {.itemTID = 101, .count = 2},
                                             .money = {.gold = 10, .cash = 0}}),
         true, "T", "TS", Typed<PurcahseResult>()},
        {P::A_ITEM_PLAYER_EXP_USE,
         Fields(Body::A_ITEM_PLAYER_EXP_USE{.cardID = 99999, .exp = 5, .itemTID = 301, .remainCount = 0}), true, "", "",
         Typed<PlayerBase>()},
        {P::A_ITEM_JOKER_EXCHANGE_CARD,
         Fields(Body::A_ITEM_JOKER_EXCHANGE_CARD{.cardID = 99999, .itemTID = 401, .remainCount = 0, .copies = 2}), true, "S",
         "S", Typed<PlayerBase>()},
        {P::A_CARD_EXCHANGE_ITEM_JOKER, Fields(Body::A_CARD_EXCHANGE_ITEM_JOKER{.cardID = 99999, .itemTID = 401, .itemCount = 1}),
         true, "S", "S"},
        {P::A_ITEM_USE_JOKER,
         Fields(Body::A_ITEM_USE_JOKER{.itemTID = 401, .used = 1, .cardID = 99999, .unused = 0, .skillIndex = -1}), true, "", ""},
        {P::A_MAIL_VIEW, Fields(Body::A_MAIL_VIEW{.mailUID = 5, .wroteDate = 46000.0, .custom = "", .contents = {}}), true, "", "",
         Typed<MailBase>()},
        {P::A_MAIL_RECV, Fields(Body::A_MAIL_RECV{.mailUIDs = {}, .contents = {}}), true, "", "",
         Typed<std::vector<PackageContentInfo>>()},
        {P::A_MAIL_REMOVE, Fields(Body::A_MAIL_REMOVE{}), true, "", ""},
        {P::A_CHEAT, Fields(Body::A_CHEAT{.reply = "gold 7"}), true, "", "", Typed<std::string>()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.type));
        // The success byte goes first and the fields follow, the order in which the reaction reads
        // them.
        WireBody body = Ok();
        body.bytes.insert(body.bytes.end(), row.body.bytes.begin(), row.body.bytes.end());
        // One capture for each row, so an error is reported under the number that caused it.
        Engine::LogCapture log;
        const Seen seen = Dispatch(row.type, body, row.page);
        EXPECT_EQ(seen.notified, row.notified);
        EXPECT_EQ(seen.atNotify, row.atNotify);
        EXPECT_EQ(seen.atEnd, row.atEnd);
        // A refused answer logs a line with this start. Its absence shows that the result byte was
        // read as success, which the shown steps alone would not tell.
        EXPECT_FALSE(log.Contains(Engine::LogType::Error, "#Network : OnRecv_"));
    }
}

TEST_F(DataGlobalProtocolTest, EveryFailedAnswerShowsOneToastLogsOneErrorAndRunsNoPage) {
    // Also holds numbers that the table above leaves out. A_ITEM_USE and A_PLAYER_STUFF_MAKE are
    // among them: their success has tests of its own below, but their failure looks like all the
    // others.
    const P failing[] = {
        P::A_USER_NAME, P::A_TEAM_DECK_OPEN, P::A_TEAM_BUFF_NEW, P::A_TEAM_UPGRADE_NEW, P::A_TEAM_BUFF_FAST_PRODUCT,
        P::A_TEAM_UPGRADE_FAST_PRODUCT, P::A_TEAM_BUFF_UPDATE, P::A_TEAM_UPGRADE_UPDATE, P::A_TEAM_BUFF_SLOT_EQUIP,
        P::A_TEAM_BUFF_SLOT_UNEQUIP, P::A_BADGE_EQUIP, P::A_UNIFORM_BUY, P::A_UNIFORM_EQUIP, P::A_PLAYER_LOCK,
        P::A_PLAYER_TENDENCY_NEW, P::A_PLAYER_TENDENCY_LEVELUP, P::A_PLAYER_TENDENCY_LINE_NEW, P::A_PLAYER_TENDENCY_CLEAR,
        P::A_PLAYER_ENCHANT_UP, P::A_PLAYER_STUFF_EQUIP, P::A_PLAYER_STUFF_UNEQUIP, P::A_PLAYER_STUFF_MAKE,
        P::A_PLAYER_STUFF_RELEASE, P::A_ROSTER_CHANGE, P::A_ROSTER_COPY, P::A_LINEUP_CHANGE_PLAYER,
        P::A_LINEUP_SWAP_LINEINDEX, P::A_LINEUP_SWAP_PLAYER, P::A_LINEUP_SWAP_POSITION, P::A_LINEUP_OPTIMIZE,
        P::A_SHOPPRODUCT_PURCHASE, P::A_ITEM_USE, P::A_ITEM_PLAYER_EXP_USE, P::A_ITEM_JOKER_EXCHANGE_CARD,
        P::A_CARD_EXCHANGE_ITEM_JOKER, P::A_ITEM_USE_JOKER, P::A_MAIL_VIEW, P::A_MAIL_RECV, P::A_MAIL_REMOVE, P::A_CHEAT,
    };
    for (const P type : failing) {
        SCOPED_TRACE(EnumName(type));
        Engine::LogCapture log;
        // The body ends after the result byte 3. The reaction has to stop there, since there are
        // no fields left to read.
        const Seen seen = Dispatch(type, WireBody().u8(3));
        EXPECT_FALSE(seen.notified);
        // The toast alone: a refused answer neither opens the message box nor redraws the top bar.
        EXPECT_EQ(seen.atEnd, "S");
        const std::vector<std::string> errors = log.Messages(Engine::LogType::Error);
        // Counts just the lines with this start, so an error logged by another part does not blur
        // the count of one for each refused answer.
        const auto reaction = std::count_if(errors.begin(), errors.end(), [](const std::string& line) {
            return line.starts_with("#Network : OnRecv_");
        });
        EXPECT_EQ(reaction, 1);
        // The line also has to name the very number that failed, not just carry the common start.
        EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                                 "#Network : OnRecv_PROTOCOL_TYPE." + std::string(EnumName(type)) + " Error "));
    }
}

TEST_F(DataGlobalProtocolTest, NullRunesNotifyTheFastAndUpdatePagesButNotTheNewOne) {
    struct Case { P type; WireBody body; bool notified; };
    // No rune comes of id 99999, so the reactions have none to hand over. The page for a new rune
    // is then left alone, while the fast and update pages still run and get a null, which a page
    // registered for those two numbers has to be ready for.
    const Case cases[] = {
        {P::A_TEAM_UPGRADE_NEW, Message(Body::A_TEAM_UPGRADE_NEW{99999, {Gold, 10}, 60}), false},
        {P::A_TEAM_UPGRADE_FAST_PRODUCT, Message(Body::A_TEAM_UPGRADE_FAST_PRODUCT{99999, {0, 0}, {Gold, 10}, 0}), true},
        {P::A_TEAM_UPGRADE_UPDATE, Message(Body::A_TEAM_UPGRADE_UPDATE{99999, 1, 0}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        bool notified = false;
        bool withRune = false;
        // Registered by hand and not through Dispatch, because Typed drops the value and this test
        // has to see whether it is null.
        Net::PacketHandler::PacketRegist<TeamUpgradeRuneBase>(c.type, UI::MainTopUI, [&](std::shared_ptr<TeamUpgradeRuneBase> value) {
            notified = true;
            withRune = value != nullptr;
        });
        PacketRead reader(Net::SERVER_TYPE::GSERVER, static_cast<int>(c.type), c.body.bytes);
        Net::GlobalProtocol::OnRecvMessage(c.type, reader);
        EXPECT_EQ(notified, c.notified);
        // Holds for the row without a notification too, where the flag keeps its starting value.
        EXPECT_FALSE(withRune);
        // The page refers to locals of this loop turn, so it is taken out before they go.
        Net::PacketHandler::PacketDelete(c.type, UI::MainTopUI);
    }
}

TEST_F(DataGlobalProtocolTest, TheUniformMessageFallsBackToTheClubsDefaultUniform) {
    const TeamListData* team = nullptr;
    // Takes the first club whose default uniform has a row of its own. Clubs without one could not
    // show the fallback, and if none qualifies the assertion below ends the test.
    for (const auto& [id, row] : TeamListTBL::GetDicData(false)) {
        if (row && UniformListTBL::GetData(row->teamUniform)) {
            team = row;
            break;
        }
    }
    ASSERT_TRUE(team);
    // The fallback goes through the player's club, so the club has to be set before the answer
    // arrives.
    UserTeamManager::Inst().teamTID = team->teamTID;
    // Uniform 987654 is not among the player's, so the message has to name the club's default one.
    // What Dispatch saw is not needed here, just the text left in the message label.
    Dispatch(P::A_UNIFORM_EQUIP, Message(Body::A_UNIFORM_EQUIP{987654, 1}));
    const UniformListData* uniform = UniformListTBL::GetData(team->teamUniform);
    EXPECT_EQ(MessageUI::main->label_Message->text(),
              Manage::Utility::GetStringFormat(1101027, Manage::Utility::GetString(uniform->uniformName)));
}

TEST_F(DataGlobalProtocolTest, AMailListNotifiesOnlyWhenMailsCameOrOnTheFirstPage) {
    struct Case { int page; int mails; bool notified; };
    // The page runs when mails came or when the page number is 1. An empty first page still
    // notifies, an empty second page does not, and a third page with one mail does.
    const Case cases[] = {{1, 0, true}, {2, 0, false}, {3, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Body::A_MAIL_LIST page{.pageNo = c.page, .total = 0, .mails = {}};
        for (int i = 0; i < c.mails; ++i)
            page.mails.push_back(
                {.mailUID = 100 + i, .mailTID = 1, .canRemove = 0, .attached = 1, .unlimited = 0, .remainSeconds = 3600});
        const Seen seen = Dispatch(P::A_MAIL_LIST, Message(page));
        EXPECT_EQ(seen.notified, c.notified);
        // A mail list works silently: no message, no toast and no change to the top bar, whether
        // or not its page ran.
        EXPECT_EQ(seen.atEnd, "");
    }
}

TEST_F(DataGlobalProtocolTest, TheItemUseSummary) {
    const ItemData* gold = ItemTBL::GetData(1);
    const ItemData* cash = ItemTBL::GetData(2);
    // Both rows are used while the cases are built, so a missing one has to end the test before
    // that.
    ASSERT_TRUE(gold && cash);
    // The expected text is made from the item's row and the number used, not from the reward's
    // count of 20. With 3 used, an effect value of 100 would read 300. The factor 3LL makes the
    // product 64 bits wide, so a large effect value does not overflow an int.
    const std::string lastMoney = Manage::Utility::GetStringFormat(1060011, cash->itemDesc(), 3,
                                                                   Manage::Utility::GetNumberString(cash->itemEffectValue * 3LL),
                                                                   cash->itemName());
    // The first card of the table, so the reward names a card that has a row.
    const int player = PlayerTBL::GetDicData().begin()->first;
    struct Content { PackageContentType type; int id; int count; };
    struct Case {
        const char* what;
        std::vector<Body::ContentEntry> rewards;
        std::int32_t exp;
        std::string toast;
        std::vector<Content> box;
    };
    // Kind 5 ends up in the box as an item and kind 4 as a player card, while the money rewards of
    // kinds 1 and 2 lead to the toast.
    const auto reward = [](std::uint8_t kind, std::int32_t id, std::int32_t count) {
        return Body::ContentEntry{.kind = kind, .contentID = id, .count = count};
    };
    // In the second case the two rewards of item 101, with counts 2 and 3, become one entry of 5.
    // It stays where the first of them stood, ahead of the card and item 102. Money gives a toast,
    // gathered contents give the box, and a level-up leaves both out although an item was
    // received.
    const Case cases[] = {
        {"money only: the last one's text", {reward(1, 1, 10), reward(2, 2, 20)}, 0, lastMoney, {}},
        {"items and cards gathered by kind and id",
         {reward(5, 101, 2), reward(5, 101, 3), reward(4, player, 1), reward(5, 102, 1)}, 0,
         "", {{PackageContentType::Item, 101, 5}, {PackageContentType::PlayerCard, player, 1}, {PackageContentType::Item, 102, 1}}},
        {"a level-up shows neither", {reward(5, 101, 2)}, 100000000, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answer's exp has to be judged from the same start in each row: from 0, the 100000000
        // of the last case is sure to raise the level, and the 0 of the others is not.
        UserInfo::SetExp(0);
        // A box opened by the previous row would otherwise count as opened by this one. It may not
        // exist yet on the first turn.
        if (auto* box = MainUI::GetUI<ItemPackageOpenBoxUI>(UI::ItemPackageOpenBoxUI)) box->SetActive(false);
        bool notified = false;
        // A null result counts as not notified: the page has to get the summary in every row, the
        // one that shows neither toast nor box included.
        Net::PacketHandler::PacketRegist<UseItemResultInfo>(P::A_ITEM_USE, UI::MainTopUI,
                                                             [&](std::shared_ptr<UseItemResultInfo> info) { notified = info != nullptr; });
        const WireBody body = Message(
            Body::A_ITEM_USE{.itemTID = 3, .used = 3, .rewards = c.rewards, .exp = c.exp, .money = {.gold = 0, .cash = 0}});
        // Takes away the previous row's toast before the text is compared.
        Quiet();
        PacketRead reader(Net::SERVER_TYPE::GSERVER, static_cast<int>(P::A_ITEM_USE), body.bytes);
        Net::GlobalProtocol::OnRecvMessage(P::A_ITEM_USE, reader);
        EXPECT_TRUE(notified);
        EXPECT_EQ(UITest::PlayerUIFixture::ToastText(), c.toast);
        // Looked up again after the answer, since this answer may be what first created the box.
        auto* box = MainUI::GetUI<ItemPackageOpenBoxUI>(UI::ItemPackageOpenBoxUI);
        const bool open = box && box->isActive();
        EXPECT_EQ(open, !c.box.empty());
        // Also keeps the lines below from using a null box when one was expected but did not open;
        // the check above has already reported that.
        if (!open) continue;
        // The loop indexes both lists by the expected size, so a difference has to stop the test
        // first.
        ASSERT_EQ(box->lstConts.size(), c.box.size());
        for (std::size_t i = 0; i < c.box.size(); ++i) {
            EXPECT_EQ(box->lstConts[i].type, c.box[i].type);
            EXPECT_EQ(box->lstConts[i].contentID, c.box[i].id);
            EXPECT_EQ(box->lstConts[i].contentCount, c.box[i].count);
        }
        // A card among the rewards does not make it a joker package, so the box opens without the
        // joker's wait.
        EXPECT_FALSE(box->isJoker);
    }
}

TEST_F(DataGlobalProtocolTest, TheMakingEffectNotifiesItsPagesWhenItPlays) {
    std::shared_ptr<EffectStuffMakingInfo> shown;
    // The hook gets the effect by reference, but the test needs to keep it after it has played. It
    // therefore takes the shared owner from the front of the event queue, and comparing the
    // addresses confirms that the front is the very effect being played.
    EffectStuffMakingInfo::openBox = [&](EffectStuffMakingInfo& effect) {
        shown = std::static_pointer_cast<EffectStuffMakingInfo>(EventActionManager::Inst().events().front());
        return &effect == shown.get();
    };
    const Seen seen = Dispatch(P::A_PLAYER_STUFF_MAKE, Message(Body::A_PLAYER_STUFF_MAKE{.stuffUID = 77,
                                                                                          .stuffTID = 3101,
                                                                                          .stats = {},
                                                                                          .materials = {},
                                                                                          .money = {.gold = 10, .cash = 0}}));
    // The answer itself redraws the top bar but runs no page. Notifying is left to the effect,
    // through onRefreshUI.
    EXPECT_FALSE(seen.notified);
    EXPECT_EQ(seen.atEnd, "T");
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->onRefreshUI);
    bool later = false;
    // The page from Dispatch refers to a call that is over, so it has to go before the effect may
    // refresh. The new page, registered after the answer was handled, is still reached: the effect
    // looks its pages up when it runs, not when the answer came.
    Net::PacketHandler::PacketDelete(P::A_PLAYER_STUFF_MAKE, UI::MainTopUI);
    Net::PacketHandler::PacketRegist(P::A_PLAYER_STUFF_MAKE, UI::MainTopUI, [&] { later = true; });
    shown->onRefreshUI();
    EXPECT_TRUE(later);
}

TEST_F(DataGlobalProtocolTest, ALogoutBreaksTheAppByItsType) {
    struct Case { int type; BreakType reason; };
    // Types 1 and 0 each give a reason of their own, and 5 ends as Break_AppError. Neighbouring
    // rows expect different reasons, so one left over from the row before cannot pass for the
    // right one.
    const Case cases[] = {{1, BreakType::Break_Maintaince}, {0, BreakType::Break_LoginOverlap}, {5, BreakType::Break_AppError}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Engine::LogCapture log;
        PacketRead reader(Net::SERVER_TYPE::GSERVER, static_cast<int>(P::E_ACCOUNT_LOGOUT),
                          Net::MessageBytes(Body::E_ACCOUNT_LOGOUT{.logoutType = static_cast<std::uint8_t>(c.type)}));
        Net::GlobalProtocol::OnRecvMessage(P::E_ACCOUNT_LOGOUT, reader);
        // The reason is static state that outlives the call, which is why it can be read after the
        // receive has returned.
        EXPECT_EQ(AppBreak::bt(), c.reason);
    }
}

TEST_F(DataGlobalProtocolTest, NumbersWithoutAReactionAreOnlyLogged) {
    Engine::LogCapture log;
    PacketRead team(Net::SERVER_TYPE::GSERVER, static_cast<int>(P::A_ITEM_TEAM_EXP_USE),
                    Message(Body::A_ITEM_TEAM_EXP_USE{.first = 1, .second = 2, .third = 3, .entries = {}}).bytes);
    Net::GlobalProtocol::OnRecvMessage(P::A_ITEM_TEAM_EXP_USE, team);
    // The comparison with the whole list asks for exactly one warning. Together with the error
    // count of 0 it tells a number that is merely noted from one that was refused.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning), std::vector<std::string>{"##Network : A_ITEM_TEAM_EXP_USE"});
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // The same capture serves both halves, so the first half's warning has to go before the lists
    // are compared again.
    log.Clear();
    // Numbers of the other server have their own enum and their own entry point. One that is not
    // handled there gives the same kind of warning and, unlike the first half, an error that names
    // it as unknown.
    PacketRead match(Net::SERVER_TYPE::ASERVER, static_cast<int>(Net::PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN), WireBody().u8(0).bytes);
    Net::GlobalProtocol::OnRecvMessageAx(Net::PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN, match);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning), std::vector<std::string>{"##Network : A_ACCOUNT_LOGIN"});
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Unknown protocol ax receive!!! : A_ACCOUNT_LOGIN"});
}

}  // namespace

}  // namespace DataGlobalProtocolTestLocal
