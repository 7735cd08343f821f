/*
 * Runs the presentation work of a match frame without a match: camera, stadium environment,
 * shadows and commentary. PresentationFrame builds the scene and plays the part of the match
 * through callbacks for the ball, the pause state and the voice. The benchmark calls Frame once
 * per iteration and NewHalfInning every 150 frames, with the timer paused. Allocations made in
 * those changes are subtracted from the total. The camera and the shadow list are process-wide, so
 * the destructor clears its entries from both.
 */
#include "bench/AllocationCounter.h"
#include "bench/EnvStadium.h"
#include "bench/SampleTables.h"
#include "engine/asset/Material.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Camera.h"
#include "match/camera/CameraDataTBL.h"
#include "match/camera/GameCamera.h"
#include "match/hub/CommentaryMatchView.h"
#include "match/presentation/CommentaryManager.h"
#include "match/presentation/PresentationRandom.h"
#include "match/presentation/stadium/Graphics_ShadowSetter.h"
#include "match/presentation/stadium/ShadowObject.h"
#include "tables/presentation/CommentatorListTBL.h"
#include "tables/presentation/CommentatorTBL.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace G = Vesk::Models::Graphics;

constexpr int Players = 20;

// What one headless match frame asks of the presentation, besides the mechanism: the camera's
// fixed step on a tracing shot, every environment setter's fade, every player shadow's
// refresh and the commentary's update, with a new half-inning before each 3-second fade ends.
struct PresentationFrame {
    PresentationFrame() {
        Bench::LoadSampleTables({{"CameraData", &CameraDataTBL::Inst()},
                                 {"Commentator", &CommentatorTBL::Inst()},
                                 {"CommentatorList", &CommentatorListTBL::Inst()}});
        Engine::GameObject::Create("BatterCamera")->AddComponent<Engine::Camera>();
        Match::GameCamera::Links links{Match::PresentationRandomRange(), {}, {}};
        links.match.isPaused = [] { return false; };
        // Captures `this` and reads `ball` when called, so it gives null until the ball is created
        // below. Because the callbacks hold this address, the object must stay where it is until
        // the destructor destroys the camera.
        links.match.ballObject = [this] { return ball; };
        Match::GameCamera::Inst().Initialize(std::move(links));
        ball = Engine::GameObject::Create("Ball");
        Match::GameCamera::Inst().ActiveCamera(CameraType::TraceCamera_02, false, ball);

        auto* shadows = Engine::GameObject::Create("Shadows");
        shadowSetter = shadows->AddComponent<Graphics_ShadowSetter>();
        shadowSetter->table.Build(G::EnvKey(0, 0, Bench::Periods, Bench::Times), nullptr);
        for (int i = 0; i < Players; ++i) {
            auto* go = Engine::GameObject::Create("Shadow" + std::to_string(i));
            go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
                {std::make_shared<Engine::Material>("Shadow", "Vesk Shader/Stadium/Shadow")});
            auto shadow = std::make_shared<G::ShadowObject>(go, false);
            // The setter's list is shared by the process. `players` keeps the same pointers so
            // that the destructor can remove exactly these; otherwise they would still be
            // registered in the next run.
            Graphics_ShadowSetter::Register(shadow);
            players.push_back(std::move(shadow));
        }
        // Starting a line sets `voice` to 30 and it counts as playing while above 0. Frame lowers
        // it before the commentary's update, so a line started in frame 10 still plays in frame 39
        // and is over in frame 40, half a second later at 60 frames a second.
        commentary = std::make_unique<Match::CommentaryManager>([this](const std::string&) { voice = 30; },
                                                                [this] { return voice > 0; },
                                                                [this] { return &matchView; });
    }
    ~PresentationFrame() {
        for (const auto& shadow : players) Graphics_ShadowSetter::Remove(shadow);
        Match::GameCamera::Inst().Destroy();
    }

    void NewHalfInning(int step) {
        stadium.setting.Apply(step, 3.0f, true);
        // Splits the step into period and time, the time changing fastest. If Times were 3 and
        // Periods 2, step 5 would give period 5 / 3 % 2 = 1 and time 5 % 3 = 2.
        shadowSetter->Setting(G::EnvKey::MakeKey(0, 0, step / Bench::Times % Bench::Periods, step % Bench::Times), 0.0f, 3.0f);
        commentary->PlayCommentary(CommentarySituation::InningChange);
    }

    // The ball moves before the camera's step, so the camera follows this frame's position and not
    // the last one.
    void Frame(float dt) {
        ball->transform()->SetPosition(ball->transform()->position() + Engine::Vector3(0.1f, 0.05f, 0.4f));
        Match::GameCamera::Inst().FixedUpdate();
        stadium.setting.Update(dt);
        shadowSetter->Changing(dt);
        if (voice > 0) --voice;
        commentary->Update();
    }

    Bench::EnvStadium stadium;
    Engine::GameObject* ball = nullptr;
    Graphics_ShadowSetter* shadowSetter = nullptr;
    std::vector<std::shared_ptr<G::ShadowObject>> players;
    std::unique_ptr<Match::CommentaryManager> commentary;
    int voice = 0;
    // The count and score the commentary conditions read: a match at its start.
    Match::CommentaryMatchView matchView;
};

void BM_PresentationFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEnabled(false);
    PresentationFrame frame;
    int step = 0;
    long frames = 0;
    std::uint64_t untimed = 0;  // the half-inning changes are not part of a frame
    // Opened after the scene is built, so the setup does not count.
    Bench::AllocationScope allocs;
    for (auto _ : state) {
        // True for frames 0, 150, 300 and so on. 150 frames of 1/60 s are 2.5 s, so the 3-second
        // fades are still running in each timed frame.
        if (frames++ % 150 == 0) {
            state.PauseTiming();
            // The running total is read before and after the change, and the difference collected
            // in `untimed`. Pausing the timer does not stop the allocation count.
            const std::uint64_t before = Bench::AllocationCount();
            step = (step + 1) % frame.stadium.setting.stepCount();
            frame.NewHalfInning(step);
            untimed += Bench::AllocationCount() - before;
            state.ResumeTiming();
        }
        frame.Frame(1.0f / 60.0f);
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocs.Made() - untimed) / static_cast<double>(state.iterations()));
    // Read while `frame` is alive, as its destructor takes the shadows off the list.
    state.counters["shadows"] = static_cast<double>(Graphics_ShadowSetter::objList().size());
    Engine::Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_PresentationFrame);

}  // namespace
