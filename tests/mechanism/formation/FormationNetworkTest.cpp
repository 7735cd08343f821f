/*
 * Feeds a formation object the records a peer would send and the rows of a formation table, then
 * checks what played, who owns a base and where the fielders stand. Received records wait in
 * RecievedPacket until an Update plays them, so the network tests always queue first, update next
 * and read Played() last. The shift tests instead call OnFormationShift and follow it with pitcher
 * events. One further test needs no fixture and pins the byte layout of a record.
 */
#include "engine/log/Debug.h"
#include "mechanism/actors/Utility.h"
#include "tests/mechanism/formation/FormationFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace FormationTest {

namespace FormationNetworkTestLocal {

namespace {

// Builds a valid record whose end is one second after its start, so a start of 3.0 ends at 4.0.
// Tests that need a bad field overwrite it afterwards, which keeps the rest of the record
// acceptable.
EventFormationBehav Record(Role role, Kind kind, float start, float x, float z) {
    EventFormationBehav r;
    r.defenseRole = static_cast<std::uint8_t>(role);
    r.actionType = static_cast<std::uint8_t>(kind);
    r.startTime = start;
    r.endTime = start + 1.0f;
    r.posX = x;
    r.posZ = z;
    return r;
}

class FormationNetworkTest : public FormationFixture {
protected:
    void SetUp() override {
        FormationFixture::SetUp();
        // Puts the fixture on the receiving side of the formation. The drop test later switches
        // the defence to AI control, and from then on the same kind of record is refused.
        WatchPeerFormation();
    }
};

TEST_F(FormationNetworkTest, RecordsOfOneFielderPlayOnSuccessiveSteps) {
    Fielder(Role::ePP_SS, {-10, 0, 36});
    Fielder(Role::ePP_2B, {10, 0, 36});
    formation->RecieveFormationBehaviour(Record(Role::ePP_SS, Kind::Idle_Stand, 0.1f, -10, 36));
    formation->RecieveFormationBehaviour(Record(Role::ePP_SS, Kind::Look_Hit_Ball, 0.2f, -10, 36));
    formation->RecieveFormationBehaviour(Record(Role::ePP_2B, Kind::Idle_Stand, 0.2f, 10, 36));
    formation->RecieveFormationBehaviour(Record(Role::ePP_2B, Kind::Look_Hit_Ball, 5.0f, 10, 36));
    // Both shortstop records are due by now (0.1 and 0.2), yet just the first one plays. The
    // second baseman's first record plays in the same step, so the limit of one per step counts
    // per fielder and not per update.
    formation->Update(0.5f);
    EXPECT_EQ(Played(), (std::vector<bool>{true, false, true, false}));
    // A tiny advance is enough to release the shortstop's waiting record. The second baseman's
    // record for 5.0 is still in the future.
    formation->Update(0.52f);
    EXPECT_EQ(Played(), (std::vector<bool>{true, true, true, false}));
    // A start equal to the update time counts as due.
    formation->Update(5.0f);
    EXPECT_EQ(Played(), (std::vector<bool>{true, true, true, true}));
    // Played records start no chain and stay out of the behaviour maps.
    EXPECT_EQ(formation->GetFormationBehaviour(&*fielders[0]), nullptr);
}

TEST_F(FormationNetworkTest, ReceivedHustlePlaysAtOnce) {
    Fielder(Role::ePP_SS, {-10, 0, 36});
    // The start of 3.0 is ignored for a hustle: it plays at 0.1. The Idle_Stand record with the
    // same start is the control and must stay queued.
    formation->RecieveFormationBehaviour(Record(Role::ePP_SS, Kind::Hustle_To_Ball, 3.0f, -8, 30));
    formation->RecieveFormationBehaviour(Record(Role::ePP_SS, Kind::Idle_Stand, 3.0f, -8, 30));
    formation->Update(0.1f);
    EXPECT_EQ(Played(), (std::vector<bool>{true, false}));
}

TEST_F(FormationNetworkTest, RecordsWaitOutsideAReplayedPlay) {
    struct Case {
        const char* name;
        bool byHost;
        bool stealOrWild;
        bool afterRewind;
        bool played;
    };
    // A record plays when the host sets the formation and the play is either a steal or wild
    // pitch, or a rewound one. The last row shows that a steal alone is not enough when the
    // formation is decided locally.
    const Case cases[] = {
        {"steal", true, true, false, true},
        {"rewound", true, false, true, true},
        {"first pass of a batted ball", true, false, false, false},
        {"decided locally", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh fixture, so flags and queued records from the row before cannot
        // leak in. The framework supplies the first SetUp and the last TearDown, which keeps the
        // pairs balanced.
        TearDown();
        SetUp();
        Fielder(Role::ePP_SS, {-10, 0, 36});
        formation->SetFieldFormation_ByHost(c.byHost);
        info->SetStealOrHoldOrWildPitch(c.stealOrWild);
        dm->SetAfterRewind(c.afterRewind);
        // The start of 0.0 is due in every row, so the flags alone decide the result.
        formation->RecieveFormationBehaviour(Record(Role::ePP_SS, Kind::Idle_Stand, 0.0f, -10, 36));
        formation->Update(0.5f);
        EXPECT_EQ(Played(), (std::vector<bool>{c.played}));
    }
}

TEST_F(FormationNetworkTest, ReceivedCoverNearThirdMakesItsFielderOwner) {
    DPlayer& ss = Fielder(Role::ePP_SS, {-10, 0, 36});
    DPlayer& third = Fielder(Role::ePP_3B, {-20, 0, 24});
    formation->SetBaseOwner(MBaseType::Base3, &third);
    formation->SetSecondaryBaseOwner(MBaseType::Base3, &ss);
    const Vector3 near3 = Utility::GetBaseNearPos(MBaseType::Base3);
    // A record has no height, so just x and z of the near point travel.
    formation->RecieveFormationBehaviour(Record(Role::ePP_SS, Kind::Cover_To_Base, 0.0f, near3.x, near3.z));
    formation->Update(0.1f);
    // The shortstop moves up from secondary owner to owner. The secondary slot ends empty: he does
    // not hold both, and the displaced third baseman is not put there.
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base3, false), &ss);
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base3, true), nullptr);
}

TEST_F(FormationNetworkTest, BadOrMisdirectedRecordsAreDroppedWithAnError) {
    Engine::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each of these records breaks one field and leaves the others valid, so a missing check shows
    // up as a wrong error count. They cover a role of 0, a runner's role, an action number of 45,
    // a NaN position and an infinite end time.
    EventFormationBehav noRole = Record(Role::ePP_SS, Kind::Idle_Stand, 0, 0, 0);
    noRole.defenseRole = 0;
    EventFormationBehav runner = Record(Role::ePP_RUNNER_1B, Kind::Idle_Stand, 0, 0, 0);
    EventFormationBehav noKind = Record(Role::ePP_SS, Kind::Idle_Stand, 0, 0, 0);
    noKind.actionType = 45;
    EventFormationBehav notANumber = Record(Role::ePP_SS, Kind::Idle_Stand, 0, nan, 0);
    EventFormationBehav endless = Record(Role::ePP_SS, Kind::Idle_Stand, 0, 0, 0);
    endless.endTime = std::numeric_limits<float>::infinity();
    for (const EventFormationBehav& r : {noRole, runner, noKind, notANumber, endless}) {
        formation->RecieveFormationBehaviour(r);
    }
    EXPECT_TRUE(formation->RecievedPacket.empty());
    // Five records and five errors: each drop is logged exactly once.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 5u);

    // Without clearing, the five earlier errors would spoil the zero expected for the valid record
    // below.
    log.Clear();
    formation->RecieveFormationBehaviour(Record(Role::ePP_SS, Kind::Second_Base_Cover_RELAY, 0, 0, 0));
    EXPECT_EQ(formation->RecievedPacket.size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    // The host decides for itself and never plays what a peer sends.
    info->SetDefenseControlType(MControlType::AI);
    formation->RecieveFormationBehaviour(Record(Role::ePP_SS, Kind::Idle_Stand, 0, 0, 0));
    // The size is still 1 because the earlier accepted record stays queued while the new one is
    // refused.
    EXPECT_EQ(formation->RecievedPacket.size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "formation host"));
}

// The layout is two single bytes, then start, end, x and z as four-byte floats: 2 + 4 * 4 = 18.
// For example 38.5 is 0x421A0000 and goes out as 00 00 1A 42. The field values all differ, so
// swapping two fields changes the bytes.
TEST(EventFormationBehavWire, IsEighteenLittleEndianBytes) {
    EventFormationBehav r;
    r.defenseRole = 6;
    r.actionType = 19;
    r.startTime = 1.0f;   // 0x3F800000
    r.endTime = -2.0f;    // 0xC0000000
    r.posX = 0.5f;        // 0x3F000000
    r.posZ = 38.5f;       // 0x421A0000
    const std::array<std::uint8_t, 18> expected{6, 19, 0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0,
                                                0, 0, 0, 0x3F, 0, 0, 0x1A, 0x42};
    EXPECT_EQ(r.Write(), expected);
    const auto back = EventFormationBehav::Read(expected);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Write(), expected);
    // One byte short gives no record at all, not a partly filled one.
    EXPECT_FALSE(EventFormationBehav::Read(std::span(expected).first(17)).has_value());
}

class FormationShiftTest : public FormationFixture {
protected:
    FormationData Row() const {
        FormationData row;
        row.TID = 7;
        // The x coordinate equals the slot index, so a fielder found at x = 7 was placed from slot
        // 7. The height of 1 is a marker too: the expected foot positions have y = 0, so the row's
        // height must not come through.
        for (int i = 0; i < 9; ++i) row.position[static_cast<std::size_t>(i)] = {static_cast<float>(i), 1.0f, 50.0f};
        row.positionFB = {19, 0, 21};
        row.positionTB = {-19, 0, 21};
        return row;
    }
};

TEST_F(FormationShiftTest, ShiftPlacesTheFieldersFromTheRow) {
    struct Case {
        const char* name;
        bool homeRun;
        bool runnerOn1B;
        int rowRunner1B;
        Vector3 first;
        bool onBase;
        Vector3 centre;
    };
    // This start lies at z = 90 while the row slots are at z = 50, so an unmoved centre fielder is
    // easy to tell from a placed one.
    const Vector3 cfStart{0, 0, 90};
    // The first baseman takes positionFB when a runner is on first and the row's runner1B is 1;
    // otherwise he goes to slot 2. A home-run shift leaves the centre fielder where he was but
    // still moves the first baseman.
    const Case cases[] = {
        {"normal", false, false, 1, {2, 0, 50}, false, {7, 0, 50}},
        {"holding a runner", false, true, 1, {19, 0, 21}, true, {7, 0, 50}},
        {"row without a hold", false, true, 0, {2, 0, 50}, false, {7, 0, 50}},
        {"home-run shift", true, false, 0, {2, 0, 50}, false, cfStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DPlayer& pitcher = Fielder(Role::ePP_P, {0, 0, 18.8f});
        DPlayer& first = Fielder(Role::ePP_1B, {20, 0, 24});
        DPlayer& centre = Fielder(Role::ePP_CF, cfStart);
        FormationData row = Row();
        row.runner1B = c.rowRunner1B;
        SlotRunner runner;
        formation->OnFormationShift(row, c.homeRun, c.runnerOn1B ? &runner : nullptr, nullptr);
        EXPECT_EQ(first.FootStepPos(), c.first);
        EXPECT_EQ(centre.FootStepPos(), c.centre);
        EXPECT_EQ(formation->Formation1BOnBase(), c.onBase);
        EXPECT_FALSE(formation->Formation3BOnBase());
        EXPECT_EQ(formation->CurFormationShiftData.TID, 7);
        // The pitcher was placed at height 0 and the row says 1, so 0.23 can come from neither of
        // them.
        EXPECT_NEAR(pitcher.FootStepPosY().y, 0.23f, 1e-5f);
    }
}

TEST_F(FormationShiftTest, HoldingFirstBasemanWaitsThenStepsOffAtTheMotion) {
    Fielder(Role::ePP_1B, {20, 0, 24});
    PutRunner(Role::ePP_RUNNER_1B);
    SlotRunner runner;
    FormationData row = Row();
    row.runner1B = 1;
    formation->OnFormationShift(row, false, &runner, nullptr);
    // The shift has to come first, since it decides that the first baseman holds the runner. The
    // ready event then gives him the hold behaviour, and the start of the throwing motion replaces
    // it with the move to his defence position.
    formation->OnEvent(static_cast<int>(FIELD_FORMATION_EVENT::PitcherThrow_Ready));
    DPlayer& first = *fielders[0];
    // Stops the test here if there is no behaviour, because the next line dereferences it.
    ASSERT_NE(formation->GetFormationBehaviour(&first), nullptr);
    EXPECT_EQ(formation->GetFormationBehaviour(&first)->actionType, Kind::Base_Hold_Ready);
    formation->OnEvent(static_cast<int>(FIELD_FORMATION_EVENT::Pitcher_ThrowMotion_Start));
    EXPECT_EQ(formation->GetFormationBehaviour(&first)->actionType, Kind::To_Defense_Position_1B);
}

}  // namespace

}  // namespace FormationNetworkTestLocal

}  // namespace FormationTest
