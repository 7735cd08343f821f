/*
 * Tests the mailbox: which mails it stores, how long they stay valid, and how attachments and
 * sending dates are taken over. AddMailBase makes a mail from an id, a kind and its remaining
 * seconds, and the kind picks the row that says whether storage is limited. The mailbox list
 * exists only after Initialize, so the fixture loads the kinds, sets the clock and then creates
 * it. Validity is judged against that clock, which the tests move by hand.
 */
#include "club/mail/MailManager.h"

#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/platform/WallClock.h"
#include "tables/content/MailBoxTBL.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace MailManagerTestLocal {

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

// Kinds 1 (a week) and 3 (unlimited); the wall clock held at a fixed moment.
class MailManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        AssetLoader::Destroy();
        AssetLoader::resc().AddResc("TBL/MailBox", std::make_shared<Engine::TextAsset>("MailBox",
            "1,1200001,1210001,604800,Mail_Gift_On,Mail_Gift_Off,1,Mail_Tag_Lock,Mail_Tag_Free\n"
            "3,1200003,1210003,-1,Mail_Notice_On,Mail_Notice_Off,0,Mail_Tag_Lock,Mail_Tag_Free\n"));
        ASSERT_TRUE(MailBoxTBL::Inst().Initialize());
        Engine::WallClock::FollowVirtualClock(true);  // moves only when a test sets it
        Engine::WallClock::Set(start);
        mails.Initialize();
    }
    void TearDown() override {
        mails.Destroy();
        MailBoxTBL::Inst().Destroy();
        AssetLoader::Destroy();
        Engine::WallClock::Reset();
    }
    // Counts from the fixed start and not from the previous call, so the moments can be set in any
    // order.
    static void At(int seconds) { Engine::WallClock::Set(start.AddSeconds(seconds)); }
    std::vector<std::int64_t> Ids() const {
        std::vector<std::int64_t> ids;
        for (const auto& mail : *mails.lstBase) ids.push_back(mail->mailUID);
        return ids;
    }

    static inline const DateTime start{2026, 12, 26, 9, 0, 0, DateTimeKind::Utc};
    MailManager& mails = MailManager::Inst();
};

TEST_F(MailManagerTest, ListKeepsArrivalOrderAndTheFirstMailOfAnId) {
    EXPECT_FALSE(mails.isValid());
    mails.AddMailBase(30, 1, true, false, false, 100);
    mails.AddMailBase(10, 1, false, false, false, 100);
    // The call returns a new mail although the list already has id 30. Only the list decides what
    // is kept, so a result that is not null does not mean the mail was stored.
    auto repeat = mails.AddMailBase(30, 3, false, true, true, 5);  // a repeated id in a later page
    ASSERT_NE(repeat, nullptr);
    // A negative id makes no mail at all.
    EXPECT_EQ(mails.AddMailBase(-1, 1, false, false, false, 100), nullptr);
    mails.AddMailBase(0, 1, false, false, false, 100);  // 0 is an id like any other
    EXPECT_FALSE(mails.AddMailBase(nullptr));

    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{30, 10, 0}));
    const auto held = mails.GetMailBase(30);
    EXPECT_NE(held, repeat);
    // These values belong to the first mail 30; the repeat came with other flags and kind 3, and
    // none of that was merged in.
    EXPECT_TRUE(held->isAttachItem);
    EXPECT_FALSE(held->isCanRemove);
    EXPECT_EQ(held->mailData->mailTID, 1);

    // Removal works by id and by the mail itself.
    mails.RemoveMailBase(10);
    mails.RemoveMailBase(held);
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{0}));
    mails.ResetMailBaseList();
    EXPECT_EQ(mails.count(), 0);
}

TEST_F(MailManagerTest, ValidityByRowStorageAndExpiry) {
    // All three get 60 seconds. Kind 1 follows them, kind 3 ignores them because its row has -1
    // for the storage time, and kind 99 has no row and is never valid.
    const auto limited = mails.AddMailBase(1, 1, false, false, false, 60);
    const auto unlimited = mails.AddMailBase(2, 3, false, false, true, 60);
    const auto rowless = mails.AddMailBase(3, 99, false, false, false, 60);
    ASSERT_TRUE(limited && unlimited && rowless);
    EXPECT_FALSE(rowless->mailData.has_value());

    struct Case { int at; bool limited; bool unlimited; bool rowless; };
    // The limited mail is valid at 59 seconds and gone at 60: the end moment itself counts as
    // expired. A year later the unlimited one still stands.
    const Case cases[] = {{0, true, true, false}, {59, true, true, false}, {60, false, true, false},
                          {86400 * 365, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        At(c.at);
        EXPECT_EQ(limited->isValid(), c.limited);
        EXPECT_EQ(unlimited->isValid(), c.unlimited);
        EXPECT_EQ(rowless->isValid(), c.rowless);
    }
}

TEST_F(MailManagerTest, ViewingReplacesAttachmentsOnlyWithANonEmptyList) {
    const auto mail = mails.AddMailBase(5, 1, true, false, false, 600);
    // With nothing attached yet, an empty list simply leaves the mail empty.
    mail->SetPackageContents({});
    EXPECT_EQ(mail->contentCount(), 0);
    const std::vector<PackageContentInfo> first{{PackageContentType::Item, 201, 3}};
    mail->SetPackageContents(first);
    mail->SetPackageContents({});  // a later view without attachments keeps them
    ASSERT_EQ(mail->contentCount(), 1);
    const std::vector<PackageContentInfo> second{{PackageContentType::PlayerCard, 1001, 1},
                                                 {PackageContentType::Item, 402, 2}};
    // The new list takes the place of the old one and is not appended: two entries, not three.
    mail->SetPackageContents(second);
    ASSERT_EQ(mail->contentCount(), 2);
    EXPECT_EQ(mail->lstPackageContent[0].contentID, 1001);
    EXPECT_EQ(mail->lstPackageContent[1].contentID, 402);

    EXPECT_FALSE(mail->isCustomString());
    mail->SetCustomString("선물");
    EXPECT_TRUE(mail->isCustomString());
}

TEST_F(MailManagerTest, SendingDatesOutsideTheCalendarAreRefused) {
    const auto mail = mails.AddMailBase(6, 1, false, false, false, 600);
    // The date is a count of days from 30 December 1899 with the time as a fraction: day 46017 is
    // 26 December 2025 and .5 is noon.
    ASSERT_TRUE(mail->SetWroteDate(46017.5));
    EXPECT_EQ(mail->wroteDate, DateTime(2025, 12, 26, 12, 0, 0));
    Engine::LogCapture log;
    // Not a number, far too late, far too early and infinite: none of them can be turned into a
    // date, and each must be caught before it is converted.
    for (double bad : {std::nan(""), 1e12, -1e7, static_cast<double>(INFINITY)}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(mail->SetWroteDate(bad));
    }
    // A refused date leaves the earlier one in place; each refusal logs one error, four in all.
    EXPECT_EQ(mail->wroteDate, DateTime(2025, 12, 26, 12, 0, 0));
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 4u);
}

TEST_F(MailManagerTest, AMailBeforeTheMailboxIsMadeIsRefusedAndLogged) {
    // Takes the list away to stand for a mailbox that has not been made. The mail is still built
    // and returned, but nothing stores it, and count gives 0 without a list.
    mails.lstBase.reset();
    Engine::LogCapture log;
    EXPECT_NE(mails.AddMailBase(7, 1, false, false, false, 60), nullptr);
    EXPECT_EQ(mails.count(), 0);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    // Puts the list back, so the shared manager is whole again when the fixture tears it down.
    mails.Initialize();
}

}  // namespace

}  // namespace MailManagerTestLocal
