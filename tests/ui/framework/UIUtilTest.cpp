/*
 * Checks the UIUtil helpers that screens use to instantiate prefabs, fill text, set colours,
 * sliders, anchors and sprites, and pass states down a tree. Most tests build small object trees,
 * call a helper and read the widgets back. Call order is observed through a journal shared by the
 * probe components, so setup entries are cleared with TakeJournal before the step under test. Null
 * widgets, unknown ids and absent atlases are covered too, because callers get a null, a false or
 * an unchanged widget from them. Colour tests depend on a global register that their fixture fills
 * and destroys.
 */
#include "ui/framework/UIUtil.h"

#include "engine/asset/Sprite.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/asset/Texture2D.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFixture.h"
#include "ui/toolkit/ColorRegister.h"
#include "ui/toolkit/IStateHandler.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UIUtilTestLocal {

namespace {

using UITest::ProbeUI;
using UITest::TakeJournal;
using UITest::UIFixture;

// Builds two trees: Background > Holder > Existing, where the screen sits two levels down, and
// Panel > Content, which serves as the template. Each test can then tell a found screen (Existing)
// from a copied one (Content).
class UIUtilGetPrefabTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        root = MakeUIObject("Background");
        Engine::GameObject* holder = MakeUIObject("Holder", root);
        existing = MakeUIObject("Existing", holder)->AddComponent<ProbeUI>();
        panel = MakeUIObject("Panel");
        // The odd rotation and scale are there so that a reset pose on the copy can be told apart
        // from one merely inherited from the template.
        panel->transform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 45.0f));
        panel->transform()->SetLocalScale(Engine::Vector3(3.0f, 3.0f, 3.0f));
        MakeUIObject("Content", panel)->AddComponent<ProbeUI>();
        // Adding the probes leaves entries of its own; dropping them lets each test compare the
        // journal with exactly what GetPrefab caused.
        TakeJournal();
    }

    Engine::GameObject* root = nullptr;
    Engine::GameObject* panel = nullptr;
    ProbeUI* existing = nullptr;
};

TEST_F(UIUtilGetPrefabTest, WithoutForceAnExistingDeepScreenIsTakenAsItIs) {
    // The search below root goes deeper than direct children. Because it finds a screen, panel is
    // not copied and Init is not run on the existing one.
    EXPECT_EQ(UIUtil::GetPrefab<ProbeUI>(root, panel), existing);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Holder"}));
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(UIUtilGetPrefabTest, ForceCopiesUnderTheRootWithAResetPoseAndInitialisesOnce) {
    ProbeUI* made = UIUtil::GetPrefab<ProbeUI>(root, panel, true);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, existing);
    // The returned screen is the one inside the copy, not on its top object. Just the copied top
    // object gets the "(Clone)" suffix, so Content keeps its name and its parent is Panel(Clone).
    EXPECT_EQ(made->gameObject()->name(), "Content");
    Engine::Transform* copy = made->transform()->parent();
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->parent(), root->transform());
    EXPECT_EQ(copy->localScale(), Engine::Vector3::one);
    EXPECT_EQ(copy->localRotation(), Engine::Quaternion::identity);
    EXPECT_EQ(copy->localPosition(), Engine::Vector3::zero);
    // The copy is enabled before Init runs, and Init runs once.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Content.OnEnable", "Content.Init"}));
}

TEST_F(UIUtilGetPrefabTest, WithoutARootTheCopyIsLeftAtTheTopAndNoneIsReturned) {
    // A null result does not mean nothing was created: the copy exists, is awake and stays at the
    // top of the hierarchy. Init is missing from its journal, and the caller gets no pointer to
    // it.
    EXPECT_EQ(UIUtil::GetPrefab<ProbeUI>(nullptr, panel), nullptr);
    Engine::GameObject* copy = Engine::GameObject::Find("Panel(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Content.OnEnable"}));
}

TEST_F(UIUtilGetPrefabTest, ScreenAndRecordFormsUseTheirObjectAsTheTemplate) {
    Engine::GameObject* other = MakeUIObject("Other");
    // Other holds no screen yet, so a copy is made without force. The template is the object that
    // carries the passed screen, hence Content(Clone) directly under Other, without Panel around
    // it.
    ProbeUI* fromScreen = UIUtil::GetPrefab<ProbeUI>(other, panel->transform()->GetChild(0)->GetComponent<ProbeUI>());
    ASSERT_NE(fromScreen, nullptr);
    EXPECT_EQ(fromScreen->gameObject()->name(), "Content(Clone)");
    EXPECT_EQ(fromScreen->transform()->parent(), other->transform());

    Engine::GameObject* third = MakeUIObject("Third");
    ProbeUI* content = panel->transform()->GetChild(0)->GetComponent<ProbeUI>();
    // A record built from a screen answers with that screen's object, so no resource file is
    // needed here.
    ProbeUI* fromRecord = UIUtil::GetPrefab<ProbeUI>(third, UIResc(content));
    ASSERT_NE(fromRecord, nullptr);
    EXPECT_EQ(fromRecord->transform()->parent(), third->transform());

    EXPECT_EQ(UIUtil::GetPrefab<ProbeUI>(MakeUIObject("Empty"), UIResc()), nullptr);
}

// Supplies a label and a colour register with two known ids, 12 and 3. The register is global
// state, so it is set up and torn down around each test.
class UIUtilTextTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        ColorRegister::Initialize();
        // The channels are chosen for the hex text expected below: 0.5 * 255 = 127.5 is cut to
        // 127, which is 7F, and 0.2 * 255 = 51 is 33. The 0.5 alpha of id 3 does not show up in
        // the tag.
        ColorRegister::SetColor(12, Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
        ColorRegister::SetColor(3, Engine::Color(0.0f, 1.0f, 0.2f, 0.5f));
        label = MakeUIObject("Label")->AddComponent<Engine::Text>();
    }
    void TearDown() override {
        // Colours registered here must not reach later tests, so the register goes before the base
        // fixture is torn down.
        ColorRegister::Destroy();
        UIFixture::TearDown();
    }

    Engine::Text* label = nullptr;
};

TEST_F(UIUtilTextTest, TheTextRuleTurnsEscapesAndColourIdsIntoWhatTheWidgetShows) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Opening and closing tags follow different rules. A closing tag is rewritten wherever it
    // appears, while an opening tag changes only if a closing tag exists and its id is registered.
    // An unknown id such as 99 therefore keeps its colorid opening but gets a plain color closing.
    // Ids match as written, so 012 does not stand for 12.
    const std::vector<Case> cases = {
        {"one\\ntwo", "one\ntwo"},
        {"real\nbreak", "real\nbreak"},
        {"<colorid=#12>hot</colorid> <colorid=#3>cool</colorid>", "<color=#FF7F00>hot</color> <color=#00FF33>cool</color>"},
        {"<colorid=#12>open only", "<colorid=#12>open only"},   // no closing tag: left alone
        {"closing only</colorid>", "closing only</color>"},
        {"<colorid=#99>unknown</colorid>", "<colorid=#99>unknown</color>"},
        {"<colorid=#012>padded</colorid>", "<colorid=#012>padded</color>"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // SetText returns the widget it was given, so a caller can go on using the result.
        EXPECT_EQ(UIUtil::SetText(label, c.in), label);
        EXPECT_EQ(label->text(), c.out);
    }
}

TEST_F(UIUtilTextTest, MissingWidgetsAndUnknownIdsTakeTheQuietPath) {
    Engine::LogCapture log;
    // The casts choose between the Text and GameObject overloads, which a bare nullptr would leave
    // ambiguous.
    EXPECT_EQ(UIUtil::SetText(static_cast<Engine::Text*>(nullptr), "x"), nullptr);
    EXPECT_EQ(UIUtil::SetText(static_cast<Engine::GameObject*>(nullptr), "Label", "x"), nullptr);
    Engine::GameObject* holder = MakeUIObject("Holder");
    Engine::Text* deep = MakeUIObject("Name", MakeUIObject("Row", holder))->AddComponent<Engine::Text>();
    EXPECT_EQ(UIUtil::SetText(holder, "Missing", "x"), nullptr);
    // The child is found by name below Row, not just among direct children, and the number is
    // written as plain digits without grouping.
    EXPECT_EQ(UIUtil::SetText(holder, "Name", 987654321), deep);
    EXPECT_EQ(deep->text(), "987654321");
    // Placeholders are filled by position, and numbers and text can be mixed: {0} takes 3 and {1}
    // takes "ten".
    UIUtil::SetText(label, "{0} of {1}", 3, "ten");
    EXPECT_EQ(label->text(), "3 of ten");
    // A child that is not found is reported through the null result alone; callers that care have
    // to check it, since no error is logged.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(UIUtilTextTest, ColoursComeFromTheRegisterAndUnknownIdsAreWhite) {
    UIUtil::SetColor(label, 12);
    EXPECT_EQ(label->color(), Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    // 77 was never registered, so the label turns white instead of keeping the colour of id 12.
    UIUtil::SetColor(label, 77);
    EXPECT_EQ(label->color(), Engine::Color::white);
    UIUtil::SetAlpha(label, 0.25f);
    // Only alpha changes. The three ones are the white left by the step above, so this check
    // depends on the order of the calls.
    EXPECT_EQ(label->color(), Engine::Color(1.0f, 1.0f, 1.0f, 0.25f));
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own without the
// colour register.
class UIUtilWidgetTest : public UIFixture {};

TEST_F(UIUtilWidgetTest, SetSliderWidensTheRangeBeforeTheValue) {
    auto* slider = MakeUIObject("Slider")->AddComponent<Engine::Slider>();
    // The old range of 20 to 30 lies wholly outside the new one of 0 to 10. A value of 5 assigned
    // while the old minimum still held would be out of range, so the new limits have to be in
    // place first.
    slider->SetMaxValue(30.0f);
    slider->SetMinValue(20.0f);
    slider->SetValue(25.0f);
    // The arguments run value, minimum, maximum: 5 within 0 to 10.
    EXPECT_EQ(UIUtil::SetSlider(slider, 5, 0, 10), slider);
    EXPECT_EQ(slider->minValue(), 0.0f);
    EXPECT_EQ(slider->maxValue(), 10.0f);
    EXPECT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(UIUtil::SetSlider(nullptr, 1, 0, 2), nullptr);
}

TEST_F(UIUtilWidgetTest, SetAnchorTakesTheNinePointsAndIgnoresOthers) {
    auto* rect = MakeUIObject("Rect")->GetComponent<Engine::RectTransform>();
    UIUtil::SetAnchor(rect, UIUtil::Pivot::RightTop);
    EXPECT_EQ(rect->pivot(), Engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect->anchorMin(), Engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect->anchorMax(), Engine::Vector2(1.0f, 1.0f));
    // 9 is not one of the nine points, so pivot and anchors keep the RightTop values from the call
    // before.
    UIUtil::SetAnchor(rect, 9);
    EXPECT_EQ(rect->pivot(), Engine::Vector2(1.0f, 1.0f));
    // An unknown point does not cancel the whole call: the pivot stays, yet the position still
    // moves to (4, -2).
    UIUtil::SetAnchor(rect, 9, 4.0f, -2.0f);
    EXPECT_EQ(rect->pivot(), Engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect->localPosition(), Engine::Vector3(4.0f, -2.0f, 0.0f));
    UIUtil::SetAnchor(rect, UIUtil::Pivot::Bottom, 1.0f, 1.0f);
    EXPECT_EQ(rect->pivot(), Engine::Vector2(0.5f, 0.0f));
}

TEST_F(UIUtilWidgetTest, SetActiveSwitchesOnlyOnChange) {
    ProbeUI* probe = MakeUIObject("Probe")->AddComponent<ProbeUI>();
    TakeJournal();
    // The object is already active, so no second OnEnable may appear.
    UIUtil::SetActive(probe->gameObject(), true);
    EXPECT_TRUE(TakeJournal().empty());
    UIUtil::SetActive(probe->gameObject(), false);
    // The cast selects the Component overload, which acts on the object that holds the component.
    // Switching off adds no entry to the journal, so the one OnEnable comes from this call.
    UIUtil::SetActive(static_cast<Engine::Component*>(probe), true);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Probe.OnEnable"}));
}

TEST_F(UIUtilWidgetTest, ButtonCaptionAndActionReplaceWhatWasThere) {
    auto* button = MakeUIObject("Button")->AddComponent<Engine::Button>();
    // The caption sits below a Frame, so SetButtonName has to look deeper than the button's direct
    // children.
    auto* caption = MakeUIObject("Caption", MakeUIObject("Frame", button->gameObject()))->AddComponent<Engine::Text>();
    // In the running program this is a backslash followed by n, which the text rule turns into a
    // line break for captions as well.
    UIUtil::SetButtonName(button, "OK\\nnow");
    EXPECT_EQ(caption->text(), "OK\nnow");
    std::vector<int> calls;
    UIUtil::SetButtonAction(button, [&] { calls.push_back(1); });
    // The second action replaces the first. If actions piled up, one Invoke would record 1 and 2
    // instead of just 2.
    UIUtil::SetButtonAction(button, [&] { calls.push_back(2); });
    button->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{2}));
}

// Records what reached it and passes the state on only when asked.
class StateProbe : public Engine::MonoBehaviour, public Vesk::UI::IStateHandler {
public:
    // Forwards to the int overload so that a state is journalled once, whichever form the caller
    // used.
    void UpdateState(Vesk::UI::State state, bool applyChild) override { UpdateState(static_cast<int>(state), applyChild); }
    void UpdateState(int state, bool applyChild) override {
        UITest::Journal().push_back(gameObject()->name() + "." + std::to_string(state));
        // The handler itself decides whether its subtree hears of the state. UpdateChildState
        // stops at a handler, so without this call nothing below it would be reached.
        if (applyChild) UIUtil::UpdateChildState(transform(), state, applyChild);
    }
};

TEST_F(UIUtilWidgetTest, UpdateChildStateStopsAtTheNearestHandlerOfEachBranch) {
    Engine::GameObject* root = MakeUIObject("Root");
    // Plain has no handler and must be passed through to reach A, while UnderA lies behind A and
    // tests where the walk stops.
    Engine::GameObject* a = MakeUIObject("A", MakeUIObject("Plain", root));
    a->AddComponent<StateProbe>();
    MakeUIObject("UnderA", a)->AddComponent<StateProbe>();
    MakeUIObject("B", root)->AddComponent<StateProbe>();
    TakeJournal();
    // Pressed is journalled as 1. With applyChild false, A and B record it and UnderA stays
    // untouched.
    UIUtil::UpdateChildState(root->transform(), Vesk::UI::State::Pressed, false);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.1", "B.1"}));
    UIUtil::UpdateChildState(root->transform(), 2, true);
    // UnderA comes between A and B because A passes the state on before the walk reaches the next
    // branch. It appears once, so the outer walk does not visit it as well.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.2", "UnderA.2", "B.2"}));
}

TEST_F(UIUtilWidgetTest, DestroyChildrenEmptiesTheNodeAndToleratesNone) {
    Engine::GameObject* root = MakeUIObject("Root");
    MakeUIObject("One", root);
    MakeUIObject("Two", root);
    UIUtil::DestroyChildren(root->transform());
    // The count is already zero right after the call, so callers may refill the node at once
    // without meeting the old children.
    EXPECT_EQ(root->transform()->childCount(), 0);
    UIUtil::DestroyChildren(root->transform());
    // Neither an empty node nor a null one is an error, so callers need not check first.
    UIUtil::DestroyChildren(nullptr);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(UIUtilWidgetTest, PlainGetPrefabLogsWhenThereIsNoTemplate) {
    Engine::LogCapture log;
    // The form without a type argument reports a missing template with an error and returns null,
    // even though a root is given.
    EXPECT_EQ(UIUtil::GetPrefab(MakeUIObject("Root"), nullptr), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"GetCardItem Error : null, null"}));
}

TEST_F(UIUtilWidgetTest, SpriteAndAtlasFunctionsChangeNothingWithoutTheirParts) {
    UseTempResources();
    auto* plain = MakeUIObject("Plain")->AddComponent<Engine::Image>();
    auto* atlased = MakeUIObject("Atlased")->AddComponent<Vesk::UI::UISpriteAtlas>();
    EXPECT_EQ(UIUtil::GetAtlas("NoSuchAtlas"), nullptr);
    // The widget exists but holds no atlas, so there is nowhere to look up "icon". The next call
    // passes a null atlas explicitly and fails the same way.
    EXPECT_FALSE(UIUtil::SetSpriteImage(atlased, "icon", true));                       // no atlas yet
    EXPECT_FALSE(UIUtil::SetSpriteImage(atlased, UIUtil::GetAtlas("NoSuchAtlas"), "icon", true));
    EXPECT_FALSE(UIUtil::SetSpriteImage(plain, "icon", false));                        // no atlas widget
    EXPECT_FALSE(UIUtil::SetSpriteImage(static_cast<Engine::Image*>(nullptr), "icon", false));
    EXPECT_FALSE(UIUtil::SetSpriteImage(static_cast<Vesk::UI::UISpriteAtlas*>(nullptr), nullptr, "icon", false));
    // The failed calls must leave the widget's sprite name as it was.
    EXPECT_EQ(atlased->spriteName(), "-");
    // SetImage returns the widget even when the sprite cannot be found, so a non-null result does
    // not prove that an image was set; the sprite itself has to be checked.
    EXPECT_EQ(UIUtil::SetImage(plain, "Common", "Icon", "missing", true), plain);
    EXPECT_EQ(plain->sprite(), nullptr);
    auto* raw = MakeUIObject("Raw")->AddComponent<Engine::RawImage>();
    // An empty sprite pointer is accepted: the widget comes back and its texture stays null.
    EXPECT_EQ(UIUtil::SetRawImage(raw, std::shared_ptr<Engine::Sprite>()), raw);
    EXPECT_EQ(raw->texture(), nullptr);
}

TEST_F(UIUtilWidgetTest, SpritePatchImageTakesTheAtlasOfItsKind) {
    auto texture = std::make_shared<Engine::Texture2D>(32, 32, "Sheet");
    // The 24 by 12 cut is smaller than the 32 by 32 sheet on purpose, so the final size check can
    // tell which of the two was used.
    auto sprite = std::make_shared<Engine::Sprite>(texture, Engine::Rect(0, 0, 24, 12), Engine::Vector2(0.5f, 0.5f),
                                                   100.0f, Engine::Vector4(), "gold");
    // Placing the atlas in the loader under this key lets the Common_New kind resolve without a
    // file on disk. The key has to match the path that SetSpritePatchImage builds from the kind.
    AssetLoader::resc().AddResc("SpriteAtlas/Common_New", std::make_shared<Engine::SpriteAtlas>(
                                                              "Common_New", std::vector<std::shared_ptr<Engine::Sprite>>{sprite}));
    auto* image = MakeUIObject("Icon")->AddComponent<Engine::Image>();
    EXPECT_FALSE(UIUtil::SetSpritePatchImage(image, SpriteAtlasType::Common_New, "gold", true));   // no atlas widget
    EXPECT_FALSE(UIUtil::SetSpritePatchImage(static_cast<Vesk::UI::UISpriteAtlas*>(nullptr),
                                             SpriteAtlasType::Common_New, "gold", true));
    auto* widget = MakeUIObject("Atlased")->AddComponent<Vesk::UI::UISpriteAtlas>();
    // The widget is suitable this time, but no atlas was registered for Shop, so the call fails
    // for a different reason than the two above.
    EXPECT_FALSE(UIUtil::SetSpritePatchImage(widget, SpriteAtlasType::Shop, "gold", true));   // no such atlas
    // Passed as a plain Image pointer, the widget must still be recognised as one with an atlas;
    // the Icon image above, which has none, was refused through the same overload.
    ASSERT_TRUE(UIUtil::SetSpritePatchImage(static_cast<Engine::Image*>(widget), SpriteAtlasType::Common_New, "gold", true));
    EXPECT_EQ(widget->spriteName(), "gold");
    ASSERT_NE(widget->sprite(), nullptr);
    // The rect takes the size of the sprite's own cut, 24 by 12, and not that of the sheet.
    EXPECT_EQ(widget->rectTransform()->sizeDelta(), Engine::Vector2(24, 12));
}

}  // namespace

}  // namespace UIUtilTestLocal
