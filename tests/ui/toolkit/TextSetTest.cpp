/*
 * Applies text-effect units to game objects and reads back the engine components they leave there:
 * shadows, outlines and gradients with their colours, distances and enabled flags. Two kinds of
 * unit are exercised: presets that carry fixed settings, and configurable units that are switched
 * on and off. Both take colours by id from the theme, so a test loads its colour table before
 * applying a unit; one test asks for a colour before loading, to pin the answer without a theme.
 * Effects stay on the object between calls, which is why several tests apply units repeatedly to
 * the same target.
 */
#include "ui/toolkit/TextSetUnit.h"

#include "ThemeFixture.h"
#include "engine/ui/KeyedGradient.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIShadow.h"
#include "ui/toolkit/EffectUnit.h"
#include "ui/toolkit/UILabel.h"

#include <gtest/gtest.h>

#include <vector>

namespace TextSetTestLocal {

namespace {

using Engine::Color;
using Vesk::UI::EffectUnit;
using Vesk::UI::TextSetUnit;
using UITest::ThemeFixture;

class TextSetTest : public ThemeFixture {
protected:
    // The base set-up runs first because it empties the theme and the colour table left by an
    // earlier test. The label made afterwards carries a Text, so that the units have a graphic to
    // work on.
    void SetUp() override {
        ThemeFixture::SetUp();
        go = MakeUIObject("Label");
        go->AddComponent<Engine::Text>();
    }
    Engine::GameObject* go = nullptr;
};

TEST_F(TextSetTest, PresetsAddTheirEffectWithTheHouseSettings) {
    LoadBasicTheme();
    struct Case {
        TextSetUnit::TextEffect preset;
        bool outline;
        Engine::Vector2 distance;
        float alpha;
    };
    // The tables pair a preset with the distance and alpha it must supply by itself. The unit is
    // given just a colour id, so a changed preset shows up here as a wrong distance or alpha.
    const std::vector<Case> cases = {
        {TextSetUnit::TextEffect::Shadow_001, false, {2, -2}, 0.6f},
        {TextSetUnit::TextEffect::Shadow_002, false, {1, -2}, 0.6f},
        {TextSetUnit::TextEffect::OutLine_001, true, {2, -2}, 0.9f},
        {TextSetUnit::TextEffect::OutLine_002, true, {2, -2}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        Engine::GameObject* target = MakeUIObject("Target");
        target->AddComponent<Engine::Text>();
        TextSetUnit set;
        set.mEffect = c.preset;
        // Id 2 is green in the basic theme. With Shadow_001 the expected colour is therefore (0,
        // 1, 0) from the theme and 0.6 from the preset.
        set.mColor = 2;
        set.Set(target);
        set.Set(target);   // again: the same single effect
        // Both component types convert to Engine::Shadow, so the distance and colour checks after
        // the branches can be shared. The ASSERT in each branch stops the test before a null
        // effect could be dereferenced.
        Engine::Shadow* effect = nullptr;
        if (c.outline) {
            ASSERT_EQ(target->GetComponents<Engine::SmoothOutline>().size(), 1u);
            effect = target->GetComponent<Engine::SmoothOutline>();
            // The outline must not be found as a UIShadow either: a preset adds its own kind of
            // component and not a shadow beside it.
            EXPECT_EQ(target->GetComponent<Engine::UIShadow>(), nullptr);
        } else {
            ASSERT_EQ(target->GetComponents<Engine::UIShadow>().size(), 1u);
            auto* shadow = target->GetComponent<Engine::UIShadow>();
            EXPECT_EQ(shadow->style(), Engine::UIShadow::ShadowStyle::Shadow3);
            effect = shadow;
        }
        EXPECT_EQ(effect->effectDistance(), c.distance);
        EXPECT_EQ(effect->effectColor(), Color(0, 1, 0, c.alpha));
    }
}

TEST_F(TextSetTest, GradationsBuildAKeyedVerticalMultiplyRamp) {
    // The ids 3 and 7 leave a gap on purpose of the check: they must be looked up by id. Taken as
    // row positions they would miss this two-row table.
    LoadTheme("3,three,1,0,0\n7,seven,0,0,1\n");
    struct Case {
        TextSetUnit::TextEffect preset;
        float offset;
    };
    for (const Case& c : {Case{TextSetUnit::TextEffect::Gradation_001, -0.5f},
                          Case{TextSetUnit::TextEffect::Gradation_002, 0.2f}}) {
        SCOPED_TRACE(c.offset);
        Engine::GameObject* target = MakeUIObject("Target");
        TextSetUnit set;
        set.mEffect = c.preset;
        // The order of the pair is the order of the ramp: id 3 gives the red key at time 0 and id
        // 7 the blue key at time 1.
        set.mGradientColor = {3, 7};
        set.Set(target);
        auto* gradient = target->GetComponent<Engine::KeyedGradient>();
        ASSERT_NE(gradient, nullptr);
        const auto& keys = gradient->effectGradient().colorKeys();
        // This has to be an ASSERT, since the lines below index both keys.
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_EQ(keys[0].color, Color(1, 0, 0, 1));
        EXPECT_EQ(keys[0].time, 0.0f);
        EXPECT_EQ(keys[1].color, Color(0, 0, 1, 1));
        EXPECT_EQ(keys[1].time, 1.0f);
        EXPECT_EQ(gradient->blendMode(), Engine::KeyedGradient::Blend::Multiply);
        EXPECT_EQ(gradient->gradientType(), Engine::KeyedGradient::Type::Vertical);
        EXPECT_FLOAT_EQ(gradient->offset(), c.offset);
    }
}

TEST_F(TextSetTest, PresetColourIdTheThemeLacksIsWhiteAndNoneAddsNothing) {
    LoadBasicTheme();
    TextSetUnit none;
    none.Set(go);
    // A unit whose effect was left at its default adds no mesh effect at all. The count is taken
    // before the shadow unit below touches the same object.
    EXPECT_EQ(go->GetComponents<Engine::BaseMeshEffect>().size(), 0u);
    TextSetUnit shadow;
    shadow.mEffect = TextSetUnit::TextEffect::Shadow_001;
    // Id 99 is not among the four basic colours. The fallback replaces just the colour: white
    // comes from the missing id, while the alpha of 0.6 still comes from the preset.
    shadow.mColor = 99;
    shadow.Set(go);
    EXPECT_EQ(go->GetComponent<Engine::UIShadow>()->effectColor(), Color(1, 1, 1, 0.6f));
}

TEST_F(TextSetTest, EffectUnitColoursAreMagentaWithoutThemeAndWhiteForAMissingId) {
    // This check must stay ahead of the load, as the fixture has just emptied the theme. Magenta
    // means no theme, white means a theme without that id.
    EXPECT_EQ(EffectUnit::Get(1, 255), Color::magenta);
    LoadBasicTheme();
    // The second argument is an alpha from 0 to 255: 51 / 255 = 0.2.
    EXPECT_EQ(EffectUnit::Get(1, 51), Color(1, 0, 0, 0.2f));
    EXPECT_EQ(EffectUnit::Get(42, 255), Color::white);
}

TEST_F(TextSetTest, EffectUnitsSwitchTheirOwnEffectOnAndOff) {
    LoadBasicTheme();
    EffectUnit shadow(EffectUnit::State::Normal, EffectUnit::TextEffect::Shadow);
    shadow.mColorID01 = 3;
    // 102 / 255 = 0.4, the alpha expected below together with blue for id 3.
    shadow.mAlpha01 = 102;
    shadow.SetDistance(4, -5);
    shadow.Set(go, true);
    // This pointer is kept through the later calls, so the checks on it show that the same
    // component is switched, not replaced.
    auto* engineShadow = go->GetComponent<Engine::Shadow>();
    ASSERT_NE(engineShadow, nullptr);
    EXPECT_TRUE(engineShadow->enabled());
    EXPECT_EQ(engineShadow->effectColor(), Color(0, 0, 1, 0.4f));
    EXPECT_EQ(engineShadow->effectDistance(), Engine::Vector2(4, -5));
    EXPECT_FALSE(engineShadow->useGraphicAlpha());

    // An outline is its own effect, not the shadow.
    EffectUnit outline(EffectUnit::State::Normal, EffectUnit::TextEffect::Outline);
    outline.Set(go, true);
    // The outline component is also found under the Shadow type, hence two. The earlier shadow
    // must neither be reused for the outline nor be disabled by it.
    EXPECT_EQ(go->GetComponents<Engine::Shadow>().size(), 2u);
    EXPECT_TRUE(engineShadow->enabled());

    // A unit of kind None leaves the shadow on.
    EffectUnit().Set(go, false);
    EXPECT_TRUE(engineShadow->enabled());
    shadow.Set(go, false);
    EXPECT_FALSE(engineShadow->enabled());

    EffectUnit gradient(EffectUnit::State::Custom2, EffectUnit::TextEffect::Gradient);
    gradient.SetColor(0, 2);   // keeps the first id (0), sets the second
    EXPECT_EQ(gradient.mColorID01, 0);
    EXPECT_EQ(gradient.mColorID02, 2);
    gradient.mColorID01 = 1;
    gradient.mDirection = Engine::UIGradient::Direction::Diagonal;
    gradient.Set(go, true);
    auto* uiGradient = go->GetComponent<Engine::UIGradient>();
    ASSERT_NE(uiGradient, nullptr);
    // No alpha was set on this unit, so the opaque red and green show the default alphas.
    EXPECT_EQ(uiGradient->color1(), Color(1, 0, 0, 1));
    EXPECT_EQ(uiGradient->color2(), Color(0, 1, 0, 1));
    EXPECT_EQ(uiGradient->direction(), Engine::UIGradient::Direction::Diagonal);
    gradient.Set(go, false);
    EXPECT_FALSE(uiGradient->enabled());
}

TEST_F(TextSetTest, ALaterEffectUnitOfAnotherStateSwitchesTheSharedShadowOff) {
    LoadBasicTheme();
    auto* label = MakeUIObject("Owned")->AddComponent<Vesk::UI::UILabel>();
    label->mEffects = {EffectUnit(EffectUnit::State::Custom0, EffectUnit::TextEffect::Shadow),
                       EffectUnit(EffectUnit::State::Custom1, EffectUnit::TextEffect::Shadow)};
    // The units are applied in list order to one shadow, so the last one decides. For Custom0 the
    // first unit switches it on and the second, being of another state, switches it off again. For
    // Custom1 the second unit matches and the shadow ends enabled.
    label->SetEffectOption(EffectUnit::State::Custom0);
    EXPECT_FALSE(label->GetComponent<Engine::Shadow>()->enabled());
    label->SetEffectOption(EffectUnit::State::Custom1);
    EXPECT_TRUE(label->GetComponent<Engine::Shadow>()->enabled());
}

}  // namespace

}  // namespace TextSetTestLocal
