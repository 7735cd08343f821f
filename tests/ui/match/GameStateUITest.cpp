/*
 * Checks how a GameStateUI list passes state calls on to its followers: who is called, in which
 * order, and what happens when the list changes or a follower is destroyed. The followers report
 * calls as lines through Note, and a test reads them back with Take. Take also empties the log, so
 * each expectation covers just the calls made since the last one.
 */
#include "ui/match/GameStateUI.h"

#include "MatchUIFixture.h"
#include "base/EnumNames.h"
#include "ui/framework/UIBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameStateUITestLocal {

namespace {

using MatchUITest::Note;
using MatchUITest::Take;
using Match::GameStateType;

// A plain follower writing "<tag>.<call>:<state>".
class RecFollower : public IGameStateUI {
public:
    explicit RecFollower(std::string tag, bool active = true) : tag_(std::move(tag)), active_(active) {}
    bool isActive() const override { return active_; }
    void OnEnter(GameStateType s) override { Note(tag_ + ".Enter:" + EnumName(s)); }
    void OnUpdate(GameStateType s) override { Note(tag_ + ".Update:" + EnumName(s)); }
    void OnExit(GameStateType s) override { Note(tag_ + ".Exit:" + EnumName(s)); }

private:
    std::string tag_;
    bool active_;
};

// A follower that is a screen part, active as its object is.
class RecScreen : public UIBase, public IGameStateUI {
public:
    // Both bases have an isActive, and the list's question is answered here with the screen's own
    // state. The UIBase:: qualifier is needed, because a plain isActive() would call this function
    // again without end.
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType s) override { Note(gameObject()->name() + ".Enter:" + EnumName(s)); }
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}
};

class GameStateUITest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        // Drops lines that an earlier test may have left, since the expectations compare the whole
        // log.
        Take();
    }
    void TearDown() override {
        Engine::Application::Reset();
        Take();
    }
};

TEST_F(GameStateUITest, EntryReachesEveryFollowerAndTheRestOnlyActiveOnesInOrder) {
    RecFollower a("A"), hidden("H", false), b("B");
    GameStateUI list;
    list.Add(&a);
    list.Add(nullptr);
    list.Add(&hidden);
    list.Add(&b);
    // The same follower goes in twice on purpose. The list keeps both entries, so A is called at
    // its first place and again at the end, while the null added above leaves no entry to call.
    list.Add(&a);

    list.OnEnter(GameStateType::Hit);
    list.OnUpdate(GameStateType::Hit);
    list.OnExit(GameStateType::Hit);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.Enter:Hit", "H.Enter:Hit", "B.Enter:Hit", "A.Enter:Hit",
                                                "A.Update:Hit", "B.Update:Hit", "A.Update:Hit", "A.Exit:Hit",
                                                "B.Exit:Hit", "A.Exit:Hit"}));

    // Del takes out one entry, the first match. The list goes from A, H, B, A to H, B, A, so A is
    // still called, now last.
    list.Del(&a);
    list.OnEnter(GameStateType::Score);
    EXPECT_EQ(Take(), (std::vector<std::string>{"H.Enter:Score", "B.Enter:Score", "A.Enter:Score"}));
    list.Clear();
    list.OnEnter(GameStateType::Score);
    EXPECT_TRUE(Take().empty());
}

// A follower that changes the list while it is walked: the walk goes on over the list as it
// began, so the follower taken out is still called and the one put in waits for the next walk.
class Reshuffler : public IGameStateUI {
public:
    Reshuffler(GameStateUI& list, IGameStateUI& out, IGameStateUI& in) : list_(list), out_(out), in_(in) {}
    bool isActive() const override { return true; }
    void OnEnter(GameStateType) override {}
    void OnUpdate(GameStateType) override {
        Note("R.Update");
        list_.Del(&out_);
        // Taking the follower out before adding it keeps a single entry however many walks run. On
        // the first walk it is not in the list yet, and Del then changes nothing.
        list_.Del(&in_);
        list_.Add(&in_);
    }
    void OnExit(GameStateType) override {}

private:
    GameStateUI& list_;
    IGameStateUI& out_;
    IGameStateUI& in_;
};

TEST_F(GameStateUITest, AnUpdateWalkGoesOverTheListAsItBeganWhateverTheFollowersChange) {
    RecFollower b("B"), c("C");
    GameStateUI list;
    Reshuffler r(list, b, c);
    list.Add(&r);
    list.Add(&b);
    list.OnUpdate(GameStateType::Hit);
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.Update", "B.Update:Hit"}));
    list.OnUpdate(GameStateType::Hit);
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.Update", "C.Update:Hit"}));
    // The list is now R, C, B. The walk calls all three, although R takes B out and moves C to the
    // end during its own call, which leaves R, C.
    list.Add(&b);
    list.OnUpdate(GameStateType::Hit);
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.Update", "C.Update:Hit", "B.Update:Hit"}));
    EXPECT_EQ(list.followers(), (std::vector<IGameStateUI*>{&r, &c}));
}

TEST_F(GameStateUITest, DestroyedScreenIsSkippedNotCalled) {
    auto* kept = Engine::GameObject::Create("Kept")->AddComponent<RecScreen>();
    auto* gone = Engine::GameObject::Create("Gone")->AddComponent<RecScreen>();
    GameStateUI list;
    list.Add(gone);
    list.Add(kept);
    // The list still has an entry for this screen, ahead of the kept one. The next walk must get
    // past it without a call, and it no longer appears among the followers afterwards.
    Engine::Object::DestroyImmediate(gone->gameObject());

    list.OnEnter(GameStateType::Ready2Hit);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Kept.Enter:Ready2Hit"}));
    EXPECT_EQ(list.followers(), (std::vector<IGameStateUI*>{kept}));
}

}  // namespace

}  // namespace GameStateUITestLocal
