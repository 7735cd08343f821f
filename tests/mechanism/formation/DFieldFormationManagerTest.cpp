/*
 * Checks the formation manager over time: which behaviour a fielder plays, which one waits, and
 * who owns which base. A fielder has a current, a reserved and a local behaviour, and Update moves
 * a reserve into the current slot once its start has passed. Tests fill these slots, step the
 * clock through Update and read the slots back, or look at the animations and the sent behaviours.
 * In host-only mode, a side that does not host the defence leaves the slots alone.
 */
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/DDefine.h"
#include "tests/mechanism/formation/FormationFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace FormationTest {

namespace DFieldFormationManagerTestLocal {

namespace {

class DFieldFormationManagerTest : public FormationFixture {};

// Keeps the kinds in the order they were sent, so a test can see both what went out and how often.
// The manager holds a plain pointer to it, so it must be detached before it goes out of scope.
class RecordingSender : public CallBackManager::Sender {
public:
    void OnSend_N_MATCH_FORMATION_BEHAV(const DFieldFormationBehaviour& b) override { sent.push_back(b.actionType); }
    std::vector<Kind> sent;
};

TEST_F(DFieldFormationManagerTest, ReservePromotedOnlyStrictlyAfterItsStart) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    formation->ReserveFormationBehaviour(&ss, Kind::Idle_Stand, {-10, 0, 30}, 1.0f);
    // The clock equal to the start is not enough; one step of 0.02 later the reserve moves up and
    // its slot empties.
    formation->Update(1.0f);
    EXPECT_EQ(CurrentKind(ss), Kind::None);
    EXPECT_EQ(ReservedKind(ss), Kind::Idle_Stand);
    formation->Update(1.02f);
    EXPECT_EQ(CurrentKind(ss), Kind::Idle_Stand);
    EXPECT_EQ(ReservedKind(ss), Kind::None);
}

TEST_F(DFieldFormationManagerTest, CutReservePlaysBeforeTheCutAndIsDroppedAfter) {
    struct Case {
        float cut;
        float clock;
        Kind current;
        Kind reserved;
    };
    // The reserve starts at 1.0 in each case and the cut says how long it may still be promoted.
    // In the second case both times have passed at 2.5, and the cut wins over the start.
    const Case cases[] = {
        {2.0f, 1.5f, Kind::Idle_Stand, Kind::None},  // due before the cut: promoted
        {2.0f, 2.5f, Kind::None, Kind::None},        // due only after the cut: dropped unplayed
        {2.0f, 0.5f, Kind::None, Kind::Idle_Stand},  // not due yet: waits
        {0.5f, 0.6f, Kind::None, Kind::None},        // cut before its start: gone at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cut) + " at " + std::to_string(c.clock));
        formation->Reset(true, true);
        DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
        formation->ReserveFormationBehaviour(&ss, Kind::Idle_Stand, {-10, 0, 30}, 1.0f);
        formation->RemoveReserveFormationBehaviour(&ss, c.cut, true);
        formation->Update(c.clock);
        EXPECT_EQ(CurrentKind(ss), c.current);
        EXPECT_EQ(ReservedKind(ss), c.reserved);
    }
}

TEST_F(DFieldFormationManagerTest, CutFirstPromotesAReserveAlreadyDue) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    formation->ReserveFormationBehaviour(&ss, Kind::Idle_Stand, {-10, 0, 30}, 1.0f);
    // The manager's own clock is what counts here, as no Update runs. At 1.5 the reserve is past
    // its start 1.0 and also past the cut 1.2, yet it is played, because the promotion comes
    // before the cut is applied.
    dm->SetCurTime(1.5f);
    formation->RemoveReserveFormationBehaviour(&ss, 1.2f, false);
    EXPECT_EQ(CurrentKind(ss), Kind::Idle_Stand);
}

TEST_F(DFieldFormationManagerTest, CoverChainWalksToTheBagInSuccessiveSteps) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-8, 0, 30});
    formation->SetBaseOwner(MBaseType::Base2, &ss);
    formation->AddFormationBehaviour(&ss, Kind::Cover_To_Base, Utility::GetBasePos(MBaseType::Base2), 0.5f, -1);
    // The first pair is taken before any Update, since the cover is current as soon as it is
    // added.
    std::vector<std::pair<Kind, DEFENSE_BASE_COVER_LEVEL>> seen{
        {CurrentKind(ss), formation->GetBaseCoverLevel(MBaseType::Base2)}};
    // Small steps keep a short state from being jumped over, and just the changes are recorded.
    // Ten seconds leave ample time for the 8 m and the approach.
    for (float t = 0.0f; t < 10.0f; t += 0.02f) {
        formation->Update(t);
        const std::pair<Kind, DEFENSE_BASE_COVER_LEVEL> now{CurrentKind(ss),
                                                            formation->GetBaseCoverLevel(MBaseType::Base2)};
        if (now != seen.back()) seen.push_back(now);
    }
    using L = DEFENSE_BASE_COVER_LEVEL;
    // The cover level drops back to None during the approach and becomes On when he stands ready
    // at the bag. Code that reads the level in between must expect that gap.
    const std::vector<std::pair<Kind, L>> expected{
        {Kind::Cover_To_Base, L::Fast}, {Kind::Approching_Base, L::None}, {Kind::Base_Ready, L::On}};
    EXPECT_EQ(seen, expected);
}

TEST_F(DFieldFormationManagerTest, TakingABaseGivesUpTheRelayPointAndKeepsTheWalkOrder) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    DPlayer& second = Fielder(Role::ePP_2B, {10, 0, 30});
    DPlayer& first = Fielder(Role::ePP_1B, {18, 0, 22});
    formation->SetBaseOwner(MBaseType::Base1, &first);
    formation->SetBaseOwner(MBaseType::Base2, &second);
    formation->SetBaseOwner(MBaseType::Relay, &ss);
    // A fielder does not hold the relay point and a base together, so this one call also empties
    // the relay slot.
    formation->SetBaseOwner(MBaseType::Base3, &ss);
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::Relay), nullptr);
    EXPECT_EQ(formation->GetOwnBase(&ss), MBaseType::Base3);
    // The second baseman now also takes first base: first base keeps its place ahead of second.
    formation->SetBaseOwner(MBaseType::Base1, &second);
    // He holds two bases now and GetOwnBase returns the first one in its walk. The former first
    // baseman is left without a base, and a null fielder gets None rather than an error.
    EXPECT_EQ(formation->GetOwnBase(&second), MBaseType::Base1);
    EXPECT_EQ(formation->GetOwnBase(&first), MBaseType::None);
    EXPECT_EQ(formation->GetOwnBase(nullptr), MBaseType::None);
}

TEST_F(DFieldFormationManagerTest, SecondaryOwnerIsRemovedFromTheFirstOwnedBase) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    DPlayer& second = Fielder(Role::ePP_2B, {10, 0, 30});
    DPlayer& third = Fielder(Role::ePP_3B, {-18, 0, 22});
    formation->SetBaseOwner(MBaseType::Base2, &second);
    formation->SetBaseOwner(MBaseType::Base3, &third);
    formation->SetSecondaryBaseOwner(MBaseType::Base2, &ss);
    formation->SetSecondaryBaseOwner(MBaseType::Base3, &ss);
    // One call removes him from one base only, the first that has him as secondary owner: second
    // base is cleared and third keeps him. The flag true in GetBaseOwner asks for the secondary
    // owner.
    formation->RemoveFromSecondBase(&ss);
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base2, true), nullptr);
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base3, true), &ss);
}

TEST_F(DFieldFormationManagerTest, NonHostWithHostOnlyAddsReservesAndPromotesNothing) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    // Reserved while this side may still decide; after the switch below the call would be ignored.
    formation->ReserveFormationBehaviour(&ss, Kind::Idle_Stand, {-10, 0, 30}, 1.0f);
    info->SetDefenseControlType(MControlType::Server);
    formation->SetFieldFormation_ByHost(true);
    formation->AddFormationBehaviour(&ss, Kind::Walk_Near_Base, {-12, 0, 30}, 0.5f, -1);
    formation->ReserveFormationBehaviour(&ss, Kind::Look_Hit_Ball, {}, 0.5f);
    // Had this cut at 0.0 been stored, the reserve would be dropped at the next promotion. That it
    // still plays at 2.02 shows that the call did nothing.
    formation->RemoveReserveFormationBehaviour(&ss, 0.0f, true);
    formation->Update(2.0f);
    EXPECT_EQ(CurrentKind(ss), Kind::None);
    EXPECT_EQ(ReservedKind(ss), Kind::Idle_Stand);
    // A replay being played decides like the host.
    info->SetDefenseControlType(MControlType::Replay_Playing);
    formation->Update(2.02f);
    EXPECT_EQ(CurrentKind(ss), Kind::Idle_Stand);
}

TEST_F(DFieldFormationManagerTest, HostSendsWhatItPlaysOnlyWhileHostOnly) {
    RecordingSender sender;
    Instance::CALLBACK_MANAGER()->SetSender(&sender);
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    // Played before host-only mode is on, so it must not show up in the sent list.
    formation->AddFormationBehaviour(&ss, Kind::Ready_Defense_Position, {}, 0.5f, -1);
    formation->Update(0.1f);
    formation->SetFieldFormation_ByHost(true);
    formation->AddFormationBehaviour(&ss, Kind::Idle_Stand, {}, 0.5f, -1);
    formation->Update(0.2f);
    // The second Update must not send again: playing a behaviour clears needPlayAction.
    formation->Update(0.3f);
    // The sender lives on this test's stack, so the manager has to let go of it before the test
    // ends.
    Instance::CALLBACK_MANAGER()->SetSender(nullptr);
    EXPECT_EQ(sender.sent, (std::vector<Kind>{Kind::Idle_Stand}));
    EXPECT_FALSE(formation->GetFormationBehaviour(&ss)->needPlayAction);
}

TEST_F(DFieldFormationManagerTest, ReCalcCurTimeMovesEveryStoredStart) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    DPlayer& second = Fielder(Role::ePP_2B, {10, 0, 30});
    formation->AddFormationBehaviour(&ss, Kind::Approching_Base, {-8, 0, 30}, 3.0f, -1);
    formation->ReserveFormationBehaviour(&second, Kind::Idle_Stand, {}, 3.0f);
    formation->AddLocalBeahviour(&second, Kind::Hit_Catch_End_Act, {}, 3.0f);
    // Sets the cut that is read back below as NeverPlayAfter.
    formation->RemoveReserveFormationBehaviour(&second, 4.0f, true);
    // Takes 2.5 off the stored starts, so 3.0 becomes 0.5 in the current, reserved and local slot
    // alike. The end time moves along with its start, while the cut keeps its 4.0.
    formation->ReCalcCurTime(2.5f);
    const DFieldFormationBehaviour* current = formation->GetFormationBehaviour(&ss);
    EXPECT_FLOAT_EQ(current->startTime, 0.5f);
    EXPECT_FLOAT_EQ(current->endTime, 0.5f + DDefine::Approching_Base_Time);
    EXPECT_FLOAT_EQ(formation->GetReserveFormationBehaviour(&second)->startTime, 0.5f);
    EXPECT_FLOAT_EQ(formation->GetReserveFormationBehaviour(&second)->NeverPlayAfter, 4.0f);
    EXPECT_FLOAT_EQ(formation->GetLocalFormationBehaviour(&second)->startTime, 0.5f);
}

TEST_F(DFieldFormationManagerTest, EndActWaitsForItsStartAndPlaysOnlyForAFreeFielder) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    DPlayer& second = Fielder(Role::ePP_2B, {10, 0, 30});
    // The second baseman is the receiver of a throw that is set up, so he is not free for an end
    // act.
    throwCatch->SetupDone = true;
    throwCatch->receiver = Role::ePP_2B;
    formation->AddLocalBeahviour(&ss, Kind::Tag_End_Act, {0, 0, 10}, 1.0f);
    formation->AddLocalBeahviour(&second, Kind::Throw_Catch_End_Act, {0, 0, 10}, 1.0f);
    formation->Update(0.5f);
    EXPECT_TRUE(formation->GetLocalFormationBehaviour(&ss)->needPlayAction);
    // A local behaviour is due when the clock equals its start, unlike a reserve, which needs a
    // later clock.
    formation->Update(1.0f);
    EXPECT_FALSE(formation->GetLocalFormationBehaviour(&ss)->needPlayAction);
    // Being busy does not postpone the end act: it is marked as played without an animation and
    // will not come up again.
    EXPECT_FALSE(formation->GetLocalFormationBehaviour(&second)->needPlayAction);
    EXPECT_EQ(Animations(ss), (std::vector<std::string>{"CatchEnd@1.00"}));
    EXPECT_EQ(Animations(second), (std::vector<std::string>{}));
}

TEST_F(DFieldFormationManagerTest, CancelledCatchEndNeverPlays) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    formation->AddLocalBeahviour(&ss, Kind::Hit_Catch_End_Act, {0, 0, 10}, 1.0f);
    // Cancels the local catch end before its start, so an Update well past 1.0 finds nothing to
    // play.
    dm->FIELD_FORMATION_MANAGER()->RemoveReserveCatchEndBehaviour(&ss);
    formation->Update(2.0f);
    EXPECT_EQ(Animations(ss), (std::vector<std::string>{}));
}

TEST_F(DFieldFormationManagerTest, ResetKeepsOwnersOnlyWhenAsked) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    formation->SetBaseOwner(MBaseType::Base2, &ss);
    formation->SetBaseCoverLevel(MBaseType::Base2, DEFENSE_BASE_COVER_LEVEL::On);
    formation->SetOnBaseTime(MBaseType::Base2, 2.0f);
    formation->AddFormationBehaviour(&ss, Kind::Idle_Stand, {}, 1.0f, -1);
    formation->PushRecievedPacket({});
    formation->SetFieldFormation_ByHost(true);
    formation->OnEvent(static_cast<int>(FIELD_FORMATION_EVENT::Steal_Defense));
    // With both flags false the owners and the received packets survive. Behaviours, cover levels,
    // on-base times, the event and host-only mode are cleared all the same.
    formation->Reset(false, false);
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base2), &ss);
    EXPECT_EQ(formation->GetBaseCoverLevel(MBaseType::Base2), DEFENSE_BASE_COVER_LEVEL::None);
    // The largest float stands for no on-base time, so a comparison with a real time treats the
    // base as reached last.
    EXPECT_EQ(formation->GetOnBaseTime(MBaseType::Base2), std::numeric_limits<float>::max());
    EXPECT_EQ(formation->GetFormationBehaviour(&ss), nullptr);
    EXPECT_EQ(formation->RecievedPacket.size(), 1u);
    EXPECT_EQ(formation->GetCurEvent(), 0);
    EXPECT_FALSE(formation->Set_Behaviour_ByHost);
    formation->Reset(true, true);
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base2), nullptr);
    EXPECT_TRUE(formation->RecievedPacket.empty());
}

TEST_F(DFieldFormationManagerTest, ReceivedCoverMovesOwnershipToTheNearestBase) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 30});
    formation->SetSecondaryBaseOwner(MBaseType::Base3, &ss);
    // The end position picks the base: (-17, 0, 21) is nearest to third. He becomes its main owner
    // there and is removed as its secondary owner, so that he does not hold the base twice.
    DFieldFormationBehaviour received(&ss, Kind::Cover_Near_Base, {-17, 0, 21}, 1.0f, -1);
    formation->RecheckBaseOwner(received);
    EXPECT_EQ(formation->GetOwnBase(&ss), MBaseType::Base3);
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base3, true), nullptr);
    // This one ends next to second base, but a walk near a base does not claim it, so he keeps
    // third.
    DFieldFormationBehaviour walk(&ss, Kind::Walk_Near_Base, {0, 0, 38}, 1.0f, -1);
    formation->RecheckBaseOwner(walk);
    EXPECT_EQ(formation->GetOwnBase(&ss), MBaseType::Base3);
}

}  // namespace

}  // namespace DFieldFormationManagerTestLocal

}  // namespace FormationTest
