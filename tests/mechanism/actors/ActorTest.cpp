/*
 * Checks how an actor is bound to a scene object and how its parts follow from its role. The tests
 * build an Actor directly or through the fixture's SampleActor, change its role, hand, component
 * or position, and then read back bones, animator parameters, journal lines or captured error
 * logs. Binding is kept until Remove: a second SetPlayerDefault only refreshes the attributes,
 * while one after Remove takes the new object. The role has to be set before a fielder or runner
 * component is requested, because it decides which of the two is made.
 */
#include "engine/animation/HeadLookController.h"
#include "engine/object/Transform.h"
#include "mechanism/actors/AniParamFunc.h"
#include "mechanism/builder/MechanismBuilder.h"
#include "mechanism/defense/DPlayer.h"
#include "mechanism/hub/IDPlayer.h"
#include "tests/mechanism/actors/ActorFixture.h"
#include "tests/mechanism/defense/FielderCast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <new>

namespace ActorTestLocal {

using namespace ActorTest;

// Parameters named by an enumeration: a shared value is named by its first member.
VESK_ENUM(SampleParam, int, (bFirst, 1), (bAlias, 1), (nCount, 2), (fBlend, 5), (tGo, 6))

namespace {

using Role = E_PLAYER_POSITION;

class ActorBinding : public ActorFixture {};

TEST_F(ActorBinding, BindsTheSampleModelsBonesAndSwitchesTheHeadLookOff) {
    Engine::GameObject* go = SampleModel();
    Actor actor;
    // The first flag after the pitching hand makes the player left-handed, which is what the hand
    // and glove bones below depend on; the second is the home team flag.
    actor.SetPlayerDefault(go, Vesk::Mechanism::PlayerPitcherHand::L_Over, true, true, 7, 100, 200);
    ASSERT_TRUE(actor.model && actor.model->isValid());
    const ActorObject& m = *actor.model;
    ASSERT_NE(m.rootDummy(), nullptr);
    EXPECT_EQ(m.rootDummy()->name(), "Root_Dummy");
    ASSERT_NE(m.body(), nullptr);
    EXPECT_EQ(m.body()->name(), "Bip001 Pelvis");
    // The foot step is centred on the pelvis, so both accessors have to give the same transform.
    EXPECT_EQ(m.footStep_byPelvis(), m.body());
    ASSERT_NE(m.neck(), nullptr);
    EXPECT_EQ(m.neck()->name(), "Bip001 Neck");
    // Left-handed: throws with the left hand, catches with the right.
    ASSERT_NE(m.throwHand(), nullptr);
    EXPECT_EQ(m.throwHand()->name(), "L_Hand_throw");
    ASSERT_NE(m.glove(), nullptr);
    EXPECT_EQ(m.glove()->name(), "R_Hand_catch");
    ASSERT_NE(m.NewHeadLookComponent(), nullptr);
    EXPECT_FALSE(m.NewHeadLookComponent()->enabled());
}

TEST_F(ActorBinding, SecondBindingKeepsTheFirstObjectAndReactivatesIt) {
    Engine::GameObject* first = SampleModel();
    Engine::GameObject* second = SampleModel();
    Actor actor;
    actor.SetPlayerDefault(first, Vesk::Mechanism::PlayerPitcherHand::R_Over, false, false, 1, 10, 20);
    ActorAnimation* driver = actor.actorAnim.get();
    // Switched off by hand so that the second binding has something to undo; activeSelf would
    // otherwise be true whether or not the binding reactivated the object.
    first->SetActive(false);

    actor.SetPlayerDefault(second, Vesk::Mechanism::PlayerPitcherHand::L_Side, true, true, 2, 11, 21);
    // The second object is ignored because the actor already has a model. Hand, team and the three
    // identifiers are still taken from the new call, and the animation driver stays the same
    // instance, so pointers to it remain valid.
    EXPECT_EQ(actor.model->gameObject(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(actor.actorAnim.get(), driver);
    EXPECT_TRUE(actor.model->isLeftHand());
    EXPECT_EQ(actor.pitcherHand, Vesk::Mechanism::PlayerPitcherHand::L_Side);
    EXPECT_EQ(std::vector<int>({actor.playerUniqueTID, actor.cardTID, actor.uniformTID}), std::vector<int>({2, 11, 21}));
    EXPECT_TRUE(actor.isHomeTeam);
}

TEST_F(ActorBinding, PositionIsKeptAboveTheGroundAndNonFiniteOnesAreRefused) {
    Actor actor;
    actor.SetPlayerDefault(SampleModel(), Vesk::Mechanism::PlayerPitcherHand::R_Over, false, false, 1, 1, 1);
    ActorObject& m = *actor.model;
    // A height below the ground is raised to 0.0001 while x and z pass through, so -1 becomes
    // 0.0001.
    m.SetPosition({1.0f, -1.0f, 2.0f});
    EXPECT_EQ(m.GetPosition(), (Vector3{1.0f, 0.0001f, 2.0f}));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Engine::LogCapture capture;
    // One bad component is enough to refuse the whole vector, be it NaN or infinite. Each of the
    // three attempts logs the same fixed text, whichever component was at fault, and the last good
    // position stays in place.
    for (Vector3 bad : {Vector3{nan, 0, 0}, Vector3{0, nan, 0}, Vector3{0, 0, -inf}}) m.SetPosition(bad);
    EXPECT_EQ(capture.Messages(Engine::LogType::Error),
              std::vector<std::string>(3, "Position Error : {NaN, NaN, NaN}"));
    EXPECT_EQ(m.GetPosition(), (Vector3{1.0f, 0.0001f, 2.0f}));
}

TEST_F(ActorBinding, ResetBringsTheModelUnderItsBody) {
    Actor* actor = SampleActor(6, Role::ePP_SS, "PlayerDefender");
    TestGraphic graphic;
    actor->SetActorGraphic(&graphic);
    actor->model->SetPosition({0, 0, 0});
    // Moves the body away from the model as an animation would: the model stands at the origin and
    // the pelvis at x 2, z 3. Reset then has to bring the model to that spot without moving the
    // pelvis in the world.
    actor->model->body()->SetPosition({2.0f, 0.95f, 3.0f});
    actor->SetHelmetDrop(true);
    // Empties the journal of what the set-up wrote, so that the comparison after Reset sees only
    // the calls Reset makes.
    TakeJournal();

    actor->Reset();
    EXPECT_EQ(actor->model->GetPosition(), (Vector3{2.0f, 0.0001f, 3.0f}));
    // The body keeps its height above the moved model.
    const Vector3 body = actor->model->body()->localPosition();
    // The model now has the x and z of the body, so the local offset is zero there. The height
    // left over is 0.95 minus the ground height of 0.0001, about 0.9499.
    EXPECT_EQ(body.x, 0.0f);
    EXPECT_EQ(body.z, 0.0f);
    EXPECT_NEAR(body.y, 0.95f - 0.0001f, 1e-5f);
    EXPECT_FALSE(actor->HelmetDrop);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"graphic.RepositionFootStep(true)", "graphic.ActiveDefenderCap(true)"}));
}

TEST_F(ActorBinding, CapsForFieldersHelmetsForTheOffenceNothingForTheCatcher) {
    struct Case {
        Role role;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {Role::ePP_P, {"graphic.ActiveDefenderCap(true)"}},
        {Role::ePP_RF, {"graphic.ActiveDefenderCap(true)"}},
        {Role::ePP_C, {}},
        {Role::ePP_BATTER, {"graphic.ActiveRunnerHelmet(true)"}},
        {Role::ePP_RUNNER_2B, {"graphic.ActiveRunnerHelmet(true)"}},
    };
    TestGraphic graphic;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.role));
        // No model is bound here: the choice between cap, helmet and neither needs just the role
        // and the graphic.
        Actor actor;
        actor.SetPlayerPosition(c.role);
        actor.SetActorGraphic(&graphic);
        TakeJournal();
        actor.ReActiveCapAndHelmet();
        EXPECT_EQ(TakeJournal(), c.calls);
    }
}

TEST_F(ActorBinding, ComponentsFollowTheRole) {
    const Instance::ManagerFactories real = RealParts({});
    Actor batter;
    batter.SetPlayerPosition(Role::ePP_BATTER);
    // Each actor is also offered the component of the other side. The setter must refuse it by
    // role even though the factory works, so a batter never gets a fielding part and a fielder
    // never gets a running part.
    batter.SetDefenseAI(real.makeDefensePlayer);
    EXPECT_EQ(batter.dPlayer, nullptr);
    batter.SetRunnerAI(real.makeRunner);
    EXPECT_NE(batter.aiRunner, nullptr);

    Actor fielder;
    fielder.SetPlayerPosition(Role::ePP_2B);
    fielder.SetRunnerAI(real.makeRunner);
    EXPECT_EQ(fielder.aiRunner, nullptr);
    fielder.SetDefenseAI(real.makeDefensePlayer);
    ASSERT_NE(fielder.dPlayer, nullptr);
    // The component has to point back at its actor, and fielder() has to give the same object as
    // dPlayer, only as the concrete type.
    EXPECT_EQ(fielder.dPlayer->GetActor(), &fielder);
    EXPECT_EQ(fielder.fielder(), fielder.dPlayer.get());
}

TEST_F(ActorBinding, WithoutAMakerAnErrorNamesItAndTheActorHasNoComponent) {
    struct Case {
        Role role;
        std::string error;
    };
    for (const Case& c : {Case{Role::ePP_SS, "Actor : no fielder factory"},
                          Case{Role::ePP_RUNNER_2B, "Actor : no runner factory"}}) {
        SCOPED_TRACE(c.error);
        Actor actor;
        actor.SetPlayerPosition(c.role);
        Engine::LogCapture capture;
        // Both setters are called with empty factories for both roles, yet one error is expected.
        // The setter that does not fit the role returns without a complaint, so a shortstop
        // reports the fielder factory alone.
        actor.SetDefenseAI({});
        actor.SetRunnerAI({});
        EXPECT_EQ(capture.Messages(Engine::LogType::Error), std::vector<std::string>{c.error});
        EXPECT_EQ(actor.dPlayer, nullptr);
        EXPECT_EQ(actor.aiRunner, nullptr);
        EXPECT_EQ(actor.fielder(), nullptr);
    }
}

// A fielding component of another kind than the real one.
class OtherFielder : public IDPlayer {
public:
    void SetPlayer(Actor& a) override { actor = &a; }
    Actor* GetActor() const override { return actor; }
    E_PLAYER_POSITION DefenseRole() const override { return Role::ePP_2B; }
    Actor* actor = nullptr;
};

// fielder() gives the component as a DPlayer, or null when it is of another kind. The steps assign
// dPlayer directly, with no setter in between, so a result kept from an earlier cast has to be
// checked against the current pointer at each call. The cases go from plain replacement to the two
// where part of the pointer's identity stays the same.
TEST_F(ActorBinding, TheFielderFollowsEveryChangeOfTheComponent) {
    Actor actor;
    EXPECT_EQ(actor.fielder(), nullptr);
    auto first = std::make_shared<DPlayer>();
    auto second = std::make_shared<DPlayer>();
    auto other = std::make_shared<OtherFielder>();
    actor.dPlayer = first;
    EXPECT_EQ(actor.fielder(), first.get());
    actor.dPlayer = second;
    EXPECT_EQ(actor.fielder(), second.get());
    actor.dPlayer = other;
    EXPECT_EQ(actor.fielder(), nullptr);
    actor.dPlayer = first;
    EXPECT_EQ(actor.fielder(), first.get());
    // The same owner pointing at another object.
    actor.dPlayer = std::shared_ptr<IDPlayer>(first, other.get());
    EXPECT_EQ(actor.fielder(), nullptr);
    actor.dPlayer.reset();
    EXPECT_EQ(actor.fielder(), nullptr);

    // A new component in the room of the one the cast was taken from.
    alignas(std::max_align_t) unsigned char room[std::max(sizeof(DPlayer), sizeof(OtherFielder))];
    // The room lies on the stack, so the deleter runs the destructor and frees nothing.
    const auto inPlace = [](IDPlayer* p) { p->~IDPlayer(); };
    actor.dPlayer = std::shared_ptr<IDPlayer>(new (room) DPlayer(), inPlace);
    EXPECT_EQ(actor.fielder(), reinterpret_cast<DPlayer*>(room));
    // The first object must be destroyed before the next one is built in the same bytes.
    actor.dPlayer.reset();
    actor.dPlayer = std::shared_ptr<IDPlayer>(new (room) OtherFielder(), inPlace);
    EXPECT_EQ(actor.fielder(), nullptr);
    // The room is declared after the actor and so goes out of scope first. Without this reset the
    // actor would run the destructor on storage that no longer exists.
    actor.dPlayer.reset();
}

// The writers take an enumeration member and look up the parameter by its name. bFirst and bAlias
// share the value 1 and a shared value has the first member's name, so writing bAlias sets bFirst
// and leaves the bAlias parameter false.
TEST_F(ActorBinding, EnumerationMembersWriteTheParameterTheirNameGives) {
    Actor actor;
    actor.SetPlayerPosition(Role::ePP_2B);
    actor.SetPlayerDefault(DefenseTest::FielderModel(nlohmann::json::parse(R"([
        {"name": "bFirst", "type": "Bool"}, {"name": "bAlias", "type": "Bool"}, {"name": "nCount", "type": "Int"},
        {"name": "fBlend", "type": "Float"}, {"name": "tGo", "type": "Trigger"}, {"name": "3", "type": "Bool"}])")),
                           Vesk::Mechanism::PlayerPitcherHand::R_Over, false, false, 1, 1, 0);
    AniParamFunc::SetBool(&actor, SampleParam::bAlias, true);
    AniParamFunc::SetInt(&actor, SampleParam::nCount, 5);
    AniParamFunc::SetFloat(&actor, SampleParam::fBlend, 0.5f);
    AniParamFunc::SetTrigger(&actor, SampleParam::tGo);
    // A value without a member goes by its number.
    AniParamFunc::SetBool(&actor, static_cast<SampleParam>(3), true);
    // A trigger reads as true through GetBool while it is set, which is how tGo is checked here.
    // The last entry is the parameter whose name is the text 3.
    EXPECT_EQ(std::vector<bool>({AniParamFunc::GetBool(&actor, "bFirst"), AniParamFunc::GetBool(&actor, "bAlias"),
                                 AniParamFunc::GetBool(&actor, "tGo"), AniParamFunc::GetBool(&actor, "3")}),
              std::vector<bool>({true, false, true, true}));
    EXPECT_EQ(AniParamFunc::GetInt(&actor, "nCount"), 5);
    EXPECT_EQ(AniParamFunc::GetFloat(&actor, "fBlend"), 0.5f);
}

// Handedness is written under a different name for each side: LeftHand on the defender controller
// and bLeft on the attacker controller. Catcher and pitcher count as infielders, the centre
// fielder does not.
TEST_F(ActorBinding, HandAndInfieldParametersByRole) {
    struct Case {
        Role role;
        bool left;
        bool leftHand;
        bool infielder;
    };
    const Case cases[] = {
        {Role::ePP_C, true, false, true},  // a left-handed catcher plays as a right-hander
        {Role::ePP_SS, true, true, true},
        {Role::ePP_CF, false, false, false},
        {Role::ePP_P, true, true, true},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.role));
        // Each actor is registered under its own number, so the cases do not replace one another.
        Actor* actor = SampleActor(id++, c.role, "PlayerDefender", c.left);
        EXPECT_EQ(AniParamFunc::GetBool(actor, "LeftHand"), c.leftHand);
        EXPECT_EQ(AniParamFunc::GetBool(actor, "Infielder"), c.infielder);
    }
    Actor* runner = SampleActor(id, Role::ePP_RUNNER_1B, "PlayerAttacker", true);
    EXPECT_TRUE(AniParamFunc::GetBool(runner, "bLeft"));
}

TEST_F(ActorBinding, RemoveThenRebindMakesAFreshModelAndKeepsTheAttributes) {
    Actor actor;
    actor.SetPlayerPosition(Role::ePP_CF);
    Engine::GameObject* first = SampleModel();
    actor.SetPlayerDefault(first, Vesk::Mechanism::PlayerPitcherHand::R_Over, false, false, 1, 1, 1);
    actor.actorAttrib.SetPositionStat(ActorAttributeType::D_Position, 0.8f);
    actor.SetDefenseAI(RealParts({}).makeDefensePlayer);
    actor.Remove();
    EXPECT_EQ(actor.model, nullptr);
    EXPECT_EQ(actor.actorAnim, nullptr);
    EXPECT_EQ(actor.dPlayer, nullptr);
    EXPECT_TRUE(first->activeSelf());  // Remove leaves the scene object alone

    Engine::GameObject* second = SampleModel();
    // Unlike a second binding without Remove, this one must take the new object, and the animator
    // has to come from it as well.
    actor.SetPlayerDefault(second, Vesk::Mechanism::PlayerPitcherHand::R_Over, false, false, 1, 1, 1);
    ASSERT_TRUE(actor.model && actor.actorAnim);
    EXPECT_EQ(actor.model->gameObject(), second);
    EXPECT_EQ(actor.animator(), second->GetComponent<Engine::Animator>());
    // The 0.8 was set before Remove, so it has to survive both the removal and the new binding.
    EXPECT_FLOAT_EQ(actor.actorAttrib.GetAttrib(ActorAttributeType::D_Position), 0.8f);
}

}  // namespace

}  // namespace ActorTestLocal
