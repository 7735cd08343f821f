/*
 * Plays short made-up clips through the engine's legacy animation component and turns a head
 * controller toward a target. The clip tests build one object from a shared fixture, then move
 * time either by calling Update directly or by running application frames. Fired events end up in
 * a journal, which TakeJournal hands back for comparison in order.
 */
#include "tests/engine/animation/AnimationTestSupport.h"

#include "engine/animation/Animation.h"
#include "engine/animation/HeadLookController.h"
#include "engine/object/Transform.h"

namespace LegacyAnimationTestLocal {

using namespace AnimationTest;
using Engine::Animation;
using Engine::AnimationClip;
using Engine::Vector3;

namespace {

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, float eventTime, int arg) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    Engine::AnimationEvent e;
    e.time = eventTime;
    e.functionName = "Hit";
    e.intParameter = arg;
    clip->AddEvent(e);
    return clip;
}

class Legacy : public AnimatorFixture {
protected:
    // Gives "show" as the clip that Play() without a name starts, and "pulse" as a looping one.
    // Automatic play is switched off so that only the test's own calls move time.
    Animation* Make() {
        Engine::GameObject* go = Engine::GameObject::Create("Banner");
        go->AddComponent<EventProbe>();
        auto* animation = go->AddComponent<Animation>();
        animation->playAutomatically = false;
        animation->SetClip(Clip("show", 1.0f, false, 0.5f, 1));
        animation->AddClip(Clip("pulse", 0.4f, true, 0.1f, 2), "pulse");
        return animation;
    }
};

TEST_F(Legacy, AClipPlaysOnceFiresItsEventsAndStopsAtItsEnd) {
    Animation* animation = Make();
    EXPECT_FALSE(animation->isPlaying());
    ASSERT_TRUE(animation->Play());
    animation->Update(0.6f);
    EXPECT_TRUE(animation->IsPlaying("show"));
    EXPECT_FLOAT_EQ(animation->GetState("show")->normalizedTime(), 0.6f);
    // The total of 1.2 s passes the 1.0 s end, so the state rewinds to 0. The event at 0.5 fired
    // in the first step and must not fire again.
    animation->Update(0.6f);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(animation->GetState("show")->time, 0.0f);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Hit(1)"}));
}

TEST_F(Legacy, PlayingAnotherClipStopsTheFirstAndALoopFiresEveryPlay) {
    Animation* animation = Make();
    animation->Play("show");
    animation->Update(0.2f);
    // "show" is left at 0.2 s, before its event at 0.5, so no Hit(1) may reach the journal.
    animation->Play("pulse");
    EXPECT_FALSE(animation->IsPlaying("show"));
    animation->Update(1.0f);  // the event at 0.1 of each 0.4 s play: 0.1, 0.5, 0.9
    EXPECT_TRUE(animation->IsPlaying("pulse"));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Hit(2)", "Hit(2)", "Hit(2)"}));
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(animation->Play("missing"));
}

TEST_F(Legacy, APlayAutomaticallyClipRunsOnTheFrameClock) {
    Engine::Application::SetTargetFrameRate(10);
    Animation* animation = Make();
    animation->playAutomatically = true;
    // At 10 frames a second, six frames cover about 0.6 s and pass the event; five more pass the
    // clip's end.
    Engine::Application::RunFrames(6);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Hit(1)"}));
    Engine::Application::RunFrames(5);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(Legacy, AHeadLooksTowardItsTargetByItsWeight) {
    struct Case {
        float weight;
        float yaw;
    };
    // A target on +X is a yaw of 90 degrees, so weight 0.5 gives 45, and a weight above 1 counts
    // as 1.
    const Case cases[] = {{0.0f, 0.0f}, {0.5f, 45.0f}, {1.0f, 90.0f}, {2.0f, 90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        Engine::GameObject* go = Engine::GameObject::Create("Fielder");
        auto* look = go->AddComponent<Engine::HeadLookController>();
        look->target = Vector3(10, 0, 0);
        look->weight = c.weight;
        Engine::Application::RunFrame();
        EXPECT_NEAR(look->lookRotation().eulerAngles().y, c.yaw, 1e-3f);
        // Once disabled, the controller keeps its last rotation although the target has jumped to
        // the other side.
        look->SetEnabled(false);
        look->target = Vector3(-10, 0, 0);
        Engine::Application::RunFrame();
        EXPECT_NEAR(look->lookRotation().eulerAngles().y, c.yaw, 1e-3f);
        Engine::Application::Reset();
    }
}

}  // namespace

}  // namespace LegacyAnimationTestLocal
