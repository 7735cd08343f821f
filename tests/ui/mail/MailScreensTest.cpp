/*
 * Drives the mail box and its detail box against a recording server: a test lists mails, presses
 * buttons, then compares the labels and the requests that the link lambdas noted down. A request
 * never brings its own answer, so each test raises it with server->Answer, and the mails must be
 * in MailManager before the list answer because the page is filled from there. MailManager and the
 * wall clock are shared by the whole process, so SetUp prepares both and TearDown puts them back.
 */
#include "tests/ui/roster/RosterUIFixture.h"
#include "tests/ui/RecordingAnswers.h"

#include "club/mail/MailBase.h"
#include "club/mail/MailManager.h"
#include "engine/log/Debug.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "tables/content/ContentsColorTBL.h"
#include "ui/items/ItemReceiveBoxUI.h"
#include "ui/mail/MailBoxUI.h"
#include "ui/mail/MailDetailBoxUI.h"
#include "ui/scroll/InfiniteScrollRect.h"
#include "ui/message/BoxFrameRC.h"
#include "ui/message/BoxFrameUI.h"
#include "ui/message/MessageUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace MailScreensTestLocal {

namespace {

using MailPtr = std::shared_ptr<MailBase>;
// In seconds, the unit of Spec::seconds, so 3 * Day is 259200.
constexpr int Day = 86400;

// One mail as the server lists it: kind, attachments still to take, read, seconds left.
struct Spec {
    // The only field without a default: {2, 1} is an unread mail that still holds its attachment
    // and expires in seven days.
    std::int64_t uid;
    int tid = 1;
    bool attached = true;
    // Wins over attached: a mail with both set is listed as read with nothing left to take.
    bool read = false;
    // A negative value means the mail never expires.
    int seconds = 7 * Day;
};

// The link lambdas capture this fixture and write into its members, so a box must not send
// requests after the fixture is gone.
class MailScreensTest : public RosterTest::RosterUIFixture {
protected:
    void SetUp() override {
        RosterUIFixture::SetUp();
        // Wall time starts at a fixed noon, so remaining times don't depend on the day of the run.
        // RunFor then moves it, which is how a 3-second mail can expire inside a test.
        FollowVirtualClockFrom(Engine::DateTime(2026, 12, 1, 12, 0, 0));
        MailManager::Inst().Initialize();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the mails go first, then the clock, then the base fixture.
        MailManager::Inst().Destroy();
        Engine::WallClock::Reset();
        RosterUIFixture::TearDown();
    }

    // Builds links whose requests are only recorded. Each lambda returns true through the comma
    // operator, which tells the box that the request went out.
    MailLinks Links() {
        MailLinks links;
        links.sendList = [this](int page) { return pages.push_back(page), true; };
        links.sendView = [this](std::int64_t uid) { return views.push_back(uid), true; };
        links.sendRecv = [this](const std::vector<std::int64_t>& uids) { return recvs.push_back(uids), true; };
        links.sendRemove = [this] { return ++removes, true; };
        // Ties the box's answer handlers to its UI id, the same id that turns up in
        // server->cleared once the box is cleared.
        links.answers = UITest::Bound(server, UI::MailBoxUI);
        // Stands in for drawing an attachment: item 101 is noted as "101", or as "101 received"
        // when the flag is set.
        links.applyContent = [this](Engine::GameObject*, const PackageContentInfo& c, bool received) {
            contents.push_back(std::to_string(c.contentID) + (received ? " received" : ""));
        };
        return links;
    }
    // Opens the box on page 1 and answers that request at once. A function that returns a value
    // can't use ASSERT, so a null box is only reported here and each test asserts it again.
    MailBoxUI* Open(const std::vector<Spec>& mails) {
        MailBoxUI* box = MailBoxUI::OpenBox(Links(), 1);
        EXPECT_NE(box, nullptr);
        Answer(mails);
        return box;
    }
    // The list answer: the codec appends the page's mails to the model, then the page runs.
    void Answer(const std::vector<Spec>& mails) {
        for (const Spec& s : mails) {
            const bool unlimited = s.seconds < 0;
            // The model takes "still to take" and "read" as separate flags. {50, 1, true, true}
            // passes false and true; {51, 3, false, false, -1} also passes false and true, since a
            // mail without attachments counts as read, plus unlimited with 0 seconds.
            MailManager::Inst().AddMailBase(s.uid, s.tid, s.attached && !s.read, s.read || !s.attached, unlimited,
                                            unlimited ? 0 : s.seconds);
        }
        // The result counts the handlers that ran: 1 while the box listens, 0 after Clear. A
        // failure here leaves only this helper, and the calling test goes on.
        ASSERT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_MAIL_LIST), 1);
    }
    // Uids run upwards from first, so Unreceived(8) gives 100 to 107.
    static std::vector<Spec> Unreceived(int count, std::int64_t first = 100) {
        std::vector<Spec> out;
        for (int i = 0; i < count; ++i) out.push_back({first + i});
        return out;
    }
    // Collects the row views, of which there can be fewer than mails because rows are recycled.
    // Hidden rows stay in the result, so an index keeps pointing at the same row after a mail
    // expires.
    static std::vector<MailListItemUI*> Rows(MailBoxUI* box) {
        std::vector<MailListItemUI*> rows;
        for (const auto& row : box->uiMailBoxList->lstMailItem)
            if (row) rows.push_back(row.get());
        return rows;
    }
    // A missing button counts as disabled too, so a false result alone doesn't prove that the
    // button exists.
    static bool Enabled(const Engine::Ref<Vesk::UI::UIButton>& button) { return button && button->interactable(); }

    // Page numbers in the order they were asked for, starting with the 1 that opening the box
    // sends.
    std::vector<int> pages;
    std::vector<std::int64_t> views;
    std::vector<std::vector<std::int64_t>> recvs;
    int removes = 0;
    std::shared_ptr<UITest::RecordingAnswers> server = std::make_shared<UITest::RecordingAnswers>();
    std::vector<std::string> contents;
};

TEST_F(MailScreensTest, TheFirstPageShowsEachMailsTitleStateAndTime) {
    // One mail per display state: three days left, unlimited without attachment, already received,
    // and one hour left.
    MailBoxUI* box = Open({{1, 1, true, false, 3 * Day}, {2, 3, false, false, -1}, {3, 2, true, true, 2 * Day}, {4, 4, true, false, 3600}});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(pages, std::vector<int>{1});
    EXPECT_EQ(Read(box->label_Notice.get()), "보관 기간이 지난 우편은 자동으로 삭제됩니다.");
    EXPECT_EQ(Read(box->label_BundleReceive.get()), "모두 받기");
    EXPECT_EQ(Read(box->label_RemoveReadPost.get()), "읽은 우편 삭제");
    EXPECT_FALSE(Shown(box->label_NoMail.get()));
    EXPECT_TRUE(Enabled(box->button_BundleReceive));
    EXPECT_TRUE(Enabled(box->button_RemoveReadPost));

    // An empty time means the exact text isn't compared, only that there is one. The color is an
    // index into ContentsColorTBL.
    struct Case { const char* title; bool item; bool read; const char* time; int color; };
    // In listing order, with the title following the mail's tid: 1, 3, 2, 4.
    const Case cases[] = {
        {"선물이 도착했습니다", true, false, "", 99},
        {"공지", false, true, "무제한", 12},
        {"보상이 도착했습니다", false, true, "", 99},
        // Below a day of storage the time turns red.
        {"상점 구매품이 도착했습니다", true, false, "", 6},
    };
    const std::vector<MailListItemUI*> rows = Rows(box);
    // Has to stop the test on a mismatch, since the loop indexes cases by row.
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.title);
        MailListItemUI* row = rows[i];
        EXPECT_EQ(Read(row->label_mailTitle.get()), c.title);
        EXPECT_EQ(Read(row->label_OpenButton.get()), "확인");
        EXPECT_EQ(Shown(row->spriteAtlas_ItemIcon.get()), c.item);
        // The open button and the two envelope sprites all hang on the read flag: unread gives an
        // active button with the normal sprite, read a disabled one with the gray sprite.
        EXPECT_EQ(Enabled(row->button_SetState), !c.read);
        EXPECT_EQ(Shown(row->spriteAtlas_OpenPost.get()), !c.read);
        EXPECT_EQ(Shown(row->spriteAtlas_OpenPostGray.get()), c.read);
        if (*c.time) {
            EXPECT_EQ(Read(row->label_RemainTime.get()), c.time);
        }
        EXPECT_FALSE(Read(row->label_RemainTime.get()).empty());
        EXPECT_EQ(row->label_RemainTime->color(), ContentsColorTBL::GetColor(c.color));
    }
    // The unlimited one keeps its text through the ticks.
    Engine::Application::RunFor(2.5);
    EXPECT_EQ(Read(rows[1]->label_RemainTime.get()), "무제한");
    EXPECT_TRUE(rows[1]->isActive());
}

TEST_F(MailScreensTest, AnEmptyBoxShowsTheNoMailTextWithBothButtonsOff) {
    // An empty page is still an answer, and it is what brings up the no-mail text.
    MailBoxUI* box = Open({});
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Shown(box->label_NoMail.get()));
    EXPECT_EQ(Read(box->label_NoMail.get()), "받은 우편이 없습니다.");
    EXPECT_FALSE(Enabled(box->button_BundleReceive));
    EXPECT_FALSE(Enabled(box->button_RemoveReadPost));
    EXPECT_TRUE(Rows(box).empty());
}

TEST_F(MailScreensTest, TheLastRowAsksForTheNextPageOnceUntilItArrives) {
    MailBoxUI* box = Open(Unreceived(8));
    ASSERT_NE(box, nullptr);
    MailBoxListUI* list = box->uiMailBoxList.get();
    const int views = static_cast<int>(Rows(box).size());
    // The test needs more mails than rows, so that one row has to serve several list positions.
    ASSERT_LT(views, 8);
    // The first row plays the recycled one: UpdateItems binds it to the mail at the given index
    // and asks for a page when that index is the last.
    auto* rect = dynamic_cast<Engine::RectTransform*>(Rows(box).front()->transform());
    list->UpdateItems(rect, 3);
    // Index 3 lies inside the page, so nothing is asked for.
    EXPECT_EQ(pages, std::vector<int>{1});
    list->UpdateItems(rect, 7);
    list->UpdateItems(rect, 7);
    // Index 7 is the last of eight. The second call sends nothing because page 2 is still on its
    // way.
    EXPECT_EQ(pages, (std::vector<int>{1, 2}));
    // The row now shows the mail at index 7, which is uid 100 + 7.
    EXPECT_EQ(rect->gameObject()->GetComponent<MailListItemUI>()->mBase->mailUID, 107);
    // The next page appends; its last row asks for the page after.
    Answer(Unreceived(3, 200));
    // 8 + 3 mails, so the last index moves from 7 to 10.
    EXPECT_EQ(list->lstBase.size(), 11u);
    EXPECT_EQ(box->uiMailBoxList->infiniteScroll->totalCount(), 11);
    list->UpdateItems(rect, 10);
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3}));
    // A page with no mail leaves the list as it was; the end asks again.
    Answer({});
    EXPECT_EQ(list->lstBase.size(), 11u);
    list->UpdateItems(rect, 10);
    // The empty answer ends the wait, and page 3 counts as fetched, so the next request is for
    // page 4 rather than 3 again.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(MailScreensTest, ReceiveAllTakesFiveThenTheSixthAfterTheReload) {
    std::vector<Spec> mails = Unreceived(6);
    // The second position counts the first insertion, so the list reads 100, 101, 50, 51, 102,
    // 103, 104, 105.
    mails.insert(mails.begin() + 2, Spec{50, 1, true, true});       // already received
    mails.insert(mails.begin() + 3, Spec{51, 3, false, false, -1});  // nothing to take
    MailBoxUI* box = Open(mails);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/BundleReceive"));
    ASSERT_EQ(recvs.size(), 1u);
    // Five uids is the most one request carries. 50 and 51 are passed over without using up a
    // place, so the request reaches 104 and leaves 105.
    EXPECT_EQ(recvs[0], (std::vector<std::int64_t>{100, 101, 102, 103, 104}));

    auto received = std::make_shared<MailLinks::Contents>();
    received->emplace_back(PackageContentType::Item, 101, 1);
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_MAIL_RECV, received), 1);
    // A receive answer empties the model and asks for page 1 again, so the count stays 0 until
    // that page is answered.
    EXPECT_EQ(pages, (std::vector<int>{1, 1}));
    EXPECT_EQ(MailManager::Inst().count(), 0);
    // The receipt of what came in covers the box until it is closed.
    auto* receipt = MainUI::GetUI<ItemReceiveBoxUI>(UI::ItemReceiveBoxUI);
    ASSERT_NE(receipt, nullptr);
    receipt->OnClickOK();
    // Plays the server's part: the five taken mails come back as read, which leaves 105 as the
    // only one to receive.
    for (Spec& s : mails)
        if (s.uid >= 100 && s.uid <= 104) s.read = true;
    Answer(mails);
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/BundleReceive"));
    ASSERT_EQ(recvs.size(), 2u);
    EXPECT_EQ(recvs[1], std::vector<std::int64_t>{105});
}

TEST_F(MailScreensTest, TheDetailShowsTheMailAndItsCardAttachmentAndReceivesIt) {
    MailBoxUI* box = Open({{7, 1, true, false, 3 * Day}, {8, 3, false, false, -1}});
    ASSERT_NE(box, nullptr);
    // Both rows carry the same object name, so the uid in views is what shows that the press
    // reached the first one.
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/List/Content/MailListItemUI(Clone)/Open"));
    EXPECT_EQ(views, std::vector<std::int64_t>{7});

    // The view answer fills the listed mail.
    MailPtr mail = MailManager::Inst().GetMailBase(7);
    ASSERT_TRUE(mail);
    mail->SetPackageContents({{PackageContentType::Item, 101, 2}, {PackageContentType::PlayerCard, 10020, 1}});
    // The whole part counts days and .5 is half a day, hence noon.
    ASSERT_TRUE(mail->SetWroteDate(46357.5));  // 2026-12-01 12:00
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_MAIL_VIEW, mail), 1);
    auto* detail = MainUI::GetUI<MailDetailBoxUI>(UI::MailDetailBoxUI);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isActive());
    ASSERT_TRUE(detail->frameUI && detail->frameUI->frameRc);
    EXPECT_EQ(detail->frameUI->frameRc->text_Title->text(), "선물이 도착했습니다");
    EXPECT_EQ(Read(detail->label_SendDate.get()), "2026.12.01 12:00");
    EXPECT_EQ(Read(detail->label_MailDesc.get()), "보내 드린 선물을 확인하세요.");
    // A starts-with check: rfind with position 0 can only match at the beginning. The time after
    // the prefix isn't compared.
    EXPECT_EQ(Read(detail->label_StorageTime.get()).rfind("보관 기간 : ", 0), 0u);
    EXPECT_EQ(Read(detail->label_OKBtn.get()), "받기");
    EXPECT_TRUE(Shown(detail->goRoot.get()));
    // Attachments are drawn in the order they were set, and neither carries the received mark yet.
    EXPECT_EQ(contents, (std::vector<std::string>{"101", "10020"}));
    // The text area is lower when attachments need room below it: 109 here against 140 for the
    // notice further down.
    EXPECT_EQ(detail->element_Desc->minHeight(), 109.0f);
    EXPECT_EQ(detail->layout_Content->padding().top, 10);
    EXPECT_EQ(detail->layout_Content->padding().bottom, 25);

    ASSERT_TRUE(PressAt(detail->gameObject(), "Frame/OK"));
    // The detail closes on the press itself; no receive answer has been raised yet.
    EXPECT_FALSE(detail->isActive());
    EXPECT_EQ(recvs, std::vector<std::vector<std::int64_t>>{{7}});

    // A mail without attachments: its own text, no attachment area; it is read once listed, so
    // OK only closes the box.
    MailPtr notice = MailManager::Inst().GetMailBase(8);
    // A custom string takes the place of the text that the mail's tid would give.
    notice->SetCustomString("점검 안내");
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_MAIL_VIEW, notice), 1);
    EXPECT_EQ(Read(detail->label_MailDesc.get()), "점검 안내");
    EXPECT_EQ(Read(detail->label_StorageTime.get()), "보관 기간 : 무제한");
    EXPECT_FALSE(Shown(detail->goRoot.get()));
    EXPECT_EQ(detail->element_Desc->minHeight(), 140.0f);
    EXPECT_EQ(detail->layout_Content->padding().top, 0);
    ASSERT_TRUE(PressAt(detail->gameObject(), "Frame/OK"));
    EXPECT_FALSE(detail->isActive());
    // Neither OK reloaded the list, and the second one sent no receive request either.
    EXPECT_EQ(pages, std::vector<int>{1});
    EXPECT_EQ(recvs.size(), 1u);
}

TEST_F(MailScreensTest, AMailRunningOutHidesItsRowAndClosesItsDetail) {
    // The first mail has 3 seconds left; the second stays as a control that must remain visible.
    MailBoxUI* box = Open({{1, 1, true, false, 3}, {2, 1, true, false, 3 * Day}});
    ASSERT_NE(box, nullptr);
    MailListItemUI* row = Rows(box).front();
    ASSERT_EQ(row->mBase->mailUID, 1);
    EXPECT_EQ(row->label_RemainTime->color(), ContentsColorTBL::GetColor(6));
    // Applied again, as a recycled row is: still one tick, which ends at the expiry.
    row->Refresh();
    row->Refresh();
    // The view answer is raised without pressing the row, so views is still empty and can later
    // prove that an expired mail sends no request.
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_MAIL_VIEW, row->mBase), 1);
    auto* detail = MainUI::GetUI<MailDetailBoxUI>(UI::MailDetailBoxUI);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->isActive());

    // 4.5 seconds leave a margin behind the expiry at 3.
    Engine::Application::RunFor(4.5);
    EXPECT_FALSE(row->isActive());
    EXPECT_FALSE(detail->isActive());
    EXPECT_TRUE(Rows(box)[1]->isActive());
    // The expired one can no longer be opened.
    ToastUI::main->SetActive(false);
    row->OnClickOpenMail();
    EXPECT_EQ(ToastText(), "받을 수 없는 우편입니다.");
    EXPECT_TRUE(views.empty());
}

TEST_F(MailScreensTest, DeletingReadMailsShowsTheMessageAndReloads) {
    MailBoxUI* box = Open({{1, 1, true, true}, {2, 1}});
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Enabled(box->button_RemoveReadPost));
    ASSERT_TRUE(PressAt(box->gameObject(), "Frame/RemoveReadPost"));
    EXPECT_EQ(removes, 1);
    // The button goes off with the press, before any answer, so the same request can't be sent
    // twice.
    EXPECT_FALSE(Enabled(box->button_RemoveReadPost));
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_MAIL_REMOVE), 1);
    ASSERT_TRUE(MessageUI::main);
    EXPECT_EQ(MessageUI::main->label_Message->text(), "읽은 우편을 삭제했습니다.");
    // The remove answer itself starts the reload from page 1.
    EXPECT_EQ(pages, (std::vector<int>{1, 1}));
    Answer({{2, 1}});
    // The reloaded page replaces the old rows instead of joining them, otherwise two rows would be
    // left.
    EXPECT_EQ(Rows(box).size(), 1u);
    EXPECT_FALSE(Enabled(box->button_RemoveReadPost));
    EXPECT_TRUE(Enabled(box->button_BundleReceive));
    // A reload that brings nothing leaves no mail of the page before.
    EXPECT_EQ(server->Answer(Net::PROTOCOL_TYPE::A_MAIL_REMOVE), 1);
    // An empty follow-up page leaves the list alone, but an empty first page after a reload clears
    // it and turns the receive button off.
    Answer({});
    EXPECT_TRUE(Rows(box).empty());
    EXPECT_TRUE(Shown(box->label_NoMail.get()));
    EXPECT_FALSE(Enabled(box->button_BundleReceive));
}

TEST_F(MailScreensTest, ClosingTheBoxRemovesItsPagesAndMissingLinksAreLogged) {
    MailBoxUI* box = Open({{1, 1}});
    ASSERT_NE(box, nullptr);
    box->Clear();
    // Clear unregisters the handlers under the box's own id, so both answers below reach nobody.
    EXPECT_EQ(server->cleared, std::vector<UI>{UI::MailBoxUI});
    for (const Net::PROTOCOL_TYPE answer : {Net::PROTOCOL_TYPE::A_MAIL_LIST, Net::PROTOCOL_TYPE::A_MAIL_REMOVE}) {
        EXPECT_EQ(server->Answer(answer), 0);
    }

    // Must exist before SetLinks, since it only sees what is logged while it lives.
    Engine::LogCapture log;
    MailLinks none;
    box->SetLinks(none);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[MailBoxUI] answers are not linked"));
    // With an empty sendList the box logs the link's name instead of calling it; calling an empty
    // std::function would throw.
    box->CallNextPage();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "sendList"));
}

}  // namespace

}  // namespace MailScreensTestLocal
