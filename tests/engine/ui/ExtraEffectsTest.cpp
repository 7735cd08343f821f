/*
 * Checks the mesh effects that add copies of a graphic or recolour its vertices, along with the
 * colour ramp that one of them uses. The mesh tests put an image and an effect on one object, run
 * a frame so that the mesh is built, and then read its vertices. Vertex positions in the list
 * matter: copies come first and the graphic last, so the copies are painted under it. The ramp is
 * also evaluated alone, without any UI.
 */
#include "UiFixture.h"

#include "engine/ui/ColorGradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyedGradient.h"
#include "engine/ui/UIShadow.h"

#include <vector>

namespace ExtraEffectsTestLocal {

using namespace Engine;
using ExtraEffectsTest = UiTest::UiFixture;

namespace {

// Vertex positions of the mesh as (x, y) pairs, in mesh order.
std::vector<Vector2> Positions(const Graphic* g) {
    std::vector<Vector2> out;
    for (const UIVertex& v : g->mesh().vertices()) out.emplace_back(v.position.x, v.position.y);
    return out;
}

}  // namespace

TEST_F(ExtraEffectsTest, ShadowStylesDrawTheirCopiesBeforeTheGraphic) {
    struct Case {
        UIShadow::ShadowStyle style;
        int copies;
    };
    const std::vector<Case> cases = {{UIShadow::ShadowStyle::None, 0},    {UIShadow::ShadowStyle::Shadow, 1},
                                     {UIShadow::ShadowStyle::Shadow3, 3}, {UIShadow::ShadowStyle::Outline, 4},
                                     {UIShadow::ShadowStyle::Outline8, 8}};
    Canvas* canvas = OverlayCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        RectTransform* rt = Place(Ui("Label", canvas->transform()), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
        auto* image = rt->gameObject()->AddComponent<Image>();
        auto* shadow = rt->gameObject()->AddComponent<UIShadow>();
        shadow->SetStyle(c.style);
        shadow->SetEffectDistance({2, -2});
        Frame();
        // One copy of the quad's 6 vertices per offset, then the graphic itself; no style leaves
        // the graphic's own 4 vertices.
        EXPECT_EQ(image->mesh().currentVertCount(), c.copies == 0 ? 4 : 6 * (c.copies + 1));
        if (c.style == UIShadow::ShadowStyle::Shadow3) {
            const std::vector<Vector2> p = Positions(image);
            // The three copies take up vertices 0 to 17, so 18 is the first vertex of the graphic
            // itself. Vertices 0, 6 and 12 are the same corner in each copy, and their distance
            // from it is that copy's offset.
            const Vector2 original = p[18];
            EXPECT_EQ((std::vector<Vector2>{p[0], p[6], p[12]}),
                      (std::vector<Vector2>{original + Vector2(2, -2), original + Vector2(2, 0), original + Vector2(0, -2)}));
        }
    }
}

TEST_F(ExtraEffectsTest, SmoothOutlineCoversTheSidesAsWellAsTheDiagonals) {
    Canvas* canvas = OverlayCanvas();
    RectTransform* rt = Place(Ui("Label", canvas->transform()), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    auto* image = rt->gameObject()->AddComponent<Image>();
    rt->gameObject()->AddComponent<SmoothOutline>()->SetEffectDistance({1, 1});
    Frame();
    // Eight copies and the graphic itself, with 6 vertices each, make 54.
    ASSERT_EQ(image->mesh().currentVertCount(), 6 * 9);
    const std::vector<Vector2> p = Positions(image);
    std::vector<Vector2> offsets;
    // The graphic starts at vertex 48, after the eight copies. Taking its first corner from the
    // first corner of each copy leaves the bare offsets, with the four diagonals before the four
    // sides.
    for (int copy = 0; copy < 8; ++copy) offsets.push_back(p[static_cast<size_t>(copy * 6)] - p[48]);
    EXPECT_EQ(offsets, (std::vector<Vector2>{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}));
}

TEST(ColorGradient, EvaluatesBetweenKeysAndHoldsPastTheEnds) {
    ColorGradient ramp;
    // Colour keys and alpha keys have their own times. The colour keys are given out of order on
    // purpose of the sorting check below, while alpha falls from 1 at time 0 to 0 at time 1.
    ramp.SetKeys({{Color::blue, 1.0f}, {Color::red, 0.25f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    EXPECT_EQ(ramp.colorKeys()[0].time, 0.25f);   // sorted
    EXPECT_EQ(ramp.Evaluate(0.0f), Color(1, 0, 0, 1));
    // Time 0.625 is halfway between the colour keys at 0.25 and 1, which mixes red and blue
    // evenly. Alpha runs over the whole range, so it is 1 minus 0.625, or 0.375.
    EXPECT_EQ(ramp.Evaluate(0.625f), Color(0.5f, 0, 0.5f, 0.375f));
    EXPECT_EQ(ramp.Evaluate(2.0f), Color(0, 0, 1, 0));
    // A ramp that was given no keys is opaque white.
    EXPECT_EQ(ColorGradient().Evaluate(0.3f), Color::white);
}

TEST_F(ExtraEffectsTest, KeyedGradientBlendsTheRampIntoTheVertexColours) {
    Canvas* canvas = OverlayCanvas();
    struct Case {
        KeyedGradient::Blend blend;
        Color bottom;
        Color top;
    };
    const Color base(0.5f, 0.5f, 0.5f, 1.0f);
    // The ramp is red at the bottom and blue at the top, over a grey of 0.5. For red at the
    // bottom, Multiply gives 0.5 times 1, or 0.5, and Add gives 0.5 plus 1, or 1.5. Sums above 1
    // go through the Color32 conversion in the checks below.
    const std::vector<Case> cases = {
        {KeyedGradient::Blend::Override, Color(1, 0, 0, 1), Color(0, 0, 1, 1)},
        {KeyedGradient::Blend::Multiply, Color(0.5f, 0, 0, 1), Color(0, 0, 0.5f, 1)},
        {KeyedGradient::Blend::Add, Color(1.5f, 0.5f, 0.5f, 2), Color(0.5f, 0.5f, 1.5f, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.blend));
        RectTransform* rt = Place(Ui("Label", canvas->transform()), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->SetColor(base);
        auto* gradient = rt->gameObject()->AddComponent<KeyedGradient>();
        ColorGradient ramp;
        // Passing the ramp's own alpha keys back in changes the colours and leaves its default
        // alpha as it was.
        ramp.SetKeys({{Color::red, 0.0f}, {Color::blue, 1.0f}}, ramp.alphaKeys());
        gradient->SetEffectGradient(ramp);
        gradient->SetGradientType(KeyedGradient::Type::Vertical);
        gradient->SetBlendMode(c.blend);
        Frame();
        const auto& v = image->mesh().vertices();
        // The gradient recolours the four vertices of the quad and adds none, so the corners can
        // be read by index.
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(v[0].color, Color32(c.bottom));   // bottom left
        EXPECT_EQ(v[1].color, Color32(c.top));      // top left
    }
}

}  // namespace ExtraEffectsTestLocal
