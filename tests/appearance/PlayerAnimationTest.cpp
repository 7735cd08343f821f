/*
 * Checks which clips a PlayerAnimation puts over the shared ones of an actor's animator, depending
 * on role, hand and the name of a replacement form. The fixture fills the static animation cache
 * with tiny controllers; Bind then gives the actor its role and hand and attaches the animation,
 * which performs the replacement at once. Playing reads the result back from the override table,
 * keyed by the shared clip name. A form is found in the cache by its name, so it has to be cached
 * before Bind.
 */
#include "appearance/PlayerAnimation.h"
#include "base/assets/Resource.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/asset/ControllerAsset.h"
#include "engine/asset/Resources.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "mechanism/actors/Actor.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace PlayerAnimationTestLocal {

using Vesk::Mechanism::Actor;
using Vesk::Mechanism::E_PLAYER_POSITION;
using Vesk::Mechanism::PlayerPitcherHand;
using Resource = Vesk::Models::Resource;
using P = E_PLAYER_POSITION;

namespace {

const std::vector<std::string> BatterClips = {"Batter_Left_Batting_Wait",      "Batter_Right_Batting_Wait",
                                              "Batter_Left_Batting_Ready",     "Batter_Right_Batting_Ready",
                                              "Batter_Left_BattingZone5_Hit",  "Batter_Right_BattingZone5_Hit",
                                              "Directing_Motion"};
// The order matters: the stance test lists its expected clips by position in this vector and drops
// the last entry, Directing_Motion. Left-handed pitchers use these Pitcher_Right names too.
const std::vector<std::string> PitcherClips = {
    "Pitcher_Right_Overhand_SetPosition_Throw", "Pitcher_Right_Overhand_WindUpPosition_Throw",
    "Pitcher_Right_Overhand_SetPosition_Wait",  "Pitcher_Right_Overhand_WindUpPosition_Wait",
    "Pitcher_Right_Overhand_ThrowEnd",          "Directing_Motion"};

// Shared controllers in the animation cache and one actor with an animator on its model.
class PlayerAnimationTest : public ::testing::Test {
protected:
    // The cache is static and may still hold controllers from elsewhere, so it is cleared before
    // the four shared ones go in. The animator must be on the model before Bind hands the model to
    // the actor.
    void SetUp() override {
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Resource::cacheMgr().Clear();
        Cache("offense", BatterClips);
        Cache("defense", PitcherClips);
        Cache("judge", {"judge_idle"});
        Cache("judge_ch", {"judge_ch_idle"});
        model = Engine::GameObject::Create("Player");
        model->AddComponent<Engine::Animator>();
    }
    // The animation is detached while the model still exists, and only then is the model
    // destroyed. The check covers tests in which actorAnim was not set.
    void TearDown() override {
        if (actor.actorAnim) actor.actorAnim->Setting(nullptr);
        Engine::Object::DestroyImmediate(model);
        Resource::cacheMgr().Clear();
    }

    // Every state is named after the clip it plays, so a clip can be addressed by a single name
    // throughout. The clip order is kept, which decides the result where several clips match.
    static void Cache(const std::string& key, const std::vector<std::string>& clips) {
        nlohmann::json doc = {{"name", key}, {"clips", nlohmann::json::array()}};
        nlohmann::json states = nlohmann::json::array();
        for (const std::string& c : clips) {
            doc["clips"].push_back({{"name", c}, {"length", 1.0}});
            states.push_back({{"name", c}, {"clip", c}});
        }
        // json::array is needed for the single layer: a bare brace list of name and value pairs
        // would become an object instead of a list holding one.
        doc["layers"] = nlohmann::json::array({{{"name", "Base"}, {"stateMachine", {{"states", states}}}}});
        Resource::AnimationTable().Add(key, std::make_shared<Engine::ControllerAsset>(key, doc), true);
    }

    // Setting has to come last, because it picks the clips from the hand and role stored by the
    // two calls before it. The pitcher hand plays no part for other roles, so they leave it at its
    // default.
    void Bind(PlayerAnimation& anim, P role, bool leftHand, PlayerPitcherHand hand = PlayerPitcherHand::R_Over) {
        actor.SetPlayerDefault(model, hand, false, leftHand, 1, 2, 3);
        actor.SetPlayerPosition(role);
        actor.actorAnim->Setting(&anim);
    }
    // The clip each target now plays.
    std::map<std::string, std::string> Playing(const std::vector<std::string>& targets) const {
        std::map<std::string, std::string> out;
        const auto& table = actor.actorAnim->animOverrideCtrl();
        for (const std::string& t : targets) {
            auto clip = table ? (*table)[t] : nullptr;
            out[t] = clip ? clip->name() : "";
        }
        return out;
    }
    // The expected result when nothing is replaced, also used as a starting point to which single
    // replacements are added.
    static std::map<std::string, std::string> Same(const std::vector<std::string>& targets) {
        std::map<std::string, std::string> out;
        for (const std::string& t : targets) out[t] = t;
        return out;
    }

    Actor actor;
    Engine::GameObject* model = nullptr;
};

TEST_F(PlayerAnimationTest, TheBaseControllerFollowsTheRole) {
    struct Case {
        P role;
        const char* key;  // null: none
    };
    // Runners share the batter's controller, the judge at home has one of his own apart from the
    // base judges, and a coach has none.
    const Case cases[] = {{P::ePP_BATTER, "offense"},   {P::ePP_RUNNER_3B, "offense"}, {P::ePP_JUDGE_H, "judge_ch"},
                          {P::ePP_JUDGE_2B, "judge"},   {P::ePP_COACH_1B, nullptr},    {P::ePP_SS, "defense"},
                          {P::ePP_P, "defense"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.role));
        // FindSrcAnimator needs just an actor with a role, so nothing is attached to the model
        // here.
        PlayerAnimation anim("");
        actor.SetPlayerPosition(c.role);
        anim.SetActor(&actor);
        const auto found = anim.FindSrcAnimator();
        if (!c.key) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->name(), c.key);
        }
    }
}

TEST_F(PlayerAnimationTest, ABattersFormReplacesTheClipsItHasOnHisSide) {
    // The form's clips are matched by the action in their names: b21_wait replaces Batting_Wait
    // and b21_hit_long the zone 5 hit. Nothing in the form fits Batting_Ready, so that keeps the
    // shared clip, and b21_idle goes unused.
    Cache("B21", {"b21_idle", "b21_wait", "b21_hit_long"});
    struct Case {
        bool leftHand;
        std::map<std::string, std::string> playing;
    };
    auto expected = Same(BatterClips);
    // Only the side the batter hits from changes. A left-handed batter still has the shared clips
    // in all Batter_Right slots, and the other way round.
    auto left = expected, right = expected;
    left["Batter_Left_Batting_Wait"] = "b21_wait";
    left["Batter_Left_BattingZone5_Hit"] = "b21_hit_long";
    right["Batter_Right_Batting_Wait"] = "b21_wait";
    right["Batter_Right_BattingZone5_Hit"] = "b21_hit_long";
    for (const Case& c : {Case{true, left}, Case{false, right}}) {
        SCOPED_TRACE(c.leftHand);
        PlayerAnimation anim("B21");
        Bind(anim, P::ePP_BATTER, c.leftHand);
        // Attaching has already applied the name given to the constructor, so no refresh is left
        // pending.
        EXPECT_FALSE(anim.isRefresh());
        EXPECT_EQ(Playing(BatterClips), c.playing);
        actor.actorAnim->Setting(nullptr);
    }
}

TEST_F(PlayerAnimationTest, OneStanceOfAPitchingFormServesBoth) {
    struct Case {
        const char* name;
        std::vector<std::string> clips;
        std::vector<std::string> playing;  // in the order of the pitcher clips, Directing_Motion left out
    };
    // In the names, _1 belongs to the set position and _2 to the wind-up. A form with only one of
    // them lends its wait and throw to the other stance: p_throw_1 alone fills both throw slots.
    // In the wind-up case the spelled-out x_WindUpPosition_Wait is taken rather than p_wait_2. The
    // last form has a wait but no throw, and there the wait stays in its own stance. A missing
    // throw end leaves the shared clip.
    const Case cases[] = {
        {"both", {"p_wait_1", "p_throw_1", "p_wait_2", "p_throw_2", "p_throw_end"},
         {"p_throw_1", "p_throw_2", "p_wait_1", "p_wait_2", "p_throw_end"}},
        {"set position only", {"p_wait_1", "p_throw_1", "p_ThrowEnd"},
         {"p_throw_1", "p_throw_1", "p_wait_1", "p_wait_1", "p_ThrowEnd"}},
        {"wind-up only", {"x_WindUpPosition_Wait", "p_wait_2", "p_throw_2"},
         {"p_throw_2", "p_throw_2", "x_WindUpPosition_Wait", "x_WindUpPosition_Wait",
          "Pitcher_Right_Overhand_ThrowEnd"}},
        {"neither", {"p_SetPosition_Wait"},
         {"Pitcher_Right_Overhand_SetPosition_Throw", "Pitcher_Right_Overhand_WindUpPosition_Throw",
          "p_SetPosition_Wait", "Pitcher_Right_Overhand_WindUpPosition_Wait", "Pitcher_Right_Overhand_ThrowEnd"}},
    };
    // Directing_Motion is cut off, leaving five targets; each case must list exactly five clips,
    // since the loop below pairs them by index.
    const std::vector<std::string> targets(PitcherClips.begin(), PitcherClips.end() - 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cache(std::string("P_") + c.name, c.clips);
        PlayerAnimation anim(std::string("P_") + c.name);
        Bind(anim, P::ePP_P, false);
        std::map<std::string, std::string> expected;
        for (size_t i = 0; i < targets.size(); ++i) expected[targets[i]] = c.playing[i];
        EXPECT_EQ(Playing(targets), expected);
        actor.actorAnim->Setting(nullptr);
    }
}

TEST_F(PlayerAnimationTest, APitcherWithoutAFormGetsTheDefaultOfHisHand) {
    // The form has a single set position throw, yet the wind-up slot is checked, so this covers
    // both the choice of the default form and the sharing between stances.
    Cache("P11000004", {"side_throw_1"});
    PlayerAnimation anim("");
    Bind(anim, P::ePP_P, true, PlayerPitcherHand::L_Side);
    EXPECT_EQ(anim.replaceMotion(), "P11000004");
    EXPECT_EQ(Playing({"Pitcher_Right_Overhand_WindUpPosition_Throw"})["Pitcher_Right_Overhand_WindUpPosition_Throw"],
              "side_throw_1");

    // The last entry is a value beyond the six hands; it yields an empty name rather than one of
    // the defaults.
    const std::vector<std::pair<PlayerPitcherHand, std::string>> defaults = {
        {PlayerPitcherHand::R_Over, "P_R"},     {PlayerPitcherHand::R_Side, "P11000001"},
        {PlayerPitcherHand::R_Under, "P11000002"}, {PlayerPitcherHand::L_Over, "P_L"},
        {PlayerPitcherHand::L_Side, "P11000004"},  {PlayerPitcherHand::L_Under, "P11000005"},
        {static_cast<PlayerPitcherHand>(6), ""}};
    for (const auto& [hand, name] : defaults) EXPECT_EQ(PlayerAnimation::DefaultPitcherMotion(hand), name);
}

TEST_F(PlayerAnimationTest, AMissingFormIsLoggedAndOthersKeepTheSharedClips) {
    {
        // A batter has no default form: an empty name counts as success and leaves each shared
        // clip in place.
        PlayerAnimation anim("");
        Bind(anim, P::ePP_BATTER, false);
        EXPECT_TRUE(anim.ReplaceAnimation());
        EXPECT_EQ(Playing(BatterClips), Same(BatterClips));
        actor.actorAnim->Setting(nullptr);
    }
    PlayerAnimation anim("");
    // The steps of Bind are written out so that the log capture opens right before Setting, the
    // call that looks up the form. No form is cached for this hand, so the default name is logged
    // as an error and the shared clips go on playing.
    actor.SetPlayerDefault(model, PlayerPitcherHand::R_Under, false, false, 1, 2, 3);
    actor.SetPlayerPosition(P::ePP_P);
    Engine::LogCapture log;
    actor.actorAnim->Setting(&anim);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[PLAYER] find failed Special Motion : P11000002"));
    EXPECT_EQ(Playing({"Pitcher_Right_Overhand_ThrowEnd"})["Pitcher_Right_Overhand_ThrowEnd"],
              "Pitcher_Right_Overhand_ThrowEnd");
}

TEST_F(PlayerAnimationTest, OnlyANewNonEmptyNameAsksForARefresh) {
    Cache("B21", {"b21_wait"});
    PlayerAnimation anim("B21");
    Bind(anim, P::ePP_BATTER, false);
    ASSERT_FALSE(anim.isRefresh());
    struct Case {
        const char* name;
        bool refresh;
    };
    // The current name and an empty one are ignored. B22 is not in the cache, which shows that
    // setting a name only marks the refresh and does not look the form up. It comes last because
    // the other two expect the flag to be still off.
    for (const Case& c : {Case{"B21", false}, Case{"", false}, Case{"B22", true}}) {
        SCOPED_TRACE(c.name);
        anim.SetReplaceMotion(c.name);
        EXPECT_EQ(anim.isRefresh(), c.refresh);
    }
    EXPECT_EQ(anim.inputMotion(), "B22");
}

TEST_F(PlayerAnimationTest, TheDirectingClipTakesTheDirectingSlot) {
    PlayerAnimation anim("");
    Bind(anim, P::ePP_CF, false);
    {
        Engine::LogCapture log;
        EXPECT_FALSE(anim.ReplaceDirectingAnimation("Win"));
        // Comparing the whole list also proves that the failure is logged exactly once.
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"[Directing] Animator not found"});
    }
    // Both Dir_Win clips contain "Win"; the first in clip order is taken, and Dir_Lose before it
    // is passed over.
    Cache("directing", {"Dir_Lose", "Dir_Win_01", "Dir_Win_02"});
    EXPECT_TRUE(anim.ReplaceDirectingAnimation("Win"));
    EXPECT_EQ(Playing({"Directing_Motion"})["Directing_Motion"], "Dir_Win_01");

    // Without an actor there is nothing to replace clips on, so both calls return false.
    PlayerAnimation unbound("");
    EXPECT_FALSE(unbound.ReplaceDirectingAnimation("Win"));
    EXPECT_FALSE(unbound.ReplaceDefaultAnimation());
    EXPECT_TRUE(anim.ReplaceDefaultAnimation());  // the table names no animator: nothing changes
}

}  // namespace

namespace {

TEST_F(PlayerAnimationTest, TheSampleFormsDriveTheSharedClips) {
    const auto previous = Engine::Resources::root();
    // The root is switched to the sample data only while the assets load and put back before the
    // checks. The assets stay usable because the cache holds them.
    Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
    for (const char* name : {"P11000004", "B00000001"}) {
        auto asset = Engine::Resources::Load<Engine::ControllerAsset>(std::string("Player/Animator/PlayerSpecial/Common/") + name);
        ASSERT_NE(asset, nullptr) << name;
        // The form is cached under its bare name, not its path, since that is the name the lookup
        // uses.
        Resource::AnimationTable().Add(name, asset, true);
    }
    auto directing = Engine::Resources::Load<Engine::ControllerAsset>("Player/Animator/Directing/Animator_DIRECTING");
    ASSERT_NE(directing, nullptr);
    Resource::AnimationTable().Add("directing", directing, true);
    Engine::Resources::SetRoot(previous);

    // The empty name resolves through the left side-arm hand to P11000004, so the form read from
    // disk is used without being named.
    PlayerAnimation pitcher("");
    Bind(pitcher, P::ePP_P, true, PlayerPitcherHand::L_Side);
    EXPECT_EQ(Playing({"Pitcher_Right_Overhand_WindUpPosition_Throw"})["Pitcher_Right_Overhand_WindUpPosition_Throw"],
              "P11000004_throw_1");
    EXPECT_TRUE(pitcher.ReplaceDirectingAnimation("Win"));
    EXPECT_EQ(Playing({"Directing_Motion"})["Directing_Motion"], "Directing_Win");
    // The same actor serves the batter next, so the pitcher's animation is detached first.
    actor.actorAnim->Setting(nullptr);

    PlayerAnimation batter("B00000001");
    Bind(batter, P::ePP_BATTER, false);
    EXPECT_EQ(Playing({"Batter_Right_Batting_Ready"})["Batter_Right_Batting_Ready"], "B00000001_ready");
}

}  // namespace

}  // namespace PlayerAnimationTestLocal
