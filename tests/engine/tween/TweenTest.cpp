/*
 * Checks tweens against exact frame steps: easing, delay, loops, time scale, killing, targets,
 * sequences and callbacks. The fixture fixes the rate at eight frames a second, so each frame
 * advances unscaled time by 0.125 s and a 0.25 s tween takes two frames. Tweens do nothing when
 * created; they write their values during Application::RunFrame, through setters that mostly
 * capture test locals by reference. A tween that could outlive such a local therefore has to be
 * killed first. Run collects the value after each frame, and ExpectNear compares that list with
 * the expected one.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace TweenTestLocal {

using namespace Engine;

namespace {

// Eight frames a second: every frame time is exact in binary, so loop edges land exactly.
class TweenTest : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Application::SetTargetFrameRate(8);
    }

    static void Frame() { Application::RunFrame(); }
    static void Frames(int n) { Application::RunFrames(n); }

    // Runs frames and writes down the value after each.
    static std::vector<float> Run(int frames, const float& value) {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            Frame();
            seen.push_back(value);
        }
        return seen;
    }

    static RectTransform* Ui(const std::string& name) {
        return GameObject::Create(name)->AddComponent<RectTransform>();
    }
};

// A size mismatch returns from this helper before the loop can index past the shorter list. It
// does not end the calling test, which goes on to its next check.
void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "at " << i;
    }
}

}  // namespace

TEST(EaseCurve, EndsAtZeroAndOneAndShapesBetween) {
    // The loop relies on Unset being the first and InOutBounce the last enumerator of a run
    // without gaps, so a new ease belongs between them to be covered.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseCurve::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(EaseCurve::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-3f);
    }
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // Unset is expected to match OutQuad: 1 - 0.5 * 0.5 = 0.75. The Back curves leave the 0 to 1
    // range on purpose and mirror each other, as InBack at 0.5 is 1 - 1.0876975 = -0.0876975.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},     {Ease::Unset, 0.5f, 0.75f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},    {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseCurve::Evaluate(c.ease, c.t), c.value, 1e-5f);
    }
}

TEST_F(TweenTest, ValueRunsOnTheClockAndCompletesOnce) {
    // Starts outside the tween's range of 0 to 1, so an early write, even of the starting 0, would
    // show.
    float value = -1.0f;
    int completes = 0;
    Tween t = Tweening::ValueTo(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .OnComplete([&] { ++completes; });
    EXPECT_EQ(value, -1.0f);  // nothing happens before the next frame
    // Half a second is four frames, a quarter each. The two extra frames show that the value holds
    // at the end and that completion is not reported again.
    ExpectNear(Run(6, value), {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(Tweening::TotalActive(), 0);
}

TEST_F(TweenTest, DelayWaitsThenStartsFromTheValueOfThatMoment) {
    float value = 0.0f;
    std::vector<std::string> events;
    Tweening::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.25f)
        .SetEase(Ease::Linear)
        .SetDelay(0.25f)
        .OnStart([&] { events.push_back("start at " + std::to_string(static_cast<int>(value))); })
        .OnComplete([&] { events.push_back("complete"); });
    Frame();
    value = 2.0f;  // changed during the delay: the tween starts from here
    // The delay ends on the second frame, where the getter is read and gives 2. The remaining 8
    // units take two frames, hence 6 and 10; a start read at creation would have been 0 and given
    // 5 in the middle.
    ExpectNear(Run(3, value), {2.0f, 6.0f, 10.0f});
    EXPECT_EQ(events, (std::vector<std::string>{"start at 2", "complete"}));
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tweening::ValueTo(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    // SetUpdate(true) moves the tween to unscaled time, the one difference between the two tweens
    // here.
    Tweening::ValueTo(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.5f);
    Frames(4);
    // Four frames are 0.5 s of real time, but 0.25 s at half scale.
    EXPECT_NEAR(scaled, 0.25f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    Time::SetTimeScale(0.0f);
    Frames(4);
    EXPECT_NEAR(scaled, 0.25f, 1e-5f);  // frozen, and no NaN
    EXPECT_NEAR(unscaled, 1.0f, 1e-5f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* what;
        int loops;
        TweenLoopType type;
        std::vector<float> values;
        int steps;
        int completes;
    };
    // Each loop takes two frames. On an inner loop edge Restart already shows the start of the
    // next loop, 0 and not 1, and only the last loop rests on its end value. Yoyo turns round at
    // the edge, so an even number of loops finishes at the starting value. Seven frames of the
    // endless case pass three edges, giving three steps and no completion.
    const Case cases[] = {
        {"restart", 2, TweenLoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, 2, 1},
        {"yoyo", 3, TweenLoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, 3, 1},
        {"yoyo ending at the start", 2, TweenLoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, 2, 1},
        {"endless yoyo", -1, TweenLoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float value = -1.0f;
        int steps = 0;
        int completes = 0;
        Tween t = Tweening::ValueTo(0.0f, 1.0f, 0.25f, [&](float v) { value = v; })
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
        ExpectNear(Run(static_cast<int>(c.values.size()), value), c.values);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completes, c.completes);
        // The endless tween is still active here, and its lambdas refer to locals of this
        // iteration. Without the kill it would write to them during the next case's frames.
        t.Kill();
    }
}

TEST_F(TweenTest, ZeroOrNegativeDurationFinishesOnTheFirstFrame) {
    // With no length to divide by, progress must not be computed as elapsed over duration, which
    // could give NaN at zero. Both durations go straight to the end value and complete once.
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        float value = 0.0f;
        int completes = 0;
        Tweening::ValueTo(3.0f, 7.0f, duration, [&](float v) { value = v; }).OnComplete([&] { ++completes; });
        Frame();
        EXPECT_EQ(value, 7.0f);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(std::isnan(value));
    }
}

TEST_F(TweenTest, KillByTargetStopsWithoutCompletingUnlessAsked) {
    RectTransform* a = Ui("A");
    RectTransform* b = Ui("B");
    int completes = 0;
    Tweening::ScaleTo(*a, 2.0f, 1.0f).OnComplete([&] { ++completes; });
    Tweening::AnchorPosTo(*a, {100.0f, 0.0f}, 1.0f).OnComplete([&] { ++completes; });
    Tweening::ScaleTo(*b, 3.0f, 1.0f).OnComplete([&] { ++completes; });
    Frames(2);
    const Vector3 midScale = a->localScale();
    EXPECT_TRUE(Tweening::IsTweening(a));
    // The result is the number of tweens killed: the scale and the position tween on a, while b's
    // stays active.
    EXPECT_EQ(Tweening::Kill(a), 2);
    EXPECT_FALSE(Tweening::IsTweening(a));
    EXPECT_TRUE(Tweening::IsTweening(b));
    // Ten more frames are enough for b's tween, which needs eight in total, and would have shown
    // any further movement of a.
    Frames(10);
    EXPECT_EQ(a->localScale(), midScale);  // left where it was
    EXPECT_EQ(completes, 1);               // only b's tween ran to its end
    Tweening::ScaleTo(*a, 5.0f, 1.0f).OnComplete([&] { ++completes; });
    // Complete jumps to the end value and calls OnComplete at once, which is why no frame is run
    // before the checks.
    EXPECT_EQ(Tweening::Complete(a), 1);
    EXPECT_EQ(a->localScale(), Vector3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    RectTransform* a = Ui("A");
    int calls = 0;
    // Both callbacks raise the same counter, so a late update or a completion after the target is
    // gone would be noticed alike.
    Tweening::ScaleTo(*a, 2.0f, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    Frame();
    EXPECT_EQ(calls, 1);
    Object::DestroyImmediate(a->gameObject());
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tweening::TotalActive(), 0);
}

TEST_F(TweenTest, ScaleOutBackOvershootsThenSettles) {
    RectTransform* a = Ui("A");
    Tweening::ScaleTo(*a, Vector3(2.0f, 2.0f, 1.0f), 0.25f).SetEase(Ease::OutBack);
    Frame();
    // The first of two frames is at half time, where OutBack gives 1.0876975. Going from 1 to 2, x
    // reaches 2.0876975, past its target, while z has no distance to cover and stays at 1.
    EXPECT_NEAR(a->localScale().x, 1.0f + 1.0876975f, 1e-4f);
    EXPECT_NEAR(a->localScale().z, 1.0f, 1e-5f);
    Frame();
    EXPECT_EQ(a->localScale(), Vector3(2.0f, 2.0f, 1.0f));
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessAskedNotTo) {
    RectTransform* a = Ui("A");
    // From 350 to 10 degrees the short way is 20 degrees through 0, so the middle frame faces 0.
    // Interpolating the plain numbers would face 180 there.
    a->SetRotation(Quaternion::Euler(0.0f, 0.0f, 350.0f));
    Tweening::RotateTo(*a, {0.0f, 0.0f, 10.0f}, 0.25f).SetEase(Ease::Linear);
    Frame();
    EXPECT_NEAR(Quaternion::Angle(a->rotation(), Quaternion::identity), 0.0f, 0.05f);
    Frame();
    EXPECT_NEAR(Quaternion::Angle(a->rotation(), Quaternion::Euler(0.0f, 0.0f, 10.0f)), 0.0f, 0.05f);

    RectTransform* b = Ui("B");
    b->SetLocalRotation(Quaternion::identity);
    // The start and the 360 degree target are the same orientation, so the short way would not
    // move at all. FastBeyond360 keeps the full turn, which puts the middle frame at 180.
    Tweening::LocalRotateTo(*b, {0.0f, 0.0f, 360.0f}, 0.25f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frame();
    EXPECT_NEAR(Quaternion::Angle(b->localRotation(), Quaternion::Euler(0.0f, 0.0f, 180.0f)), 0.0f, 0.05f);
}

TEST_F(TweenTest, SnappedAnchoredPositionsAreWholeUnits) {
    RectTransform* a = Ui("A");
    a->SetAnchoredPosition({0.0f, 0.0f});
    // The last argument turns snapping on. Without it the positions between would be fractions: an
    // even pace would give x = 1.25 after the first of the eight frames.
    Tweening::AnchorPosTo(*a, {10.0f, -7.0f}, 1.0f, true);
    std::vector<Vector2> seen;
    for (int i = 0; i < 8; ++i) {
        Frame();
        seen.push_back(a->anchoredPosition());
    }
    for (const Vector2 p : seen) {
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    // Rounding must not keep the tween from landing exactly on its target.
    EXPECT_EQ(seen.back(), Vector2(10.0f, -7.0f));
}

TEST_F(TweenTest, ColourAndAlphaTweensReachTheirGraphicsAndGroups) {
    RectTransform* a = Ui("A");
    auto* image = a->gameObject()->AddComponent<Image>();
    auto* group = a->gameObject()->AddComponent<CanvasGroup>();
    image->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    Tweening::ColorTo(*image, Color(0.0f, 0.5f, 1.0f, 0.5f), 0.25f).SetEase(Ease::Linear);
    Tweening::FadeTo(*group, 0.0f, 0.25f).SetEase(Ease::Linear);
    Frame();
    // Each channel moves separately: halfway, red goes from 1 to 0.5, green from 1 to 0.75, blue
    // stays at 1, and alpha goes from 1 to 0.75.
    EXPECT_EQ(image->color(), Color(0.5f, 0.75f, 1.0f, 0.75f));
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f);
    Frame();
    EXPECT_EQ(image->color(), Color(0.0f, 0.5f, 1.0f, 0.5f));
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-5f);
    // Fading an image changes its alpha alone, so the colour reached by the tween before it has to
    // survive.
    Tweening::FadeTo(*image, 1.0f, 0.25f);
    Frames(2);
    EXPECT_EQ(image->color(), Color(0.0f, 0.5f, 1.0f, 1.0f));
}

TEST_F(TweenTest, SequenceChainsTweensAndCallbacksOnOneTimeLine) {
    float value = 0.0f;
    float other = 0.0f;
    std::vector<std::string> events;
    // Makes a tween that reads its start through the getter. That lets the second step begin at 2,
    // where the first one stopped, although both are created while the value is still 0.
    auto step = [&](float to) {
        return Tweening::To<float>([&] { return value; }, [&](float v) { value = v; }, to, 0.25f).SetEase(Ease::Linear);
    };
    Sequence s = Tweening::MakeSequence();
    // Join starts its tween together with the first step, and the longer of the two sets where the
    // next item goes. The callback therefore falls at 0.5 s, not 0.25 s, and the value waits at 2
    // during frames 3 and 4. The second step takes frames 5 and 6, and the interval delays "done"
    // to frame 7.
    s.Append(step(2.0f))
        .Join(Tweening::ValueTo(0.0f, 4.0f, 0.5f, [&](float v) { other = v; }).SetEase(Ease::Linear))
        .AppendCallback([&] { events.push_back("between at " + std::to_string(static_cast<int>(other))); })
        .Append(step(4.0f))
        .AppendInterval(0.125f)
        .OnComplete([&] { events.push_back("done"); });
    std::vector<float> values;
    std::vector<float> others;
    for (int i = 0; i < 7; ++i) {
        Frame();
        values.push_back(value);
        others.push_back(other);
    }
    // The second step starts from where the first ended, once the joined tween is over.
    ExpectNear(values, {1.0f, 2.0f, 2.0f, 2.0f, 3.0f, 4.0f, 4.0f});
    ExpectNear(others, {1.0f, 2.0f, 3.0f, 4.0f, 4.0f, 4.0f, 4.0f});
    EXPECT_EQ(events, (std::vector<std::string>{"between at 4", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRewindItsTweensAndRefireItsCallbacks) {
    float value = 0.0f;
    int marks = 0;
    Sequence s = Tweening::MakeSequence();
    s.Append(Tweening::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f).SetEase(Ease::Linear))
        .Append(Tweening::To<float>([&] { return value; }, [&](float v) { value = v; }, 3.0f, 0.25f)
                    .SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { ++marks; });
    s.SetLoops(2, TweenLoopType::Restart);
    // One pass lasts four frames. Its end at frame 4 already shows the rewound 0 and not 3, and
    // the second pass runs from 0 to 1 and from 1 to 3 again.
    ExpectNear(Run(8, value), {0.5f, 1.0f, 2.0f, 0.0f, 0.5f, 1.0f, 2.0f, 3.0f});
    EXPECT_EQ(marks, 2);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    float a = 0.0f;
    float b = 0.0f;
    // Declared outside the callback so that the handle made there can still be checked and killed
    // later.
    Tween second;
    Tweening::ValueTo(0.0f, 1.0f, 0.125f, [&](float v) { a = v; }).OnComplete([&] {
        second = Tweening::ValueTo(0.0f, 1.0f, 1.0f, [&](float v) { b = v; }).SetEase(Ease::Linear);
    });
    Frame();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);  // started during the pass: runs from the next frame
    Frame();
    EXPECT_NEAR(b, 0.125f, 1e-5f);
    // The killer's setter runs on each of the three frames, so Kill is also called on a tween that
    // is already dead, which has to be harmless.
    Tween killer = Tweening::ValueTo(0.0f, 1.0f, 1.0f, [&](float) { second.Kill(); });
    Frames(3);
    EXPECT_FALSE(second.IsActive());
    EXPECT_NEAR(b, 0.25f, 1e-5f);  // its last step came before the killer's first
    // The killer lasts eight frames and has run three, and its setter refers to the local handle,
    // so it is stopped before that goes away.
    killer.Kill();
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
    LogCapture log;
    float fine = 0.0f;
    // Throws from the setter on its first frame. The other tween is created after it, so reaching
    // 1 shows that the exception did not cut the pass short for those behind.
    Tween bad = Tweening::ValueTo(0.0f, 1.0f, 1.0f, [](float) { throw std::runtime_error("boom"); });
    Tweening::ValueTo(0.0f, 1.0f, 0.25f, [&](float v) { fine = v; });
    Frames(3);
    EXPECT_TRUE(log.Contains(LogType::Error, "boom"));
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(fine, 1.0f);
}

TEST_F(TweenTest, TweensFromBeforeAResetNeverRun) {
    int oldCalls = 0;
    Tweening::ValueTo(0.0f, 1.0f, 1.0f, [&](float) { ++oldCalls; });
    Frame();
    Application::Reset();
    // Set again after the reset, so that the two frames below cover the whole 0.25 s tween.
    Application::SetTargetFrameRate(8);
    EXPECT_EQ(Tweening::TotalActive(), 0);
    float value = 0.0f;
    Tweening::ValueTo(0.0f, 1.0f, 0.25f, [&](float v) { value = v; });
    Frames(2);
    // The single call is from the frame before the reset.
    EXPECT_EQ(oldCalls, 1);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
    float value = 0.0f;
    Tween t = Tweening::ValueTo(0.0f, 1.0f, 0.5f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Frame();
    t.Pause();
    Frames(3);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frame();
    // The tween goes on from 0.25. Had the pause counted, 0.625 s would have passed by now and the
    // 0.5 s tween would already be at 1.
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

}  // namespace TweenTestLocal
