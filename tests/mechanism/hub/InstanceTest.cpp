/*
 * Drives the static hub that holds a match's managers and actors: how it starts, finds actors by
 * role, passes orders on to them and shuts down. A hub is already running when a test body begins,
 * so a test that needs other managers destroys that one first. Fake parts write to a journal, and
 * reading it empties it, so a comparison sees what happened since the last read. Because the hub
 * is global state, the order of calls within a test matters.
 */
#include "mechanism/actors/Utility.h"
#include "mechanism/hub/AdditionalObjectManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Option.h"
#include "tests/mechanism/HubParts.h"
#include "tests/mechanism/MechanismFixture.h"

#include "engine/object/Transform.h"

namespace MechanismTest {

namespace InstanceTestLocal {

namespace {

using Role = E_PLAYER_POSITION;

// One flag per hub property in a fixed order: option, defense, event, info, ball, offense,
// callback, judge, additional objects. The expected vectors below go by position, so a property
// inserted here shifts the flags in the test that lists them one by one.
std::vector<bool> Properties() {
    return {Instance::OPTION() != nullptr,           Instance::DEFENSE_MANAGER() != nullptr,
            Instance::EVENT_MANAGER() != nullptr,    Instance::INFO_CONTAINER() != nullptr,
            Instance::BALL_MANAGER() != nullptr,     Instance::OFFENSE_MANAGER() != nullptr,
            Instance::CALLBACK_MANAGER() != nullptr, Instance::JUDGE_MANAGER() != nullptr,
            Instance::ADDITIONAL_OBJECT_MANAGER() != nullptr};
}

class Hub : public MechanismFixture {};

TEST_F(Hub, StartsUpInOrderAndLeavesNothingBehind) {
    Instance::Destroy();
    EXPECT_EQ(Properties(), std::vector<bool>(9, false));
    Instance::Initialize({}, Fakes());
    // The journal pins the start order: the ball manager is created and initialized before the
    // offense is created, and the judge comes last, after the offense has been initialized. Moving
    // a step in Initialize changes this list.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"defense.new", "ball.new", "ball.Initialize", "offense.new",
                                                       "offense.Initialize", "judge.new"}));
    EXPECT_EQ(Properties(), std::vector<bool>(9, true));
    EXPECT_EQ(Instance::INFO_CONTAINER()->strikeZoneCenter, (Vector3{0, 0.72f, 0}));
    Instance::Destroy();
    EXPECT_EQ(Properties(), std::vector<bool>(9, false));
    EXPECT_EQ(Instance::GetActor(Role::ePP_P), nullptr);
    EXPECT_EQ(Instance::CreateActor(false, 1, nullptr, Role::ePP_P, false, Vesk::Mechanism::PlayerPitcherHand::R_Over, nullptr, 0, 1, 0),
              nullptr);
}

TEST_F(Hub, ManagersLeftOutStayNullAndTheirEventsDoNothing) {
    Instance::Destroy();
    // The decision functions are the hub's own unless handed in: the recording ones here.
    Instance::ManagerFactories given;
    given.playFunctions = &play;
    Instance::Initialize({}, OnlyGiven(std::move(given)));
    EXPECT_EQ(Properties(), (std::vector<bool>{true, false, true, true, false, false, true, false, true}));
    Instance::EVENT_MANAGER()->OnEvent_Defense(DEFENSE_EVENT_TYPE::Setup, -1);
    Instance::EVENT_MANAGER()->OnEvent_Offense(OFFENSE_EVENT_TYPE::Hit, -1);
    Instance::EVENT_MANAGER()->OnEvent_Judgement(JUDGE_EVENT_TYPE::Reset, MBaseType::None, false);
    // The single entry comes from the recording decision functions, so the event manager still did
    // its own part of the work while the absent managers were passed over.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"play.Hit_Catch_Type_First_Decision(None)"}));
}

TEST_F(Hub, ActorsAreKeptPerSideAndPlayerAndReusedAcrossRoles) {
    // An actor is known by side and player number together: side false with number 7 gives the
    // same actor twice, side true with number 7 a second one. The later call overwrites role, hand
    // and the three ids, so 30, 700, 9001 become 31, 701, 9002.
    Actor* batter = Instance::CreateActor(false, 7, nullptr, Role::ePP_BATTER, true, Vesk::Mechanism::PlayerPitcherHand::L_Side, nullptr,
                                          30, 700, 9001);
    Actor* again = Instance::CreateActor(false, 7, nullptr, Role::ePP_RUNNER_1B, false, Vesk::Mechanism::PlayerPitcherHand::R_Over,
                                         nullptr, 31, 701, 9002);
    Actor* otherSide = Instance::CreateActor(true, 7, nullptr, Role::ePP_P, false, Vesk::Mechanism::PlayerPitcherHand::R_Over, nullptr,
                                             32, 702, 9003);
    ASSERT_NE(batter, nullptr);
    EXPECT_EQ(again, batter);
    EXPECT_NE(otherSide, batter);
    EXPECT_EQ(Instance::Actors(), (std::vector<Actor*>{batter, otherSide}));
    EXPECT_EQ(batter->playerRole, Role::ePP_RUNNER_1B);
    EXPECT_EQ((std::vector<int>{batter->uniformTID, batter->playerUniqueTID, batter->cardTID}),
              (std::vector<int>{31, 701, 9002}));
    EXPECT_FALSE(batter->isLeftHand);
    EXPECT_TRUE(otherSide->isHomeTeam);
    EXPECT_EQ(Instance::CreateActor(false, 8, nullptr, Role::TOTAL, false, Vesk::Mechanism::PlayerPitcherHand::R_Over, nullptr, 0, 0, 0),
              nullptr);
    EXPECT_EQ(Instance::Actors().size(), 2u);
}

TEST_F(Hub, AModelIsBoundAndPlacedAtItsTeamsDugOutButANullModelIsNot) {
    Instance::INFO_CONTAINER()->SetHomeDugOut1B(true);
    Engine::GameObject* go = Model("home pitcher");
    // A start position unlike the expected one, so the check fails if the model is not moved: (5,
    // 5, 5) has to become (22, 0.3, -3) once the home dugout is on the first-base side.
    go->transform()->SetPosition({5, 5, 5});
    Actor* home = Instance::CreateActor(true, 1, go, Role::ePP_P, false, Vesk::Mechanism::PlayerPitcherHand::R_Over, nullptr, 0, 1, 0);
    Actor* away = Instance::CreateActor(false, 1, nullptr, Role::ePP_P, false, Vesk::Mechanism::PlayerPitcherHand::R_Over, nullptr, 0, 1, 0);
    ASSERT_TRUE(home->model && home->actorAnim);
    EXPECT_EQ(go->transform()->position(), (Vector3{22, 0.3f, -3}));
    EXPECT_EQ(away->model, nullptr);
    EXPECT_EQ(away->actorAnim, nullptr);
    EXPECT_EQ(away->playerRole, Role::ePP_P);
}

TEST_F(Hub, GetActorFollowsTheFieldersCurrentRoleAndNeverFindsUmpires) {
    std::vector<Actor*> fielders;
    // Player r takes role r and sits at index r - 1, so fielders[3] starts in role 4 and
    // fielders[5] in role 6.
    for (int r = 1; r <= 9; ++r) fielders.push_back(Player(r, static_cast<Role>(r)));
    // The fielders at indexes 3 and 5 swap their roles 4 and 6.
    static_cast<FakeDPlayer*>(Instance::GetDPlayer(3))->role = Role::ePP_SS;
    static_cast<FakeDPlayer*>(Instance::GetDPlayer(5))->role = Role::ePP_2B;
    // The lookup goes by the role a fielding component holds now and not by its index: role 4 is
    // now found at index 5. Role 8 at index 7 was not swapped and is found where it began.
    EXPECT_EQ(Instance::GetActor(Role::ePP_2B), fielders[5]);
    EXPECT_EQ(Instance::GetActor(Role::ePP_SS), fielders[3]);
    EXPECT_EQ(Instance::GetActor(Role::ePP_CF), fielders[7]);
    Instance::SetJudge(0, reinterpret_cast<Judge*>(fielders[0]));
    for (Role r : {Role::ePP_NONE, Role::ePP_JUDGE_H, Role::ePP_JUDGE_3B, Role::ePP_COACH_1B, Role::TOTAL}) {
        EXPECT_EQ(Instance::GetActor(r), nullptr) << EnumName(r);
    }
}

TEST_F(Hub, RunnersAreFoundThroughTheOffenseSlots) {
    Actor* batter = Player(10, Role::ePP_BATTER);
    Actor* runner = Player(12, Role::ePP_RUNNER_2B);
    EXPECT_EQ(Instance::GetActor(Role::ePP_BATTER), batter);
    EXPECT_EQ(Instance::GetActor(Role::ePP_RUNNER_2B), runner);
    EXPECT_EQ(Instance::GetActor(Role::ePP_RUNNER_3B), nullptr);
    // A batter gets no fielding component; a fielder no running one.
    EXPECT_EQ(batter->dPlayer, nullptr);
    EXPECT_EQ(Player(3, Role::ePP_1B)->aiRunner, nullptr);
}

// Fielders have indexes 0 to 8 and umpires 0 to 3. The calls try the last valid index, the one
// after it and -1; a write outside the range is dropped and a read outside it gives null.
TEST_F(Hub, ArrayIndexesOutsideTheirRangeAreIgnored) {
    FakeDPlayer p;
    Instance::SetDPlayer(9, &p);
    Instance::SetDPlayer(-1, &p);
    Instance::SetDPlayer(8, &p);
    EXPECT_EQ(Instance::GetDPlayer(8), &p);
    EXPECT_EQ(Instance::GetDPlayer(9), nullptr);
    EXPECT_EQ(Instance::GetDPlayer(-1), nullptr);
    auto* j = reinterpret_cast<Judge*>(&p);
    Instance::SetJudge(4, j);
    Instance::SetJudge(3, j);
    EXPECT_EQ(Instance::GetJudgement(3), j);
    EXPECT_EQ(Instance::GetJudgement(4), nullptr);
    EXPECT_EQ(Instance::GetJudgement(-1), nullptr);
    // Slot 8 would otherwise still point at p, a local, after the test returns.
    Instance::SetDPlayer(8, nullptr);
}

TEST_F(Hub, DestroyRemovesEachActorOnce) {
    for (int r = 1; r <= 3; ++r) Player(r, static_cast<Role>(r));
    Player(2, Role::ePP_C);  // the same player again: still one actor
    Player(2, Role::ePP_C, nullptr, true);
    TakeJournal();
    Instance::Destroy();
    // Four entries for five calls: players 1, 2 and 3 of one side, then player 2 of the other
    // side, in the order they were created. The repeated player 2 must not be removed twice.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"dplayer.gone(1)", "dplayer.gone(2)", "dplayer.gone(3)",
                                                       "dplayer.gone(2)"}));
    EXPECT_TRUE(Instance::Actors().empty());
}

TEST_F(Hub, PausePausesActorsBeforeTheUmpires) {
    Engine::GameObject* go = Model("p");
    Actor* pitcher = Player(1, Role::ePP_P, go);
    ASSERT_NE(pitcher->animator(), nullptr);
    Instance::Pause();
    EXPECT_EQ(pitcher->animator()->speed(), 0.0f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"judge.Pause"}));
    Instance::UnPause();
    EXPECT_EQ(pitcher->animator()->speed(), 1.0f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"judge.UnPause"}));
}

TEST_F(Hub, AnimatorParametersReachOnlyTheRolesThatHaveActors) {
    Actor* pitcher = Player(1, Role::ePP_P, Model("p"), false, true);
    Actor* batter = Player(10, Role::ePP_BATTER, Model("b"), false, true);
    Engine::Animator* pa = pitcher->animator();
    // Set up by the actor: a left-handed pitcher, an infielder.
    EXPECT_TRUE(pa->GetBool("LeftHand"));
    EXPECT_TRUE(pa->GetBool("Infielder"));
    EXPECT_TRUE(batter->animator()->GetBool("bLeft"));
    Instance::SetParameterInt(Role::ePP_P, "Step", 3);
    Instance::SetParameterBool(Role::ePP_BATTER, "bHit", true);
    // Neither this role nor the umpire role in the next call has an actor here, so both calls must
    // pass without effect. The pitcher's unset bHit and his Step of 3 show that nothing reached
    // him instead.
    Instance::SetParameterBool(Role::ePP_NONE, "bHit", true);
    Instance::SetParameterInt(Role::ePP_JUDGE_1B, "Step", 9);
    EXPECT_EQ(pa->GetInteger("Step"), 3);
    EXPECT_FALSE(pa->GetBool("bHit"));
    EXPECT_TRUE(batter->animator()->GetBool("bHit"));
    // With its model switched off an actor takes no parameters: the write of 5 is dropped and Step
    // keeps the 3 from before.
    pitcher->model->gameObject()->SetActive(false);
    Instance::SetParameterInt(Role::ePP_P, "Step", 5);
    EXPECT_EQ(pa->GetInteger("Step"), 3);
}

TEST_F(Hub, SetAllActorActiveCanSpareTheRunners) {
    Player(4, Role::ePP_2B, Model("f"));
    Player(11, Role::ePP_RUNNER_1B, Model("r"));
    Player(10, Role::ePP_BATTER, Model("b"));
    Instance::SetAllActorActive(false, true);
    EXPECT_EQ((std::vector<bool>{Instance::IsActorActive(Role::ePP_2B), Instance::IsActorActive(Role::ePP_RUNNER_1B),
                                 Instance::IsActorActive(Role::ePP_BATTER)}),
              (std::vector<bool>{false, true, false}));
}

TEST_F(Hub, PlacementTurnsTheModelToFacePlusOrMinusZ) {
    Actor* a = Player(6, Role::ePP_SS, Model("ss"));
    // The given height of -1 does not survive: the model is put at 0.0001, while x and z pass
    // through unchanged. The flag chooses the facing, true for -z and false for +z.
    Instance::SetActorPosAndResetRotate(Role::ePP_SS, {-9, -1, 36}, true);
    Engine::Transform* t = a->model->gameObject()->transform();
    EXPECT_EQ(t->position(), (Vector3{-9, 0.0001f, 36}));
    EXPECT_EQ(t->forward(), (Vector3{0, 0, -1}));
    Instance::SetActorPosAndResetRotate(a, {1, 0, 1}, false);
    EXPECT_EQ(t->forward(), (Vector3{0, 0, 1}));
    // Here the rotation is given as angles in degrees: 90 about the vertical axis turns the facing
    // from +z to +x.
    Instance::SetActorPosAndRotate(Role::ePP_SS, Vector3{2, 0, 2}, Vector3{0, 90, 0});
    EXPECT_EQ(t->forward(), (Vector3{1, 0, 0}));
}

}  // namespace

}  // namespace InstanceTestLocal

}  // namespace MechanismTest
