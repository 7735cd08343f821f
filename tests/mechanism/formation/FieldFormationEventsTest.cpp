/*
 * Checks how the formation answers game events other than the hit itself: who owns a base, what a
 * fielder does now and what is reserved for him next. A test places fielders, writes the state of
 * the play straight into the fixture's records, raises an event and reads the result back by role.
 * Records must be in place before the event that reads them, and behaviours given by hand must
 * come after PitcherThrow_Ready, because that event clears the play. Loops that replay a scenario
 * rebuild the fixture by calling TearDown and SetUp themselves.
 */
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/DDefine.h"
#include "mechanism/offense/RunnerAI.h"
#include "tests/mechanism/formation/FormationFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FormationTest {

namespace FieldFormationEventsTestLocal {

namespace {

using Event = FIELD_FORMATION_EVENT;

// Puts short helpers on top of the shared fixture, which supplies formation, dm, throwM,
// throwCatch and the other records the tests write to.
class FieldFormationEventsTest : public FormationFixture {
protected:
    void Raise(Event e) { formation->OnEvent(static_cast<int>(e)); }

    // The nine fielders at their usual spots.
    void Team() {
        // Home plate is the origin, z runs out toward centre field and positive x is the
        // first-base side, so the third baseman, shortstop and left fielder have a negative x. The
        // catcher stands just behind the plate at z = -1.
        const std::pair<Role, Vector3> spots[] = {
            {Role::ePP_P, {0, 0, 18.8f}},    {Role::ePP_C, {0, 0, -1}},       {Role::ePP_1B, {20, 0, 24}},
            {Role::ePP_2B, {10, 0, 36}},     {Role::ePP_3B, {-20, 0, 24}},    {Role::ePP_SS, {-10, 0, 36}},
            {Role::ePP_LF, {-45, 0, 75}},    {Role::ePP_CF, {0, 0, 90}},      {Role::ePP_RF, {45, 0, 75}},
        };
        for (const auto& [role, at] : spots) Fielder(role, at);
    }
    // The cast is unchecked and the result is dereferenced at once, so ask only for a role that
    // the test has already placed with Fielder or Team.
    DPlayer& Get(Role role) { return *static_cast<DPlayer*>(dm->GetDPlayer(role)); }

    // Through the throw managers' own records, as the formation's bound queries read them; the
    // throw's target point has no record here and stays at the origin.
    void SetThrow(Role thrower, MBaseType base, bool hold = false) {
        throwM->SetupDone = true;
        throwM->thrower = thrower;
        throwM->targetBase = base;
        throwM->hold = hold;
        // The release test expects a thrower's taken-over cover to start at 1.0, the same figure
        // as here. Change one and the other has to follow.
        throwM->followThroughEnd = 1.0f;
    }
    // Fills in the receiving side of a throw. It leaves animationStart alone, so a test that
    // depends on the time of the catch motion sets that field itself.
    void SetThrowCatch(Role receiver, MBaseType base, bool wide = false) {
        throwCatch->SetupDone = true;
        throwCatch->receiver = receiver;
        throwCatch->base = base;
        throwCatch->wide = wide;
    }
};

TEST_F(FieldFormationEventsTest, PitchReadyEntersTheStandardOwnersAndWipesThePlay) {
    Team();
    // Given to him so that there is something to wipe: the ready event must leave the shortstop
    // with no behaviour.
    formation->AddFormationBehaviour(&Get(Role::ePP_SS), Kind::Idle_Stand, {-10, 0, 36}, 0.0f, -1);
    Raise(Event::PitcherThrow_Ready);
    struct Case {
        MBaseType base;
        Role owner;
        Role second;
    };
    // Columns are the base, its owner and its secondary owner; passing true to GetBaseOwner asks
    // for the secondary one. The pitcher stands behind the owners of first and home, the shortstop
    // behind those of second and third.
    const Case cases[] = {{MBaseType::Base1, Role::ePP_1B, Role::ePP_P},
                          {MBaseType::Base2, Role::ePP_2B, Role::ePP_SS},
                          {MBaseType::Base3, Role::ePP_3B, Role::ePP_SS},
                          {MBaseType::BaseH, Role::ePP_C, Role::ePP_P}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.base));
        EXPECT_EQ(formation->GetBaseOwner(c.base, false), &Get(c.owner));
        EXPECT_EQ(formation->GetBaseOwner(c.base, true), &Get(c.second));
    }
    EXPECT_EQ(CurrentKind(Get(Role::ePP_SS)), Kind::None);
    EXPECT_EQ(formation->GetCurEvent(), static_cast<int>(Event::PitcherThrow_Ready));
    // The exception is on after the ready event and off after Pitcher_Hold, which the next test
    // checks.
    EXPECT_TRUE(Get(Role::ePP_P).MoundCheckException());
}

TEST_F(FieldFormationEventsTest, HoldKeepsItsEventAndThePitchersMoundCheckOff) {
    Team();
    // No ready event comes first and no runner is on, so the three covers expected below come from
    // the hold event alone.
    Raise(Event::Pitcher_Hold);
    EXPECT_EQ(formation->GetCurEvent(), static_cast<int>(Event::Pitcher_Hold));
    EXPECT_FALSE(Get(Role::ePP_P).MoundCheckException());
    for (Role role : {Role::ePP_1B, Role::ePP_2B, Role::ePP_3B}) {
        SCOPED_TRACE(static_cast<int>(role));
        EXPECT_EQ(CurrentKind(Get(role)), Kind::Cover_To_Base);
    }
    EXPECT_EQ(CurrentKind(Get(Role::ePP_C)), Kind::None);
}

TEST_F(FieldFormationEventsTest, StealSendsTheOwnerOfTheStolenBaseToIt) {
    struct Case {
        const char* name;
        bool stealing;
        Kind second;
    };
    // The runner, his base and his target are the same in both rows. The steal flag is the one
    // difference, so a cover of second can come only from it.
    for (const Case& c : {Case{"stealing", true, Kind::Cover_To_Base}, Case{"only leading", false, Kind::None}}) {
        SCOPED_TRACE(c.name);
        // GoogleTest runs SetUp and TearDown once around the whole test body. Without this pair
        // the second row would start with the owners and behaviours the first row left behind.
        TearDown();
        SetUp();
        Team();
        Raise(Event::PitcherThrow_Ready);
        Actor body;
        body.SetPlayerPosition(Role::ePP_RUNNER_1B);
        RunnerAI runner;
        runner.Initialize(body);
        // He stands on first and heads for second, so the second baseman is the man to move, while
        // the third baseman must stay without an act.
        runner.SetCurrentBase(MBaseType::Base1);
        runner.SetTargetBase(MBaseType::Base2, true);
        info->SetIsSteal(Role::ePP_RUNNER_1B, c.stealing);
        offense->ahead[MBaseType::Base2] = &runner;
        Raise(Event::Runner_Steal);
        EXPECT_EQ(CurrentKind(Get(Role::ePP_2B)), c.second);
        EXPECT_EQ(CurrentKind(Get(Role::ePP_3B)), Kind::None);
        // The map holds a pointer to the runner declared in this pass, who is destroyed when the
        // pass ends. It is emptied here so that the next TearDown cannot meet a dangling pointer.
        offense->ahead.clear();
    }
}

TEST_F(FieldFormationEventsTest, ReleaseHandsABaseToAThrowerMuchNearerThanItsOwner) {
    struct Case {
        // Both distances are measured from second base.
        float ownerDist;
        float throwerDist;
        DEFENSE_BASE_COVER_LEVEL level;
        // How far the owner's cover has got when the ball is released. It decides which act the
        // thrower inherits along with the base.
        bool handed;
        Kind thrower;
        Kind throwerNext;
    };
    // With the owner 10 away and the thrower 7, the gap is 3 and the base changes hands; with 8
    // against 7 the gap is 1 and it stays. The rows fix the outcome for these two gaps, not the
    // exact limit between them.
    const Case cases[] = {
        {10.0f, 7.0f, DEFENSE_BASE_COVER_LEVEL::None, true, Kind::None, Kind::None},
        // Without a base to take, the thrower stands once his follow-through is over.
        {8.0f, 7.0f, DEFENSE_BASE_COVER_LEVEL::None, false, Kind::None, Kind::Idle_Stand},
        // A cover already under way is taken over by the thrower a second later.
        {10.0f, 7.0f, DEFENSE_BASE_COVER_LEVEL::Fast, true, Kind::Cover_To_Base, Kind::Approching_Base},
        {10.0f, 7.0f, DEFENSE_BASE_COVER_LEVEL::Near, true, Kind::Cover_Near_Base, Kind::Near_Base_Ready},
    };
    const Vector3 second = Utility::GetBasePos(MBaseType::Base2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ownerDist) + " vs " + std::to_string(c.throwerDist));
        TearDown();
        SetUp();
        // The owner is set off along x and the thrower along z, so the two never share a spot and
        // each offset is exactly the distance from the bag.
        DPlayer& owner = Fielder(Role::ePP_2B, second + Vector3{c.ownerDist, 0, 0});
        DPlayer& thrower = Fielder(Role::ePP_CF, second + Vector3{0, 0, c.throwerDist});
        formation->SetBaseOwner(MBaseType::Base2, &owner);
        formation->SetBaseCoverLevel(MBaseType::Base2, c.level);
        // The throw goes home, so second base is not its target and can change hands on distance.
        SetThrow(Role::ePP_CF, MBaseType::BaseH);
        Raise(Event::Throw_Ball_Start);
        EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base2, false), c.handed ? &thrower : &owner);
        // No secondary owner was entered above, so this stays null unless the hand-over moves the
        // old owner into that place.
        EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base2, true), c.handed ? &owner : nullptr);
        EXPECT_EQ(CurrentKind(owner), c.handed ? Kind::Idle_Stand : Kind::None);
        EXPECT_EQ(CurrentKind(thrower), c.thrower);
        EXPECT_EQ(ReservedKind(thrower), c.throwerNext);
        // The pointer is used without a check, so the start time is read only in the rows that
        // expect the thrower to have a current behaviour.
        if (c.thrower != Kind::None) {
            EXPECT_NEAR(formation->GetFormationBehaviour(&thrower)->startTime, 1.0f, 1e-5f);
        }
    }
}

TEST_F(FieldFormationEventsTest, ReleaseBarsTheReceiversLaterStepsFromHisCatchMotion) {
    struct Case {
        float animationStart;
        bool kept;
    };
    // The reserved stand is due at 3.0. A catch motion that starts at 2.0 comes before it, so the
    // reservation is dropped; one that starts at 4.0 leaves room for it and it is kept.
    for (const Case& c : {Case{2.0f, false}, Case{4.0f, true}}) {
        SCOPED_TRACE(c.animationStart);
        TearDown();
        SetUp();
        DPlayer& receiver = Fielder(Role::ePP_1B, Utility::GetBasePos(MBaseType::Base1));
        Fielder(Role::ePP_SS, {-10, 0, 36});
        // Reserved before the release, because the event is expected to judge what is already
        // waiting for the receiver.
        formation->ReserveFormationBehaviour(&receiver, Kind::Idle_Stand, receiver.FootStepPos(), 3.0f);
        SetThrow(Role::ePP_SS, MBaseType::Base1);
        SetThrowCatch(Role::ePP_1B, MBaseType::Base1);
        throwCatch->animationStart = c.animationStart;
        Raise(Event::Throw_Ball_Start);
        EXPECT_EQ(ReservedKind(receiver), c.kept ? Kind::Idle_Stand : Kind::None);
    }
}

TEST_F(FieldFormationEventsTest, ThrowDecisionReadiesTheReceiverByWhatHeIsDoing) {
    struct Case {
        const char* name;
        Kind before;
        bool wide;
        MBaseType base;
        Kind current;
        Kind reserved;
    };
    // A receiver who is on the bag gets ready at once. One who is still on his way keeps moving
    // and has the ready act reserved for later. A wide throw treats even the man on the bag as
    // someone who must run, and a man holding a runner is left as he is.
    const Case cases[] = {
        {"on the bag", Kind::Base_Ready, false, MBaseType::Base2, Kind::Base_Ready_Throw, Kind::None},
        {"still running", Kind::Cover_To_Base, false, MBaseType::Base2, Kind::Cover_To_Base_Full_Speed,
         Kind::Base_Ready_Throw},
        {"arriving", Kind::Approching_Base, false, MBaseType::Base2, Kind::Approching_Base, Kind::Base_Ready_Throw},
        {"wide throw", Kind::Base_Ready, true, MBaseType::Base2, Kind::Cover_To_Base_Full_Speed, Kind::Base_Ready_Throw},
        {"relay man", Kind::Move_To_Relay, false, MBaseType::Relay, Kind::Relay_Ready, Kind::None},
        {"holding", Kind::Base_Hold_Ready, false, MBaseType::Base1, Kind::Base_Hold_Ready, Kind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DPlayer& receiver = Fielder(Role::ePP_SS, {-3, 0, 36});
        Fielder(Role::ePP_CF, {0, 0, 80});
        formation->SetBaseOwner(c.base, &receiver);
        // He stands at {-3, 0, 36} in every row. Whether he counts as running, arriving or on the
        // bag comes from the kind of this behaviour, not from his position.
        formation->AddFormationBehaviour(&receiver, c.before, Utility::GetBasePos(c.base), 0.0f, -1);
        SetThrow(Role::ePP_CF, c.base);
        SetThrowCatch(Role::ePP_SS, c.base, c.wide);
        Raise(Event::Throw_Decision);
        EXPECT_EQ(CurrentKind(receiver), c.current);
        EXPECT_EQ(ReservedKind(receiver), c.reserved);
    }
}

TEST_F(FieldFormationEventsTest, ThrowDecisionStepsThePitcherOutOfTheWay) {
    struct Case {
        MBaseType target;
        Kind pitcher;
    };
    // A throw from the plate to second runs along x = 0, straight over the pitcher at z = 18.8, so
    // he has to get out of its line. A throw to third leaves well to his side and he may simply
    // stand.
    for (const Case& c : {Case{MBaseType::Base2, Kind::Avoid_Throw_Ball}, Case{MBaseType::Base3, Kind::Idle_Stand}}) {
        SCOPED_TRACE(static_cast<int>(c.target));
        TearDown();
        SetUp();
        Team();
        Raise(Event::Steal_Defense);
        // The steal defence puts him on standby first. The throw decision then has to resolve that
        // standby one way or the other, depending on the target.
        EXPECT_EQ(CurrentKind(Get(Role::ePP_P)), Kind::Avoid_Throw_Ball_Ready);
        SetThrow(Role::ePP_C, c.target);
        Raise(Event::Throw_Decision);
        EXPECT_EQ(CurrentKind(Get(Role::ePP_P)), c.pitcher);
    }
}

TEST_F(FieldFormationEventsTest, InningEndSendsEveryFielderToHisTeamsDugout) {
    struct Case {
        bool home;
        bool homeOn1B;
        float side;
    };
    // The side is the sign of x where the dugout lies. The home team goes to +1 when its dugout is
    // on the first-base side and to -1 when it is not; the visitors take the opposite side, hence
    // -1 in the second row.
    const Case cases[] = {{true, true, 1.0f}, {false, true, -1.0f}, {true, false, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.home) + std::to_string(c.homeOn1B));
        TearDown();
        SetUp();
        info->SetHomeDugOut1B(c.homeOn1B);
        Team();
        // The actors get their team before the fielders are reset. In the other order a reset that
        // reads the team would still see the old one.
        for (auto& actor : actors) actor->isHomeTeam = c.home;
        for (auto& f : fielders) f->Reset(true);
        Raise(Event::Inning_End);
        const DFieldFormationBehaviour* catcher = formation->GetFormationBehaviour(&Get(Role::ePP_C));
        ASSERT_NE(catcher, nullptr);
        EXPECT_EQ(catcher->actionType, Kind::Go_Dugout);
        // The catcher's spot is exact: 18 out on his team's side, so {-18, 0, -10} when the side
        // is -1.
        EXPECT_EQ(catcher->endPos, (Vector3{c.side * 18.0f, 0, -10}));
        const DFieldFormationBehaviour* ss = formation->GetFormationBehaviour(&Get(Role::ePP_SS));
        ASSERT_NE(ss, nullptr);
        // The shortstop's spot may lie anywhere from 25 to 30 out. Multiplying x by the side folds
        // both dugouts onto positive numbers, so one range serves both.
        EXPECT_GE(ss->endPos.x * c.side, 25.0f);
        EXPECT_LE(ss->endPos.x * c.side, 30.0f);
        // Depth follows from the width that was picked: 27 out gives z = 5 + (27 - 25) = 7.
        EXPECT_NEAR(ss->endPos.z, 5.0f + (ss->endPos.x * c.side - 25.0f), 1e-4f);
        EXPECT_NEAR(ss->startTime, 0.5f, 1e-5f);
    }
}

TEST_F(FieldFormationEventsTest, NotOutAlwaysCoversFirstAndStandsTheRestStill) {
    Team();
    Raise(Event::PitcherThrow_Ready);
    info->hitBallCatchType = HITBALL_CATCH_TYPE::WildPitch;
    Raise(Event::NotOut);
    EXPECT_EQ(CurrentKind(Get(Role::ePP_1B)), Kind::Cover_Near_Base);
    // The run ends at the point near the bag, not on the bag itself.
    EXPECT_EQ(formation->GetFormationBehaviour(&Get(Role::ePP_1B))->endPos, Utility::GetBaseNearPos(MBaseType::Base1));
    // Nobody on: no other base needs a cover, the catcher's home goes to the pitcher untouched.
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::BaseH, false), &Get(Role::ePP_P));
    EXPECT_EQ(CurrentKind(Get(Role::ePP_P)), Kind::None);
    for (Role role : {Role::ePP_2B, Role::ePP_3B, Role::ePP_SS, Role::ePP_LF, Role::ePP_CF, Role::ePP_RF}) {
        SCOPED_TRACE(static_cast<int>(role));
        EXPECT_EQ(CurrentKind(Get(role)), Kind::Idle_Stand);
    }
}

TEST_F(FieldFormationEventsTest, WildPitchCoversTheBasesRunnersHeadFor) {
    Team();
    Raise(Event::PitcherThrow_Ready);
    // With a man on first the next base is second, so the second baseman covers while the first
    // and third basemen get no act.
    PutRunner(Role::ePP_RUNNER_1B);
    info->hitBallCatchType = HITBALL_CATCH_TYPE::WildPitch;
    loseBall->catcher = Role::ePP_C;
    Raise(Event::Wild_Pitch);
    // The catcher chases, so the pitcher stands in at home.
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::BaseH, false), &Get(Role::ePP_P));
    EXPECT_EQ(CurrentKind(Get(Role::ePP_P)), Kind::Cover_Near_Base);
    EXPECT_EQ(CurrentKind(Get(Role::ePP_2B)), Kind::Cover_Near_Base);
    EXPECT_EQ(CurrentKind(Get(Role::ePP_1B)), Kind::None);
    EXPECT_EQ(CurrentKind(Get(Role::ePP_3B)), Kind::None);
}

TEST_F(FieldFormationEventsTest, SecondRelayWaitsForTheRewind) {
    Team();
    formation->SetBaseOwner(MBaseType::Relay, &Get(Role::ePP_2B));
    hitCatch->hasRecord = true;
    hitCatch->catcher = Role::ePP_RF;
    hitCatch->catchPos = {50, 0, 70};
    // The records are already complete at this first call, so the rewind flag, still unset, is
    // what holds the relay back. The same call after SetAfterRewind must go through.
    formation->OnSecondRelaySetup();
    EXPECT_EQ(CurrentKind(Get(Role::ePP_2B)), Kind::None);
    dm->SetAfterRewind(true);
    formation->OnSecondRelaySetup();
    EXPECT_EQ(CurrentKind(Get(Role::ePP_2B)), Kind::Second_Base_Cover_RELAY);
}

TEST_F(FieldFormationEventsTest, EndActsWaitUntilTheFielderIsFree) {
    struct Case {
        const char* name;
        bool throwSetUp;
        bool built;
    };
    for (const Case& c : {Case{"free", false, true}, Case{"about to throw", true, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DPlayer& ss = Fielder(Role::ePP_SS, {-3, 0, 36});
        // Naming the shortstop himself as the thrower is what makes him not free.
        if (c.throwSetUp) SetThrow(Role::ePP_SS, MBaseType::Base1);
        // This entry point addresses a single fielder, so Raise, which speaks to the whole
        // formation, is not used.
        formation->OnEventPlayer(Event::Throw_Catch_End_Act, &ss, MBaseType::Base2, 0.0f);
        // End acts are kept as a local behaviour, apart from the current and reserved ones. Null
        // here means that the act was not built.
        const DFieldFormationBehaviour* local = formation->GetLocalFormationBehaviour(&ss);
        EXPECT_EQ(local != nullptr, c.built);
        if (local) {
            EXPECT_EQ(local->actionType, Kind::Throw_Catch_End_Act);
            // The end point lies on the line from home through the mound, at the mound's distance,
            // although the act was raised for second base.
            EXPECT_EQ(local->endPos, (Vector3{0, 0, DDefine::Mound_Dist}));
        }
    }
}

TEST_F(FieldFormationEventsTest, RunnerArrivalStepsTheOwnerOffHisBag) {
    struct Case {
        const char* name;
        DEFENSE_BASE_COVER_LEVEL level;
        bool holdsBall;
        Kind reserved;
    };
    // An owner steps off only when he is already on the bag and does not have the ball. The walk
    // is reserved rather than started at once.
    const Case cases[] = {
        {"on the bag", DEFENSE_BASE_COVER_LEVEL::On, false, Kind::Walk_Near_Base},
        {"still running", DEFENSE_BASE_COVER_LEVEL::Fast, false, Kind::None},
        {"has the ball", DEFENSE_BASE_COVER_LEVEL::On, true, Kind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DPlayer& ss = Fielder(Role::ePP_SS, Utility::GetBasePos(MBaseType::Base2));
        formation->SetBaseOwner(MBaseType::Base2, &ss);
        formation->SetBaseCoverLevel(MBaseType::Base2, c.level);
        if (c.holdsBall) dm->SetBallHavePlayer(Role::ePP_SS);
        formation->SetRunnerParameterBase(MBaseType::Base2);
        Raise(Event::Runner_Reach_Base);
        EXPECT_EQ(ReservedKind(ss), c.reserved);
        // The event uses up the base it was given. It must be None again even in the rows where
        // nobody steps off, or a later event could pick up an old base.
        EXPECT_EQ(formation->ParameterBase, MBaseType::None);
    }
}

TEST_F(FieldFormationEventsTest, AfterTheThrowTheRelayManStandsDownUnlessTheBallComesToHim) {
    struct Case {
        const char* name;
        MBaseType base;
        Kind relay;
    };
    const Case cases[] = {
        {"throw to a base", MBaseType::BaseH, Kind::Idle_Stand},
        {"throw to the relay", MBaseType::Relay, Kind::Relay_Ready},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Team();
        formation->SetBaseOwner(MBaseType::Relay, &Get(Role::ePP_SS));
        formation->AddFormationBehaviour(&Get(Role::ePP_SS), Kind::Relay_Ready, {-10, 0, 50}, 0.0f, -1);
        // In both rows the catcher is on his way behind first. He must settle into the ready form
        // of that act wherever the throw goes.
        formation->AddFormationBehaviour(&Get(Role::ePP_C), Kind::Base_BackUp_1B, {22, 0, 12}, 0.0f, -1);
        // Receiver and base have to agree: the relay throw goes to the shortstop, who owns the
        // relay here, and the throw home goes to the catcher.
        SetThrowCatch(c.base == MBaseType::Relay ? Role::ePP_SS : Role::ePP_C, c.base);
        Raise(Event::Throw_Ball_After);
        EXPECT_EQ(CurrentKind(Get(Role::ePP_SS)), c.relay);
        EXPECT_EQ(CurrentKind(Get(Role::ePP_C)), Kind::Base_BackUp_1B_Ready);
    }
}

TEST_F(FieldFormationEventsTest, MissedThrowLeavesItsBaseToTheNearestFreeFielder) {
    Team();
    Raise(Event::PitcherThrow_Ready);
    SetThrowCatch(Role::ePP_2B, MBaseType::Base2);
    // The receiver chases the ball himself: the shortstop, free and nearest, takes second.
    loseBall->catcher = Role::ePP_2B;
    formation->SetBaseOwner(MBaseType::Base3, &Get(Role::ePP_3B));
    Raise(Event::Throw_Ball_Catch_Miss);
    EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base2, false), &Get(Role::ePP_SS));
    EXPECT_EQ(CurrentKind(Get(Role::ePP_SS)), Kind::Cover_Near_Base);
    // Another fielder chases: the receiver waits by his own base two seconds on.
    loseBall->catcher = Role::ePP_CF;
    // The state carries over from the first miss. The shortstop owns second by now, so he is the
    // one made receiver for this one.
    SetThrowCatch(Role::ePP_SS, MBaseType::Base2);
    Raise(Event::Throw_Ball_Catch_Miss);
    const DFieldFormationBehaviour* wait = formation->GetFormationBehaviour(&Get(Role::ePP_SS));
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->actionType, Kind::Near_Base_Ready);
    EXPECT_NEAR(wait->startTime, 2.0f, 1e-5f);
}

TEST_F(FieldFormationEventsTest, FielderRunningToABaseTakesItFromItsOwner) {
    struct Case {
        DEFENSE_BASE_COVER_LEVEL level;
        Kind owner;
    };
    // The owner's way off the base matches how far his cover had got: he jogs if he was still
    // running, walks if he was on the bag, and just stands if he had not started.
    const Case cases[] = {
        {DEFENSE_BASE_COVER_LEVEL::Fast, Kind::Jog_Near_Base},
        {DEFENSE_BASE_COVER_LEVEL::On, Kind::Walk_Near_Base},
        {DEFENSE_BASE_COVER_LEVEL::None, Kind::Idle_Stand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        TearDown();
        SetUp();
        Team();
        Raise(Event::PitcherThrow_Ready);
        // Set after the ready event, which starts the play afresh and could otherwise undo it.
        formation->SetBaseCoverLevel(MBaseType::Base1, c.level);
        // The two queries are replaced by fixed answers, so the event sees the second baseman
        // running to first without a real run being set up. They have to be put in again after
        // each rebuild.
        formation->queries().runToBasePlayer = [] { return Role::ePP_2B; };
        formation->queries().runToBaseBase = [] { return MBaseType::Base1; };
        Raise(Event::Defender_Run_To_Base);
        EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base1, false), &Get(Role::ePP_2B));
        // The man who loses the base stays on as its secondary owner, as he does when a thrower
        // takes over at the release.
        EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base1, true), &Get(Role::ePP_1B));
        const DFieldFormationBehaviour* owner = formation->GetFormationBehaviour(&Get(Role::ePP_1B));
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(owner->actionType, c.owner);
        // He steps off toward the clear point, out of the runner's way.
        if (c.owner != Kind::Idle_Stand) {
            EXPECT_EQ(owner->endPos, Utility::GetBaseClearPos(MBaseType::Base1));
        }
    }
}

TEST_F(FieldFormationEventsTest, DivingMissSendsTheOtherOutfieldersAfterTheLooseBall) {
    Team();
    formation->SetBaseOwner(MBaseType::Relay, &Get(Role::ePP_SS));
    hitCatch->hasRecord = true;
    // The left fielder is the one who dived and missed. The centre fielder picks the ball up at
    // 4.0, which leaves the right fielder as the other man to send.
    hitCatch->catcher = Role::ePP_LF;
    loseBall->catcher = Role::ePP_CF;
    loseBall->catchTime = 4.0f;
    loseBall->catchPos = {-30, 0, 80};
    Raise(Event::Outfielder_DivingMiss);
    const DFieldFormationBehaviour* diver = formation->GetReserveFormationBehaviour(&Get(Role::ePP_LF));
    const DFieldFormationBehaviour* right = formation->GetReserveFormationBehaviour(&Get(Role::ePP_RF));
    ASSERT_NE(diver, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(diver->actionType, Kind::Backup_OutField_Catch_Fail_Ball);
    // The diver may start only after the delay for a missed dive, while the right fielder may go
    // at once.
    EXPECT_NEAR(diver->startTime, DDefine::DivingMissDelay, 1e-5f);
    EXPECT_NEAR(right->startTime, 0.0f, 1e-5f);
    // The right fielder runs toward the loose ball for the 3.5 s until just before it is picked up.
    const Vector3 foot = Get(Role::ePP_RF).FootStepPos();
    // The 3.5 is the pick-up time of 4.0 less 0.5, so it must change along with catchTime. The
    // ball lies about 75 away from him, so the time limits his run and he ends short of the ball.
    const float reach = 3.5f * Get(Role::ePP_RF).Safe_Speed_By_Time(3.5f);
    EXPECT_NEAR(Vector3::Distance(foot, right->endPos), reach, 1e-3f);
    // The man who picks up the ball gets no reserved run from this event.
    EXPECT_EQ(formation->GetReserveFormationBehaviour(&Get(Role::ePP_CF)), nullptr);
    EXPECT_EQ(CurrentKind(Get(Role::ePP_SS)), Kind::Move_To_Relay);
}

TEST_F(FieldFormationEventsTest, RunnerStartHandsTheNextBaseToAFreeSecondaryOwner) {
    struct Case {
        const char* name;
        bool additional;
        Kind ownerDoing;
        Role owner;
    };
    // Second passes to the shortstop only when the base defence event was raised and the second
    // baseman is tied up. If either condition is missing, the second baseman keeps it.
    const Case cases[] = {
        {"owner busy", true, Kind::Relay_Ready, Role::ePP_SS},
        {"owner free", true, Kind::Idle_Stand, Role::ePP_2B},
        {"ordinary play", false, Kind::Relay_Ready, Role::ePP_2B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Team();
        Raise(Event::PitcherThrow_Ready);
        if (c.additional) Raise(Event::BaseDefenseFunction);
        // Must follow the ready event, which would wipe this behaviour and leave the owner free in
        // every row.
        formation->AddFormationBehaviour(&Get(Role::ePP_2B), c.ownerDoing, {10, 0, 50}, 0.0f, -1);
        formation->SetRunnerParameterBase(MBaseType::Base2);
        Raise(Event::Runner_Start_To_Base);
        EXPECT_EQ(formation->GetBaseOwner(MBaseType::Base2, false), &Get(c.owner));
        if (c.additional) {
            EXPECT_EQ(CurrentKind(Get(c.owner)), Kind::Cover_Near_Base);
        }
        EXPECT_EQ(formation->ParameterBase, MBaseType::None);
    }
}

TEST_F(FieldFormationEventsTest, LooseBallChaserStartsAfterHisDelay) {
    DPlayer& cf = Fielder(Role::ePP_CF, {0, 0, 90});
    loseBall->catchPos = {5, 0, 70};
    // Start times are counted on the play's clock, not from the moment of the event: a clock at
    // 1.0 plus a delay of 0.5 gives the 1.5 checked below.
    dm->SetCurTime(1.0f);
    formation->OnEventPlayer(Event::Catch_Miss_CatchPlayer, &cf, MBaseType::None, 0.5f);
    const DFieldFormationBehaviour* chase = formation->GetFormationBehaviour(&cf);
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(chase->actionType, Kind::LoseBall_CatchAct);
    EXPECT_EQ(chase->endPos, (Vector3{5, 0, 70}));
    EXPECT_NEAR(chase->startTime, 1.5f, 1e-5f);
}

}  // namespace

}  // namespace FieldFormationEventsTestLocal

}  // namespace FormationTest
