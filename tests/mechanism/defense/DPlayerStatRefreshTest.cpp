#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "tests/mechanism/defense/FielderFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace FielderTest {

namespace DPlayerStatRefreshTestLocal {

namespace {

using P = E_PLAYER_POSITION;
using T = ActorAttributeType;

class DPlayerStatRefreshTest : public FielderFixture {};

// Marks the tables it is given from inside a frame's update, once.
class UpdateMarker : public Engine::MonoBehaviour {
public:
    void Update() override {
        for (Actor* actor : marks) actor->actorAttrib.SetIsDefenseRefresh(true);
        marks.clear();
    }
    std::vector<Actor*> marks;
};

// The match refreshes the actor's table (a substitute bound to the actor, skills); the fielder
// picks it up in the engine's next frame, with or without a model, and only when flagged.
TEST_F(DPlayerStatRefreshTest, AFlaggedTableReachesTheFielderInTheNextFrame) {
    for (bool withModel : {true, false}) {
        SCOPED_TRACE(withModel);
        DPlayer& p = Fielder(P::ePP_SS, withModel);
        Actor& actor = *actors.back();
        actor.actorAttrib.SetPositionStat(T::Safe_Zone_Speed, 6.5f);
        actor.actorAttrib.SetPositionStat(T::Throw_Wide_Probability, 42.0f);
        actor.actorAttrib.SetIsDefenseRefresh(false);
        Engine::Application::RunFrame();
        EXPECT_EQ(p.Safe_Zone_Speed, 5.0f);
        actor.actorAttrib.SetIsDefenseRefresh(true);
        Engine::Application::RunFrame();
        EXPECT_EQ(p.Safe_Zone_Speed, 6.5f);
        EXPECT_EQ(p.Throw_Wide_Probability(), 42.0f);
        EXPECT_FALSE(actor.actorAttrib.IsDefenseRefresh());
    }
}

// A table marked before the fielder was bound to it (a substitute's actor, marked while the
// fielder still looked at another) is read again in the next frame, as any marked table is.
TEST_F(DPlayerStatRefreshTest, ATableMarkedBeforeTheFielderWasBoundToItIsStillRead) {
    DPlayer& p = Fielder(P::ePP_SS, false);
    Actor substitute;
    substitute.SetPlayerPosition(P::ePP_SS);
    substitute.SetPlayerDefault(nullptr, Vesk::Mechanism::PlayerPitcherHand::R_Over, false, false, 1, 1, 0);
    substitute.actorAttrib.SetPositionStat(T::Safe_Zone_Speed, 7.0f);
    substitute.actorAttrib.SetIsDefenseRefresh(true);
    Engine::Application::RunFrame();  // the fielder looks at its own table, which is not marked
    p.SetPlayer(substitute);
    EXPECT_EQ(p.Safe_Zone_Speed, 7.0f);
    substitute.actorAttrib.SetPositionStat(T::Safe_Zone_Speed, 8.0f);
    Engine::Application::RunFrame();
    EXPECT_EQ(p.Safe_Zone_Speed, 8.0f);
    EXPECT_FALSE(substitute.actorAttrib.IsDefenseRefresh());
    p.SetPlayer(*actors.back());
}

// A mark made during the frame's update reaches the fielders whose refresh comes after the
// one that marked in that same frame, and those before it in the next: each keeps its place
// in the update whether or not it took the frames between.
TEST_F(DPlayerStatRefreshTest, AMarkMadeDuringTheUpdateIsReadWhereEachFielderStandsInIt) {
    DPlayer& before = Fielder(P::ePP_SS, false);
    Actor& beforeActor = *actors.back();
    auto* marker = Engine::GameObject::Create("Marker")->AddComponent<UpdateMarker>();
    DPlayer& after = Fielder(P::ePP_CF, false);
    Actor& afterActor = *actors.back();
    for (int frame = 0; frame < 3; ++frame) Engine::Application::RunFrame();  // nothing marked since

    beforeActor.actorAttrib.SetPositionStat(T::Safe_Zone_Speed, 6.0f);
    afterActor.actorAttrib.SetPositionStat(T::Safe_Zone_Speed, 7.0f);
    marker->marks = {&beforeActor, &afterActor};
    Engine::Application::RunFrame();
    EXPECT_EQ(before.Safe_Zone_Speed, 5.0f);
    EXPECT_EQ(after.Safe_Zone_Speed, 7.0f);
    Engine::Application::RunFrame();
    EXPECT_EQ(before.Safe_Zone_Speed, 6.0f);
    EXPECT_FALSE(beforeActor.actorAttrib.IsDefenseRefresh());
    EXPECT_FALSE(afterActor.actorAttrib.IsDefenseRefresh());
}

// A hidden figure does not stop the refresh, and a fielder that is gone leaves nothing behind.
TEST_F(DPlayerStatRefreshTest, RunsWhileTheFigureIsHiddenAndGoesWithTheFielder) {
    DPlayer& p = Fielder(P::ePP_CF);
    Actor& actor = *actors.back();
    actor.SetActive(false);
    actor.actorAttrib.SetPositionStat(T::Catcher_Block_Probability, 12.0f);
    actor.actorAttrib.SetIsDefenseRefresh(true);
    Engine::Application::RunFrame();
    EXPECT_EQ(p.Catcher_Block_Probability(), 12.0f);

    ASSERT_NE(Engine::GameObject::Find("DPlayerStatRefresh"), nullptr);
    actor.dPlayer.reset();
    fielders.clear();
    EXPECT_EQ(Engine::GameObject::Find("DPlayerStatRefresh"), nullptr);
    Engine::Application::RunFrame();
}

}  // namespace

}  // namespace DPlayerStatRefreshTestLocal

}  // namespace FielderTest
