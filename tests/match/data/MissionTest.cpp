/*
 * Checks how a set of missions moves through its states and which missions each operation touches.
 * Scripted terms return a fixed state and count how often they are asked, and counting controls
 * record each time they are applied, so a test can see that finished missions are left alone. Make
 * joins the two into a mission, Update asks the terms, Control applies the controls, and States
 * lists the outcome in the order the missions were added.
 */
#include "match/data/GameMission.h"

#include <gtest/gtest.h>

#include <vector>

namespace MissionTestLocal {

namespace {

using Match::GameMission;
using Match::Mission;
using State = Match::Mission::eState;

// Terms that answer from a script and count how often they were asked.
class ScriptTerms : public Mission::ITerms {
public:
    // The counter belongs to the test and must outlive the mission, which only holds its address.
    explicit ScriptTerms(State answer, int* asked) : answer_(answer), asked_(asked) {}
    int count() const override { return 1; }
    int exValue() const override { return 0; }
    std::string typeInfo() const override { return "t"; }
    std::string valueInfo() const override { return "v"; }
    State Checking(bool) override {
        ++*asked_;
        return answer_;
    }

private:
    State answer_;
    int* asked_;
};

class CountControls : public Mission::IControls {
public:
    explicit CountControls(int* set) : set_(set) {}
    void Setting(Match::GameManager*) override { ++*set_; }

private:
    int* set_;
};

// Without a counter for the controls the mission gets none at all, so Control has to cope with a
// null there.
std::unique_ptr<Mission> Make(int id, State answer, int* asked, int* set = nullptr) {
    return std::make_unique<Mission>(id, std::make_unique<ScriptTerms>(answer, asked),
                                     set ? std::make_unique<CountControls>(set) : nullptr);
}

std::vector<State> States(const GameMission& set) {
    std::vector<State> s;
    for (const auto& m : set.missions()) s.push_back(m->state());
    return s;
}

TEST(GameMission, UpdateAsksOnlyRunningMissions) {
    int askedA = 0;
    int askedB = 0;
    int askedC = 0;
    int set = 0;
    GameMission missions;
    missions.Add(Make(1, State::eClear, &askedA, &set));
    missions.Add(Make(2, State::eRemain, &askedB));
    missions.Add(Make(3, State::eBreak, &askedC));
    // A null mission is not stored, so the count below stays at 3.
    missions.Add(nullptr);
    ASSERT_EQ(missions.missionCount(), 3);

    missions.Update(nullptr, false);
    // The first update settles missions 1 and 3, so the second asks only mission 2, whose eRemain
    // answer leaves it in eDoing. That gives the counts 1, 2, 1.
    missions.Update(nullptr, false);
    EXPECT_EQ(States(missions), (std::vector<State>{State::eClear, State::eDoing, State::eBreak}));
    EXPECT_EQ((std::vector<int>{askedA, askedB, askedC}), (std::vector<int>{1, 2, 1}));
    missions.Control(nullptr);
    EXPECT_EQ(set, 0);  // the cleared mission adjusts nothing

    // Doing puts every mission back to running, even cleared and broken ones, so mission 1 can be
    // asked and adjusted again.
    missions.Doing();
    EXPECT_EQ(States(missions), (std::vector<State>{State::eDoing, State::eDoing, State::eDoing}));
    missions.Control(nullptr);
    EXPECT_EQ(set, 1);
    missions.Update(nullptr, true);
    EXPECT_EQ(askedA, 2);
    EXPECT_EQ(missions.ClearCount(), 1);
    ASSERT_EQ(missions.GetClearMissions().size(), 1u);
    EXPECT_EQ(missions.GetClearMissions()[0]->uID(), 1);
}

TEST(GameMission, BreakFailsOnlyRunningMissions) {
    int asked = 0;
    GameMission missions;
    missions.Add(Make(1, State::eClear, &asked));
    missions.Add(Make(2, State::eRemain, &asked));
    missions.Update(nullptr, false);
    // By now mission 1 is cleared and mission 2 is running, so only the second one fails.
    missions.Break();
    EXPECT_EQ(States(missions), (std::vector<State>{State::eClear, State::eBreak}));
}

TEST(GameMission, RemoveByIdOrAll) {
    int asked = 0;
    GameMission missions;
    // An id of -1 removes everything and succeeds even on an empty set, while an unknown id
    // reports false.
    EXPECT_TRUE(missions.Remove(-1));
    EXPECT_FALSE(missions.Remove(7));
    missions.Add(Make(7, State::eRemain, &asked));
    missions.Add(Make(8, State::eRemain, &asked));
    missions.Add(Make(7, State::eRemain, &asked));
    // Both missions with id 7 go in one call, which leaves mission 8 at the front.
    EXPECT_TRUE(missions.Remove(7));
    EXPECT_EQ(missions.missionCount(), 2);
    EXPECT_EQ(missions.Find(8), missions.missions()[0].get());
    EXPECT_EQ(missions.Find(9), nullptr);
    EXPECT_TRUE(missions.Remove(-1));
    EXPECT_FALSE(missions.isUseMission());
}

TEST(GameMission, AllClearWhenEveryMissionIsReadyOrCleared) {
    int asked = 0;
    GameMission empty;
    // An empty set counts as all clear, so a caller who needs real missions has to check
    // isUseMission as well.
    EXPECT_TRUE(empty.IsAllClear());

    GameMission missions;
    missions.Add(Make(1, State::eRemain, &asked));
    missions.Add(Make(2, State::eRemain, &asked));
    // States are set directly here, without Update, so the terms are never asked.
    missions.missions()[0]->OnState(State::eReady);
    missions.missions()[1]->OnState(State::eReady);
    EXPECT_TRUE(missions.IsAllClear());
    missions.missions()[1]->OnState(State::eClear);
    EXPECT_TRUE(missions.IsAllClear());
    missions.missions()[0]->OnState(State::eDoing);
    EXPECT_FALSE(missions.IsAllClear());
    missions.missions()[0]->OnState(State::eBreak);
    EXPECT_FALSE(missions.IsAllClear());
    // Only a running mission can be broken.
    missions.missions()[1]->OnBreaking();
    EXPECT_TRUE(missions.missions()[1]->isClear());
}

}  // namespace

}  // namespace MissionTestLocal
