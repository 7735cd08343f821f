/*
 * Plays lists of tween entries through a UnitTweener and checks the values on their targets and
 * the completion reports. Entry builds a record and MakeTweener an inactive tweener; a test fills
 * mList, activates the object, starts a play and lets time pass with Frames. SetBeginState and Set
 * write values at once, whereas a play needs frames and then reports its direction once for each
 * entry that ends. Delay, looping, stopping, enabling and copying are checked as changes to this
 * course.
 */
#include "ui/anim/UnitTweener.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/ColorRegister.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UnitTweenerTestLocal {

using namespace Engine;
using Unit::LoopType;
using Unit::TweenData;
using Unit::TweenType;
using Unit::UnitTweener;

namespace {

// Eight frames a second, so tween times land exactly on frames.
class UnitTweenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        Application::Reset();
        Application::SetTargetFrameRate(8);
        // The colour table is reached through static calls and outlives a test, so it is built
        // here and destroyed in TearDown. A theme colour set in one test then cannot show up in
        // the next.
        ColorRegister::Initialize();
    }
    void TearDown() override {
        ColorRegister::Destroy();
        Application::Reset();
        Debug::SetConsoleEnabled(true);
    }

    static RectTransform* Ui(const std::string& name) {
        return GameObject::Create(name)->AddComponent<RectTransform>();
    }

    // A tweener on an inactive object, so it is enabled only when the test says.
    UnitTweener* MakeTweener(bool playOnStart = false) {
        GameObject* go = GameObject::Create("Tweener");
        go->SetActive(false);
        go->AddComponent<RectTransform>();
        auto* tweener = go->AddComponent<UnitTweener>();
        tweener->mPlayOnStart = playOnStart;
        tweener->onTweenComplete() += [this](bool forward) { completions.push_back(forward); };
        return tweener;
    }

    // The two vectors serve scale, position, rotation and size. Colour and alpha entries take
    // their ends from fromColor and toColor, which a test sets afterwards in mList. The default
    // duration of 0.25 s is two frames.
    static TweenData Entry(RectTransform* target, TweenType type, Vector3 from, Vector3 to, float duration = 0.25f) {
        TweenData d;
        d.target = target;
        d.tweenType = type;
        d.vecFrom = from;
        d.vecTo = to;
        d.duration = duration;
        return d;
    }

    static void Frames(int n) { Application::RunFrames(n); }

    // One element for each completed entry, in order of completion: true for a forward play, false
    // for a reverse one.
    std::vector<bool> completions;
};

}  // namespace

TEST_F(UnitTweenerTest, SnapsEveryKindToItsStartAndEnd) {
    RectTransform* scaled = Ui("Scaled");
    RectTransform* moved = Ui("Moved");
    RectTransform* turned = Ui("Turned");
    RectTransform* tinted = Ui("Tinted");
    auto* image = tinted->gameObject()->AddComponent<Image>();
    RectTransform* sized = Ui("Sized");
    RectTransform* faded = Ui("Faded");
    auto* group = faded->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* bare = Ui("Bare");  // colour and alpha entries without graphic or group
    // A scale that none of the entries contains, so any write to this transform by the colour or
    // alpha entry would show.
    bare->SetLocalScale({7.0f, 7.0f, 7.0f});

    UnitTweener* tweener = MakeTweener();
    tweener->mList = {
        Entry(scaled, TweenType::Scale, {0.5f, 0.5f, 1.0f}, {1.0f, 2.0f, 1.0f}),
        Entry(moved, TweenType::Position, {-10.0f, 5.0f, 0.0f}, {30.0f, 40.0f, 0.0f}),
        Entry(turned, TweenType::Rotation, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 90.0f}),
        Entry(tinted, TweenType::Color, {}, {}),
        Entry(sized, TweenType::Size, {50.0f, 60.0f, 0.0f}, {200.0f, 80.0f, 0.0f}),
        Entry(faded, TweenType::Canvas_A, {}, {}),
        Entry(bare, TweenType::Color, {}, {}),
        Entry(bare, TweenType::Canvas_A, {}, {}),
        Entry(nullptr, TweenType::Scale, {}, {}),
    };
    // The numbers 3 and 5 are places in the list above, the tinted and the faded entry, and must
    // follow any change to its order. The integer alpha of a record runs from 0 to 255, so 255
    // becomes a group alpha of 1, while the colour's own alpha runs from 0 to 1.
    tweener->mList[3].fromColor.color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    tweener->mList[3].toColor.color = Color(0.0f, 0.0f, 1.0f, 0.5f);
    tweener->mList[5].fromColor.alpha = 0;
    tweener->mList[5].toColor.alpha = 255;

    // The tweener's object is still inactive and no frame has run, so the values are written
    // directly. The entry without a target is passed over.
    tweener->SetBeginState();
    EXPECT_EQ(scaled->localScale(), Vector3(0.5f, 0.5f, 1.0f));
    EXPECT_EQ(moved->anchoredPosition(), Vector2(-10.0f, 5.0f));
    // Rotations are compared by the angle between them, which tolerates the rounding of the
    // conversion from Euler angles.
    EXPECT_NEAR(Quaternion::Angle(turned->rotation(), Quaternion::Euler(0.0f, 0.0f, 10.0f)), 0.0f, 0.01f);
    EXPECT_EQ(image->color(), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(sized->sizeDelta(), Vector2(50.0f, 60.0f));
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(bare->localScale(), Vector3(7.0f, 7.0f, 7.0f));

    // True stands for the end values and false for the start values, the same meaning as in the
    // completion reports.
    tweener->Set(true);
    EXPECT_EQ(scaled->localScale(), Vector3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(moved->anchoredPosition(), Vector2(30.0f, 40.0f));
    EXPECT_NEAR(Quaternion::Angle(turned->rotation(), Quaternion::Euler(0.0f, 0.0f, 90.0f)), 0.0f, 0.01f);
    EXPECT_EQ(image->color(), Color(0.0f, 0.0f, 1.0f, 0.5f));
    EXPECT_EQ(sized->sizeDelta(), Vector2(200.0f, 80.0f));
    EXPECT_EQ(group->alpha(), 1.0f);

    tweener->Set(false);
    EXPECT_EQ(scaled->localScale(), Vector3(0.5f, 0.5f, 1.0f));
    EXPECT_EQ(moved->anchoredPosition(), Vector2(-10.0f, 5.0f));
    EXPECT_EQ(image->color(), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(group->alpha(), 0.0f);
    // Four frames are 0.5 s, twice the length of the entries. A play started by mistake would have
    // completed and been reported by now.
    Frames(4);
    EXPECT_TRUE(completions.empty());
}

TEST_F(UnitTweenerTest, RealColourTakesThemeRgbAndTheRecordsAlpha) {
    ColorRegister::SetColor(12, Color(0.2f, 0.4f, 0.6f, 1.0f));
    struct Case {
        const char* what;
        bool useId;
        int id;
        int alpha;
        Color own;
        Color real;
    };
    // With an id, the table gives red, green and blue, and the record's integer gives the alpha:
    // 128 / 255 is about 0.5, although the theme colour has alpha 1. Without an id, the record's
    // own colour counts in full, so its alpha stays 0.4 despite the integer 0.
    const Case cases[] = {
        {"theme colour", true, 12, 128, Color(1, 0, 0, 1), Color(0.2f, 0.4f, 0.6f, 128.0f / 255.0f)},
        {"unknown id reads white", true, 99, 64, Color(1, 0, 0, 1), Color(1.0f, 1.0f, 1.0f, 64.0f / 255.0f)},
        {"own colour, alpha ignored", false, 12, 0, Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.1f, 0.2f, 0.3f, 0.4f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TweenData d;
        d.isUseID = c.useId;
        d.toColor.ID = c.id;
        d.toColor.alpha = c.alpha;
        d.toColor.color = c.own;
        EXPECT_EQ(UnitTweener::GetRealColor(d, true), c.real);
        // This holds with and without an id, so an untouched record reads as opaque white in both
        // modes.
        EXPECT_EQ(UnitTweener::GetRealColor(d, false), Color::white);  // the untouched from record
    }
}

TEST_F(UnitTweenerTest, PlaysReachTheEndsAndReportTheirDirectionOncePerEntry) {
    RectTransform* a = Ui("A");
    RectTransform* b = Ui("B");
    UnitTweener* tweener = MakeTweener();
    // The first entry takes two frames and the second four, so they complete at different times.
    tweener->mList = {Entry(a, TweenType::Scale, {1, 1, 1}, {2, 2, 2}),
                      Entry(b, TweenType::Position, {0, 0, 0}, {100, 0, 0}, 0.5f)};
    tweener->gameObject()->SetActive(true);
    tweener->SetBeginState();
    tweener->PlayForward();
    EXPECT_TRUE(tweener->isPlaying());
    Frames(2);
    EXPECT_EQ(a->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(tweener->isPlaying());  // the first completion clears it
    EXPECT_EQ(completions, (std::vector<bool>{true}));
    // The second entry goes on although isPlaying is already false, so that flag does not tell
    // whether the whole list has ended.
    Frames(2);
    EXPECT_EQ(b->anchoredPosition(), Vector2(100, 0));
    EXPECT_EQ(completions, (std::vector<bool>{true, true}));

    completions.clear();
    // A reverse play takes both targets from their ends back to their starts, and each entry
    // reports false when it gets there.
    tweener->PlayReverse();
    Frames(4);
    EXPECT_EQ(a->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(b->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(completions, (std::vector<bool>{false, false}));
}

TEST_F(UnitTweenerTest, DelayedPlaysByIndexPlayTheLatestIndexAndWaitInGameTime) {
    RectTransform* a = Ui("A");
    RectTransform* b = Ui("B");
    UnitTweener* tweener = MakeTweener();
    // The delay of 0.5 s is four frames, so the second call, made one frame later, falls into the
    // wait of the first.
    tweener->mDelayTime = 0.5f;
    tweener->mList = {Entry(a, TweenType::Scale, {1, 1, 1}, {2, 2, 2}), Entry(b, TweenType::Scale, {1, 1, 1}, {3, 3, 3})};
    tweener->gameObject()->SetActive(true);
    tweener->PlayForward(0);
    Frames(1);
    tweener->PlayForward(1);
    Time::SetTimeScale(0.0f);
    Frames(8);  // a paused game pauses the wait
    EXPECT_EQ(b->localScale(), Vector3(1, 1, 1));
    Time::SetTimeScale(1.0f);
    // The first wait has three frames left and the second four. The tween itself takes two more,
    // so eight frames are enough for both.
    Frames(8);
    // Entry 0 is never played: the index is kept on the tweener and read when a wait ends, and by
    // then the second call has set it to 1.
    EXPECT_EQ(a->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(b->localScale(), Vector3(3, 3, 3));
    // Both waits played entry 1, and each play completed.
    EXPECT_EQ(completions, (std::vector<bool>{true, true}));
    // An index past the end plays nothing.
    completions.clear();
    // Without a delay a play would start at once, so the four frames below would show any effect
    // of the wrong index.
    tweener->mDelayTime = 0.0f;
    tweener->PlayReverse(2);
    Frames(4);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(b->localScale(), Vector3(3, 3, 3));
}

TEST_F(UnitTweenerTest, StopLeavesValuesWhereTheyAreAndReportsNothing) {
    RectTransform* a = Ui("A");
    auto* group = a->gameObject()->AddComponent<CanvasGroup>();
    UnitTweener* tweener = MakeTweener();
    tweener->mList = {Entry(a, TweenType::Position, {0, 0, 0}, {100, 0, 0}, 1.0f), Entry(a, TweenType::Canvas_A, {}, {}, 1.0f)};
    // Only the start alpha is set. The end keeps the record's default, which is opaque, so the
    // group fades in.
    tweener->mList[1].fromColor.alpha = 0;
    tweener->gameObject()->SetActive(true);
    tweener->SetBeginState();
    tweener->PlayForward();
    // Two of the eight frames have passed, so both values are on their way when Stop is called.
    Frames(2);
    tweener->Stop();
    const Vector2 where = a->anchoredPosition();
    const float alpha = group->alpha();
    EXPECT_FALSE(tweener->isPlaying());
    // Two seconds, twice the duration: a tween that was merely paused or left running would have
    // moved or reported by now.
    Frames(16);
    EXPECT_EQ(a->anchoredPosition(), where);
    EXPECT_EQ(group->alpha(), alpha);
    EXPECT_TRUE(completions.empty());

    // A wait already running is not cancelled by Stop.
    tweener->mDelayTime = 0.25f;
    tweener->PlayReverse();
    tweener->Stop();
    // The wait takes two frames and the reverse play eight, which leaves six of the sixteen to
    // spare. The play starts after Stop has returned, reaches the start and reports once for each
    // of the two entries.
    Frames(16);
    EXPECT_EQ(a->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(completions, (std::vector<bool>{false, false}));
}

TEST_F(UnitTweenerTest, EnablingRestartsFromTheBeginState) {
    RectTransform* a = Ui("A");
    UnitTweener* tweener = MakeTweener(true);
    tweener->mList = {Entry(a, TweenType::Position, {0, 0, 0}, {80, 0, 0}, 0.5f)};
    // A place away from both ends, so the zero read right after activation can only come from
    // enabling.
    a->SetAnchoredPosition({500, 500});
    tweener->gameObject()->SetActive(true);
    EXPECT_EQ(a->anchoredPosition(), Vector2(0, 0));
    EXPECT_TRUE(tweener->isPlaying());
    Frames(2);
    // Half of the four frames have passed. The test needs only a place strictly between the ends,
    // to tell a stopped tween from a rewound or finished one.
    const float halfway = a->anchoredPosition().x;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 80.0f);
    tweener->gameObject()->SetActive(false);
    Frames(8);
    EXPECT_EQ(a->anchoredPosition().x, halfway);  // the disable stopped it
    tweener->gameObject()->SetActive(true);
    // Enabling again starts over from the begin state instead of going on from the place where the
    // tween was stopped.
    EXPECT_EQ(a->anchoredPosition(), Vector2(0, 0));
    Frames(4);
    EXPECT_EQ(a->anchoredPosition(), Vector2(80, 0));
    // Only the second play is reported; the one cut off by the disable leaves no completion.
    EXPECT_EQ(completions, (std::vector<bool>{true}));
}

TEST_F(UnitTweenerTest, LoopingPlaysGoBackAndForthUntilStopped) {
    RectTransform* a = Ui("A");
    UnitTweener* tweener = MakeTweener();
    tweener->mLoopType = LoopType::Loop;
    tweener->mList = {Entry(a, TweenType::Scale, {1, 1, 1}, {2, 2, 2}, 0.25f)};
    tweener->gameObject()->SetActive(true);
    tweener->SetBeginState();
    tweener->PlayForward();
    // Each direction takes two frames, so the scale is at its end after two and back at its start
    // after four.
    Frames(2);
    EXPECT_EQ(a->localScale(), Vector3(2, 2, 2));
    Frames(2);
    EXPECT_EQ(a->localScale(), Vector3(1, 1, 1));
    // A turn does not clear the playing flag and reports no completion, so a looping play ends
    // only when something stops it.
    EXPECT_TRUE(tweener->isPlaying());
    tweener->Stop();
    // If the loop were still running, this frame would take the scale away from its start.
    Frames(1);
    EXPECT_EQ(a->localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(completions.empty());
}

TEST_F(UnitTweenerTest, ObjectFormsFindTheTweenerOrDoNothing) {
    RectTransform* a = Ui("A");
    UnitTweener* tweener = MakeTweener();
    tweener->mList = {Entry(a, TweenType::Scale, {1, 1, 1}, {2, 2, 2})};
    tweener->gameObject()->SetActive(true);
    UnitTweener::PlayForward(nullptr);
    UnitTweener::PlayForward(a->gameObject());  // no tweener there
    UnitTweener::Stop(static_cast<GameObject*>(nullptr));
    // Two frames are a whole play, so a scale that is still 1 shows that none of the three calls
    // started anything.
    Frames(2);
    EXPECT_EQ(a->localScale(), Vector3(1, 1, 1));
    UnitTweener::PlayForward(tweener->gameObject());
    Frames(2);
    EXPECT_EQ(a->localScale(), Vector3(2, 2, 2));
    // False asks for a reverse play. It is stopped after one of its two frames, so it never
    // reports and the only completion is that of the forward play.
    UnitTweener::Play(tweener->gameObject(), false);
    Frames(1);
    UnitTweener::Stop(tweener->gameObject());
    Frames(4);
    EXPECT_FALSE(tweener->isPlaying());
    EXPECT_EQ(completions, (std::vector<bool>{true}));
}

TEST_F(UnitTweenerTest, ACopyKeepsTheEntriesButNotTheListeners) {
    RectTransform* a = Ui("A");
    UnitTweener* tweener = MakeTweener();
    tweener->mDelayTime = 0.25f;
    tweener->mList = {Entry(a, TweenType::Scale, {1, 1, 1}, {2, 2, 2})};
    GameObject* copy = Object::Instantiate(tweener->gameObject());
    auto* twin = copy->GetComponent<UnitTweener>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->tweenList().size(), 1u);
    EXPECT_EQ(twin->delayTime(), 0.25f);
    // The listener added by MakeTweener stays with the first tweener, so whoever needs reports
    // from a copy has to subscribe to it separately.
    EXPECT_EQ(twin->onTweenComplete().Count(), 0);
    EXPECT_EQ(tweener->onTweenComplete().Count(), 1);
}

}  // namespace UnitTweenerTestLocal
