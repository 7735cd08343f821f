/*
 * Checks how formation behaviours relayed by the peer reach a client that watches the defence. The
 * tests place fielders, feed bodies through Receive, then advance the formation or look at its
 * RecievedPacket queue. A body that is cut short, or that arrives while this client runs the
 * defence, leaves that queue empty.
 */
#include "engine/log/Debug.h"
#include "tests/mechanism/formation/FormationFixture.h"
#include "tests/mechanism/packet/PacketBodies.h"

#include <gtest/gtest.h>

namespace PacketTest {

namespace PacketFormationTestLocal {

namespace {

using FormationTest::FormationFixture;
using Kind = FIELD_FORMATION_BEHAVIOUR;

class PacketFormation : public FormationFixture {
protected:
    void SetUp() override {
        FormationFixture::SetUp();
        WatchPeerFormation();
    }
    static Body Behaviour(Role role, Kind kind, float start) {
        return Formation(static_cast<int>(role), static_cast<int>(kind), start, start + 1.0f, -10, 36);
    }
};

TEST_F(PacketFormation, BehavioursPlayAtTheirTimes) {
    Fielder(Role::ePP_SS, {-10, 0, 36});
    Fielder(Role::ePP_2B, {10, 0, 36});
    Receive(Type::DEFENDER_FORMATION_BEHAV, Behaviour(Role::ePP_SS, Kind::Idle_Stand, 0.1f));
    Receive(Type::DEFENDER_FORMATION_BEHAV, Behaviour(Role::ePP_2B, Kind::Look_Hit_Ball, 2.0f));
    // 0.5 is past the first start of 0.1 but short of 2.0, so the second entry is still unplayed.
    formation->Update(0.5f);
    EXPECT_EQ(Played(), (std::vector<bool>{true, false}));
    formation->Update(2.0f);
    EXPECT_EQ(Played(), (std::vector<bool>{true, true}));
}

TEST_F(PacketFormation, BehavioursForTheDefenceThisClientRunsOrCutShortAreNotApplied) {
    Fielder(Role::ePP_SS, {-10, 0, 36});
    Receive(Type::DEFENDER_FORMATION_BEHAV, Behaviour(Role::ePP_SS, Kind::Idle_Stand, 0.1f).Cut(1));
    EXPECT_TRUE(formation->RecievedPacket.empty());
    info->SetDefenseControlType(MControlType::AI);
    // Opened after the cut body, so the count of one belongs to the refused whole body.
    Engine::LogCapture log;
    Receive(Type::DEFENDER_FORMATION_BEHAV, Behaviour(Role::ePP_SS, Kind::Idle_Stand, 0.1f));
    EXPECT_TRUE(formation->RecievedPacket.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

}  // namespace

}  // namespace PacketFormationTestLocal

}  // namespace PacketTest
