/*
 * Steps the UV animators and the shadow follower frame by frame at a fixed target frame rate and
 * compares offsets or positions with hand-computed values. Sheet builds a renderer on a shared
 * material, a test adds the animator and sets its fields, and Frames runs the engine and collects
 * the offset after each frame. The fixture remembers the latest sheet's renderer and material, so
 * Offset follows the most recent call to Sheet.
 */
#include "engine/asset/Material.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "match/presentation/stadium/ScrollUVAnimator.h"
#include "match/presentation/stadium/ShadowFollow.h"
#include "match/presentation/stadium/TileUVAnimator.h"
#include "match/presentation/stadium/UVanimator.h"
#include "tests/engine/object/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace UVAnimatorTestLocal {

namespace {

using Offsets = std::vector<std::pair<float, float>>;

// Pointwise hands over a pair of actual and expected offsets; both coordinates must agree within
// 1e-4, which absorbs the rounding of added-up float steps.
MATCHER(OffsetNear, "") {
    const auto& [a, b] = arg;
    return std::abs(a.first - b.first) < 1e-4f && std::abs(a.second - b.second) < 1e-4f;
}

// An empty engine before and after each test, with a quiet console.
class UVFixture : public EngineTest::EngineFixture {
protected:

    // An object whose renderer shares one material with a twin, to show each moves its own copy.
    Engine::GameObject* Sheet(Engine::Vector2 scale) {
        shared = std::make_shared<Engine::Material>("Board", "Vesk Shader/Stadium");
        shared->SetTextureScale("_MainTex", scale);
        auto* go = Engine::GameObject::Create("Board");
        renderer = go->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        return go;
    }
    // Reads the renderer's own material rather than the shared one, whose offset the scroll test
    // expects to stay at 0.
    std::pair<float, float> Offset() const {
        const Engine::Vector2 o = renderer->material()->GetTextureOffset("_MainTex");
        return {o.x, o.y};
    }
    Offsets Frames(int count) {
        Offsets seen;
        for (int i = 0; i < count; ++i) {
            Engine::Application::RunFrame();
            seen.push_back(Offset());
        }
        return seen;
    }

    std::shared_ptr<Engine::Material> shared;
    Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(UVFixture, ScrollFollowsRealTimeAndStopsWhenPaused) {
    Engine::Application::SetTargetFrameRate(10);
    auto* uv = Sheet({1.0f, 1.0f})->AddComponent<UVanimator>();
    // At 10 frames a second a frame lasts 0.1 s, so a speed of 0.1 moves the offset by 0.01 per
    // frame. The expected steps keep that size at time scale 3, yet stop at time scale 0.
    uv->speed = 0.1f;
    Engine::Application::RunFrame();  // starts and makes the first step of 0.01
    Engine::Time::SetTimeScale(3.0f);
    const Offsets fast = Frames(2);
    Engine::Time::SetTimeScale(0.0f);
    const Offsets paused = Frames(2);
    EXPECT_THAT(fast, ::testing::Pointwise(OffsetNear(), Offsets{{0.02f, 0.0f}, {0.03f, 0.0f}}));
    EXPECT_THAT(paused, ::testing::Pointwise(OffsetNear(), Offsets{{0.03f, 0.0f}, {0.03f, 0.0f}}));
    EXPECT_EQ(shared->GetTextureOffset("_MainTex").x, 0.0f);
}

TEST_F(UVFixture, PassingOneJumpsToZeroAndDropsTheOvershoot) {
    Engine::Application::SetTargetFrameRate(10);
    auto* go = Sheet({1.0f, 1.0f});
    // Set before the first frame, so the animator starts from 0.98. One step is 0.5 * 0.1 = 0.05
    // and gives 1.03; the offset becomes 0, not 0.03, and the next frame shows 0.05.
    shared->SetTextureOffset("_MainTex", {0.0f, 0.98f});
    auto* uv = go->AddComponent<UVanimator>();
    uv->speed = 0.5f;
    uv->dir = UVanimator::UV_dir::Vertical;
    std::vector<float> seen;
    for (int i = 0; i < 2; ++i) {
        Engine::Application::RunFrame();
        seen.push_back(uv->offset.y);
    }
    EXPECT_THAT(seen, ::testing::Pointwise(::testing::FloatNear(1e-4f), std::vector<float>{0.0f, 0.05f}));
}

TEST_F(UVFixture, TileSheetWalksColumnsThenRowsOncePerSecond) {
    Engine::Application::SetTargetFrameRate(8);
    auto* tile = Sheet({0.25f, 0.5f})->AddComponent<TileUVAnimator>();
    tile->tile_x = 4;
    tile->tile_y = 2;
    // Eight tiles at 8 fps, with eight frames to the second, advance one tile per frame. Tile i
    // gives x = (i % 4) * 0.25 and y = 1 - (i / 4) * 0.5: tile 1 is (0.25, 1), tile 4 starts the
    // second row at (0, 0.5), and tile 8 wraps to (0, 1).
    tile->fps = 8.0f;
    EXPECT_THAT(Frames(8), ::testing::Pointwise(OffsetNear(), Offsets{{0.25f, 1.0f},
                                                                     {0.5f, 1.0f},
                                                                     {0.75f, 1.0f},
                                                                     {0.0f, 0.5f},
                                                                     {0.25f, 0.5f},
                                                                     {0.5f, 0.5f},
                                                                     {0.75f, 0.5f},
                                                                     {0.0f, 1.0f}}));
}

TEST_F(UVFixture, TileSheetOffScreenHoldsAndResumesAtTheCurrentFrame) {
    Engine::Application::SetTargetFrameRate(8);
    auto* tile = Sheet({0.25f, 0.5f})->AddComponent<TileUVAnimator>();
    tile->tile_x = 4;
    tile->tile_y = 2;
    tile->fps = 8.0f;
    Engine::Application::RunFrame();
    // Time runs on while the sheet is hidden: one visible frame, four hidden and one more make
    // tile 6, column 2 of row 1, hence (0.5, 0.5).
    renderer->SetVisible(false);
    const Offsets hidden = Frames(4);
    renderer->SetVisible(true);
    EXPECT_THAT(hidden, ::testing::Pointwise(OffsetNear(), Offsets(4, {0.25f, 1.0f})));
    EXPECT_THAT(Frames(1), ::testing::Pointwise(OffsetNear(), Offsets{{0.5f, 0.5f}}));  // frame 6
}

TEST_F(UVFixture, SingleColumnSheetStepsRowsAndZeroSheetsDoNothing) {
    Engine::Application::SetTargetFrameRate(4);
    auto* column = Sheet({1.0f, 0.25f})->AddComponent<TileUVAnimator>();
    column->tile_x = 1;
    column->tile_y = 4;
    column->fps = 4.0f;
    // With one column x rests at 1, and y falls by 0.25 per row until the wrap returns it to 1.
    const Offsets rows{{1.0f, 0.75f}, {1.0f, 0.5f}, {1.0f, 0.25f}, {1.0f, 1.0f}};
    EXPECT_THAT(Frames(4), ::testing::Pointwise(OffsetNear(), rows));

    for (auto [x, y] : {std::pair{0, 2}, std::pair{3, 0}}) {
        SCOPED_TRACE(x * 10 + y);
        auto* zero = Sheet({1.0f, 1.0f})->AddComponent<TileUVAnimator>();
        zero->tile_x = x;
        zero->tile_y = y;
        zero->fps = 4.0f;
        EXPECT_THAT(Frames(3), ::testing::Pointwise(OffsetNear(), Offsets(3, {0.0f, 0.0f})));
    }
}

TEST_F(UVFixture, ScrollSheetSlidesToTheNextRowAfterEachWait) {
    Engine::Application::SetTargetFrameRate(10);
    auto* scroll = Sheet({1.0f, 1.0f})->AddComponent<ScrollUVAnimator>();
    scroll->verticalCount = 3;
    // 0.45 s falls between two frame times of 0.1 s, so the end of a wait or slide does not hang
    // on float rounding.
    scroll->waitTime = 0.45f;
    scroll->scrollTime = 0.45f;
    std::vector<int> rows;
    Offsets midSlides;
    for (int i = 0; i < 40; ++i) {
        const auto before = scroll->state;
        Engine::Application::RunFrame();
        if (before == ScrollUVAnimator::SCROLL_STATE::wait && scroll->state == ScrollUVAnimator::SCROLL_STATE::play) {
            rows.push_back(scroll->currIndex);
        }
        const bool sliding = scroll->state == ScrollUVAnimator::SCROLL_STATE::play;
        if (rows.size() == 1 && sliding && std::abs(scroll->timer.Time() - 0.2f) < 1e-3f) midSlides.push_back(Offset());
    }
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 0, 1}));
    // row 1 of 3, 0.2 of 0.45 s into the slide
    const float v = 1.0f / 3.0f + (1.0f / 3.0f) * (0.2f / 0.45f);
    // The slide runs from 1/3 towards 2/3, so v is about 0.4815 and the offset 0.5185. One sample
    // is expected because sampling is limited to the first slide.
    EXPECT_THAT(midSlides, ::testing::Pointwise(OffsetNear(), Offsets{{1.0f, 1.0f - v}}));
}

TEST_F(UVFixture, ShadowFollowStaysOnTheGroundUnderItsTarget) {
    auto* target = Engine::GameObject::Create("Runner");
    target->transform()->SetPosition({3.0f, 2.0f, -4.0f});
    auto* follow = Engine::GameObject::Create("Shadow")->AddComponent<ShadowFollow>();
    follow->TargetTransform = target->transform();
    Engine::Application::RunFrame();
    const Engine::Vector3 at = follow->transform()->position();
    // x and z come straight from the target, which allows an exact comparison; its height of 2 is
    // ignored and the shadow sits at 0.005.
    EXPECT_EQ((std::vector<float>{at.x, at.y, at.z}), (std::vector<float>{3.0f, 0.005f, -4.0f}));
}

}  // namespace

}  // namespace UVAnimatorTestLocal
