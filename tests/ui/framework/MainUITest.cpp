/*
 * Drives the static MainUI functions and the UIManager registry behind them with small probe
 * screens loaded from templates. A screen is opened into a slot, hangs under the camera root or
 * under a depth layer of the overlay root, and is later found, hidden or removed by that slot.
 * Opening with a resource sets up the registry when there is none; calls that name only a slot do
 * not. The probes write their calls to a journal that TakeJournal returns and empties, so tests
 * drain it just before the step they check.
 */
#include "ui/framework/MainUI.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/UIFixture.h"
#include "ui/framework/CanvasDepthManager.h"
#include "ui/framework/DepthManager.h"
#include "ui/framework/DepthUnit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace MainUITestLocal {

namespace {

using UITest::OtherUI;
using UITest::ProbeUI;
using UITest::TakeJournal;
using UITest::UIFixture;

// A stand-in for a permanent overlay class: a screen with a static `main`.
template <int Slot>
class OverlayProbe : public ProbeUI {
public:
    // Each Slot number makes a class of its own and so a `main` of its own; without the parameter
    // all the overlays would share one reference.
    static inline Engine::Ref<OverlayProbe> main;
};

// The Canvas sits on the child Panel, not on the root, so the camera test can check that canvases
// inside a screen are reached.
constexpr const char* ScreenTemplate = R"({ "name": "LobbySceneUI", "layer": 5, "rect": {},
    "components": [ { "type": "UITest.ProbeUI" } ],
    "children": [ { "name": "Panel", "rect": {}, "components": [ { "type": "Engine.Canvas" } ] } ] })";
// Written to two files under the same root name, so an object's name does not tell which of the
// two files it came from.
constexpr const char* BoxTemplate = R"({ "name": "PlayerInfoBoxUI", "layer": 5, "rect": {},
    "components": [ { "type": "UITest.ProbeUI" } ] })";

// The fixture does not initialise the registry. Tests call MainUI::Initialize themselves or leave
// it to the first OpenBox or OpenScene, and some rely on it being absent.
class MainUITest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UseTempResources();
        // The shipped main and layer templates supply the real roots and depth layers; only the
        // screens hung under them are simplified.
        CopyShippedResource("UI/Common/MainUI.prefab.json");
        CopyShippedResource("UI/Common/DepthUnit.prefab.json");
        WriteResource("UI/Lobby/LobbySceneUI.prefab.json", ScreenTemplate);
        WriteResource("UI/PlayerManagement/PlayerInfoBoxUI.prefab.json", BoxTemplate);
        WriteResource("UI/TeamBuff/TeamBuffDevelopBoxUI.prefab.json", BoxTemplate);
    }

    template <class T = ProbeUI>
    static T* OpenBox(UI slot, int depth, bool active = true, bool isStatic = false) {
        // The resource is the same whatever the slot, so a test can fill many slots with one
        // template. As a result, screens in different slots can have the same object name.
        return MainUI::ActiveUI<T>(eUIRootType::Overlay, slot, UIResc("PlayerManagement", "PlayerInfoBoxUI"), depth,
                                   active, isStatic);
    }
    static ProbeUI* OpenScene(bool active = true) {
        // Camera screens hang directly under the root with no layer between, so the depth of 0 has
        // no effect on where they go.
        return MainUI::ActiveUI<ProbeUI>(eUIRootType::Camera, UI::LobbyScene, UIResc("", "Lobby/LobbySceneUI"), 0,
                                         active, false);
    }
    // The screen must have a parent; callers use it on screens that have just been opened.
    static std::string ParentName(const UIBase* screen) { return screen->transform()->parent()->name(); }
};

TEST_F(MainUITest, InitializeBuildsTheRegistryFromTheMainTemplate) {
    ASSERT_TRUE(MainUI::Initialize());
    UIManager* manager = UIManager::uiMainMgr();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->slotCount(), 81);
    EXPECT_EQ(manager->gameObject()->name(), "MainUI(Clone)");
    ASSERT_NE(MainUI::uiCamera(), nullptr);
    EXPECT_EQ(manager->uiCamera(), MainUI::uiCamera());
    // The listener is looked for on the camera's own object, not elsewhere in the main template.
    EXPECT_NE(MainUI::uiCamera()->GetComponent<Engine::AudioListener>(), nullptr);
    EXPECT_EQ(MainUI::rootScene()->name(), "Root_Camera");
    EXPECT_EQ(MainUI::rootOverlay()->name(), "Root_Overlay");
    EXPECT_TRUE(MainUI::cameraCanvas()->isValid && MainUI::overlayCanvas()->isValid);
    EXPECT_EQ(MainUI::GetCanvas(eUIRootType::Camera), MainUI::rootScene()->GetComponent<Engine::Canvas>());
    EXPECT_EQ(MainUI::GetCanvas(eUIRootType::Overlay), MainUI::rootOverlay()->GetComponent<Engine::Canvas>());
    // None belongs to no root, so it gives null rather than falling back to one of the two
    // canvases.
    EXPECT_EQ(MainUI::GetCanvas(eUIRootType::None), nullptr);
    ASSERT_NE(RefreshUI::main(), nullptr);

    // It outlives the scene.
    Engine::SceneManager::RegisterScene("Next", [](Engine::Scene) {});
    // Loading another scene destroys ordinary objects; the same manager pointer afterwards shows
    // that the registry is kept across the change.
    Engine::SceneManager::LoadScene("Next");
    EXPECT_EQ(UIManager::uiMainMgr(), manager);
}

// Runs without the fixture, straight on the shipped resources, so it resets the application,
// switches the resource root and restores both by itself.
TEST(ShippedUITemplates, LoadWithoutErrors) {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::Application::Reset();
    const auto previous = Engine::Resources::root();
    Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
    const UIResc templates[] = {
        UIResc("Common", "MainUI"),          UIResc("Common", "DepthUnit"),    UIResc("Common", "WaitingUI"),
        UIResc("Common/BoxUI", "ToastUI"),   UIResc("Common/BoxUI", "MessageBoxUI"),
        UIResc("Common/BoxUI", "MessageUI"), UIResc("Common/ToolTipUI"),
    };
    for (UIResc resc : templates) {
        SCOPED_TRACE(resc.uiName);
        // A new capture for each template ties any message to the template named in the trace.
        Engine::LogCapture log;
        Engine::GameObject* copy = UIManager::MakeOBJ(resc);
        ASSERT_NE(copy, nullptr);
        // The streamed text is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u) << log.Messages(Engine::LogType::Error).front();
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    }
    AssetLoader::Destroy();
    Engine::Application::Reset();
    Engine::Resources::SetRoot(previous);
    Engine::Debug::SetConsoleEnabled(true);
}

TEST_F(MainUITest, ApplyCameraClearReachesTheUICameraOnlyOnceTheRegistryExists) {
    // The call made too early must also not be remembered: the flags read after Initialize are
    // still something other than Depth.
    MainUI::ApplyCameraClear(Engine::CameraClearFlags::Depth);  // no registry yet: nothing happens
    ASSERT_TRUE(MainUI::Initialize());
    ASSERT_NE(MainUI::uiCamera(), nullptr);
    const Engine::CameraClearFlags before = MainUI::uiCamera()->clearFlags();
    EXPECT_NE(before, Engine::CameraClearFlags::Depth);
    MainUI::ApplyCameraClear(Engine::CameraClearFlags::Depth);
    EXPECT_EQ(MainUI::uiCamera()->clearFlags(), Engine::CameraClearFlags::Depth);
}

TEST_F(MainUITest, InitializeFailsWithoutTheMainTemplate) {
    RemoveResource("UI/Common/MainUI.prefab.json");
    Engine::LogCapture log;
    EXPECT_FALSE(MainUI::Initialize());
    // The exact list shows both stages of the failure in order: first the resource that could not
    // be loaded, then the registry giving up.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[UI] resource load is failed! : MainUI",
                                        "[UI] MainUI_UGUI object load failed!"}));
    EXPECT_EQ(UIManager::uiMainMgr(), nullptr);
    // Opening a screen needs the registry, and with the main template still missing the attempt
    // gives null.
    EXPECT_EQ(OpenScene(), nullptr);
}

TEST_F(MainUITest, AMissingRootStaysUnboundAndItsScreensHangUnderTheManager) {
    // Replaces the shipped main template with one that has only the camera root and neither a
    // camera nor a manager. It has to be written before Initialize loads it.
    WriteResource("UI/Common/MainUI.prefab.json",
                  R"({ "name": "MainUI", "children": [ { "name": "Root_Camera", "rect": {} } ] })");
    // A missing overlay root does not make Initialize fail; it only leaves that canvas unbound.
    ASSERT_TRUE(MainUI::Initialize());
    EXPECT_FALSE(MainUI::overlayCanvas()->isValid);
    EXPECT_EQ(MainUI::rootOverlay(), nullptr);
    EXPECT_EQ(MainUI::GetRootParent(eUIRootType::Overlay, 930), nullptr);
    // Without a camera on the template the manager adds and finds none.
    EXPECT_EQ(MainUI::uiCamera(), nullptr);
    // The template carries no manager: one is added to the copy.
    EXPECT_EQ(UIManager::uiMainMgr()->gameObject()->name(), "MainUI(Clone)");

    ProbeUI* box = OpenBox(UI::PlayerInfoBoxUI, 930);
    ASSERT_NE(box, nullptr);
    // With no overlay root there is no depth layer for 930 either, so the screen falls back to the
    // manager's own transform.
    EXPECT_EQ(box->transform()->parent(), UIManager::uiMainMgr()->transform());
}

TEST_F(MainUITest, ActiveUIHangsScreensByRootAndDepthAndBringsThemToTheFront) {
    ProbeUI* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->transform()->parent()->gameObject(), MainUI::rootScene());

    ProbeUI* infoBox = OpenBox(UI::PlayerInfoBoxUI, 930);
    // Same root and depth as the info box but another slot, so both share layer Depth0930. Opened
    // second, it gets sibling index 1 and lies on top.
    ProbeUI* buffBox = MainUI::ActiveUI<ProbeUI>(eUIRootType::Overlay, UI::TeamBuffDevelopBoxUI,
                                                 UIResc("TeamBuff", "TeamBuffDevelopBoxUI"), 930, true);
    ASSERT_TRUE(infoBox && buffBox);
    EXPECT_EQ(ParentName(infoBox), "Depth0930");
    EXPECT_EQ(infoBox->transform()->parent(), buffBox->transform()->parent());
    EXPECT_EQ(buffBox->transform()->GetSiblingIndex(), 1);

    // Opening again re-shows the same screen where it is, with the new static flag, on top.
    TakeJournal();
    // Root, resource and depth all differ from the first opening, and all are ignored because the
    // slot is filled: the box stays under Depth0930, not Depth5000. Only the static flag is taken
    // over.
    ProbeUI* again = MainUI::ActiveUI<ProbeUI>(eUIRootType::Camera, UI::PlayerInfoBoxUI,
                                               UIResc("TeamBuff", "TeamBuffDevelopBoxUI"), 5000, true, true);
    EXPECT_EQ(again, infoBox);
    EXPECT_EQ(ParentName(again), "Depth0930");
    EXPECT_TRUE(again->isStatic);
    // The box was at index 0 below the buff box; showing it again moves it to 1, in front.
    EXPECT_EQ(infoBox->transform()->GetSiblingIndex(), 1);
    // No Init and no OnEnable: the screen is neither made anew nor switched off in between.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"PlayerInfoBoxUI(Clone).SetActive(true)",
                                                       "PlayerInfoBoxUI(Clone).SetActive(true)",
                                                       "PlayerInfoBoxUI(Clone).SetStatic(true)"}));
}

TEST_F(MainUITest, AHiddenOpenIsMadeShownOnceAndHidden) {
    ProbeUI* box = OpenBox(UI::PlayerInfoBoxUI, 940, false, true);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isActive());
    // A new screen is first shown as active and not static, and only then given the requested
    // state, here hidden and static. Init and OnEnable therefore run once even for a screen opened
    // hidden.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{
                                 "PlayerInfoBoxUI(Clone).OnEnable", "PlayerInfoBoxUI(Clone).Init",
                                 "PlayerInfoBoxUI(Clone).SetActive(true)", "PlayerInfoBoxUI(Clone).SetStatic(false)",
                                 "PlayerInfoBoxUI(Clone).SetActive(false)", "PlayerInfoBoxUI(Clone).SetStatic(true)"}));
}

TEST_F(MainUITest, LayersAreNamedByDepthAndSortAtTheirDepthWhateverTheOpeningOrder) {
    // The slots share one template but need distinct depths: 940, 930, 5000 and 1, in neither
    // rising nor falling order.
    ProbeUI* high = OpenBox(UI::PlayerChangeBoxUI, 940);
    ProbeUI* low = OpenBox(UI::PlayerInfoBoxUI, 930);
    ProbeUI* top = OpenBox(UI::Waiting, 5000);
    ProbeUI* console = OpenBox(UI::CheatKeyBoxUI, 1);
    ASSERT_TRUE(high && low && top && console);
    // Siblings stay in opening order, so it is the canvas orders checked below that place 1 at the
    // back and 5000 in front.
    EXPECT_EQ(ChildNames(MainUI::rootOverlay()),
              (std::vector<std::string>{"_GoPool_", "Depth0940", "Depth0930", "Depth5000", "Depth0001"}));

    std::vector<int> orders;
    for (const ProbeUI* box : {high, low, top, console}) {
        const Engine::Canvas* layer = box->transform()->parent()->GetComponent<Engine::Canvas>();
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->overrideSorting());
        orders.push_back(layer->sortingOrder());
    }
    EXPECT_EQ(orders, (std::vector<int>{940, 930, 5000, 1}));
    EXPECT_EQ(MainUI::GetRootParent(eUIRootType::Overlay, 930), low->transform()->parent()->gameObject());
    // The camera root ignores the depth, and the two values that name no root, None and Max, give
    // null.
    EXPECT_EQ(MainUI::GetRootParent(eUIRootType::Camera, 930), MainUI::rootScene());
    EXPECT_EQ(MainUI::GetRootParent(eUIRootType::None, 930), nullptr);
    EXPECT_EQ(MainUI::GetRootParent(eUIRootType::Max, 930), nullptr);
}

TEST_F(MainUITest, AScreenOfAnotherKindInTheSlotIsReplacedAndLeftUnregistered) {
    ProbeUI* first = OpenBox(UI::PlayerInfoBoxUI, 930);
    // Opening with the resource replaces a screen of the wrong type. The result is an OtherUI
    // although BoxTemplate names only ProbeUI.
    OtherUI* second = OpenBox<OtherUI>(UI::PlayerInfoBoxUI, 930);
    ASSERT_TRUE(first && second);
    // The two classes are compared through their common base, since pointers to unrelated classes
    // cannot be compared directly.
    EXPECT_NE(static_cast<UIBase*>(first), static_cast<UIBase*>(second));
    EXPECT_EQ(MainUI::GetUI<OtherUI>(UI::PlayerInfoBoxUI), second);
    EXPECT_EQ(MainUI::GetUI<ProbeUI>(UI::PlayerInfoBoxUI), nullptr);
    // Replacing only takes the first screen out of its slot: it is neither hidden nor destroyed
    // and is left to whoever still holds it.
    EXPECT_TRUE(first->isActive());
}

// A scene change checks the registry: each slot holds its own screen, and no screen is left
// under the roots without a slot.
TEST_F(MainUITest, ASceneChangeReportsAScreenInAnotherSlotAndAScreenNoSlotHolds) {
    struct Case {
        const char* what;
        std::function<void()> open;
        std::vector<std::string> errors;
    };
    // The second case works because OpenBox loads PlayerInfoBoxUI whatever the slot. The third
    // opens one slot with two types, which leaves the first box under its layer with no slot.
    const Case cases[] = {
        {"the screens in their slots", [] { OpenScene(), OpenBox(UI::PlayerInfoBoxUI, 930); }, {}},
        {"a box in another box's slot",
         [] { OpenBox(UI::TeamBuffDevelopBoxUI, 940); },
         {"[UI] slot TeamBuffDevelopBoxUI(27) holds PlayerInfoBoxUI(Clone), a screen of another slot"}},
        {"a box replaced in its slot by a screen of another kind",
         [] { OpenBox(UI::PlayerInfoBoxUI, 930), OpenBox<OtherUI>(UI::PlayerInfoBoxUI, 930); },
         {"[UI] PlayerInfoBoxUI(Clone) is left over under Depth0930 after the scene: no slot holds it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        // Capturing starts after the screens are opened, so just the messages of CleanUIs are
        // compared.
        Engine::LogCapture log;
        MainUI::CleanUIs();
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);
        // The left-over screen goes with its scene, as a scene load would take it.
        for (UIBase* screen : Engine::Object::FindObjectsOfType<UIBase>())
            if (screen->gameObject()->name() == "PlayerInfoBoxUI(Clone)") Engine::Object::Destroy(screen->gameObject());
        // Lets the destruction take effect before the next case looks for screens under the roots.
        Engine::Application::RunFrame();
    }
}

// Adds the five permanent overlays that SettingUI makes, with a probe class bound in place of each
// real one so that the journal records their calls.
class SettingUITest : public MainUITest {
protected:
    void SetUp() override {
        MainUITest::SetUp();
        // The shipped overlay templates; the overlay classes come with their own components.
        for (const char* file : {"UI/Common/WaitingUI.prefab.json", "UI/Common/BoxUI/ToastUI.prefab.json",
                                 "UI/Common/BoxUI/MessageBoxUI.prefab.json", "UI/Common/BoxUI/MessageUI.prefab.json",
                                 "UI/Common/ToolTipUI.prefab.json"}) {
            CopyShippedResource(file);
        }
        // BindOverlay returns the binding it replaces. The list is filled in the order of the
        // slots array in TearDown, and the two must stay in step or a binding goes back to the
        // wrong slot.
        saved_ = {MainUI::BindOverlay(UI::Waiting, MainUI::OverlayBindingOf<OverlayProbe<6>>()),
                  MainUI::BindOverlay(UI::ToastUI, MainUI::OverlayBindingOf<OverlayProbe<7>>()),
                  MainUI::BindOverlay(UI::MessageBox, MainUI::OverlayBindingOf<OverlayProbe<8>>()),
                  MainUI::BindOverlay(UI::MessageUI, MainUI::OverlayBindingOf<OverlayProbe<9>>()),
                  MainUI::BindOverlay(UI::UIToolTip, MainUI::OverlayBindingOf<OverlayProbe<0>>())};
    }
    void TearDown() override {
        const UI slots[] = {UI::Waiting, UI::ToastUI, UI::MessageBox, UI::MessageUI, UI::UIToolTip};
        for (size_t i = 0; i < saved_.size(); ++i) MainUI::BindOverlay(slots[i], saved_[i]);
        // These references are static and outlive the fixture. SettingUI skips an overlay whose
        // `main` is set, so the next test has to start with them empty.
        OverlayProbe<6>::main = nullptr;
        OverlayProbe<7>::main = nullptr;
        OverlayProbe<8>::main = nullptr;
        OverlayProbe<9>::main = nullptr;
        OverlayProbe<0>::main = nullptr;
        MainUITest::TearDown();
    }

    // Where each overlay came to hang, in the order they were initialised.
    static std::vector<std::string> InitOrder() {
        std::vector<std::string> inits;
        // Reading drains the whole journal, so a second call reports just the screens initialised
        // since, and lines other than .Init are lost.
        for (const std::string& line : TakeJournal()) {
            if (line.ends_with(".Init")) inits.push_back(line);
        }
        return inits;
    }

    std::vector<MainUI::OverlayBinding> saved_;
};

TEST_F(SettingUITest, MakesTheOverlaysInOrderAsStaticsAndHidesEverything) {
    ASSERT_TRUE(MainUI::Initialize());
    ProbeUI* scene = OpenScene();
    // Drops the calls from opening the scene, whose Init would otherwise show up among those of
    // the overlays.
    TakeJournal();

    MainUI::SettingUI();

    EXPECT_EQ(InitOrder(), (std::vector<std::string>{"WaitingUI(Clone).Init", "ToastUI(Clone).Init",
                                                     "MessageBoxUI(Clone).Init", "MessageUI(Clone).Init",
                                                     "ToolTipUI(Clone).Init"}));
    struct Expect {
        UIBase* screen;
        UI slot;
        const char* layer;
    };
    // Three of the five share depth 1000, so five overlays need just three layers.
    const Expect expects[] = {
        {OverlayProbe<6>::main.get(), UI::Waiting, "Depth5000"},
        {OverlayProbe<7>::main.get(), UI::ToastUI, "Depth1000"},
        {OverlayProbe<8>::main.get(), UI::MessageBox, "Depth1000"},
        {OverlayProbe<9>::main.get(), UI::MessageUI, "Depth1000"},
        {OverlayProbe<0>::main.get(), UI::UIToolTip, "Depth0970"},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(EnumName(e.slot));
        ASSERT_NE(e.screen, nullptr);
        // Each overlay is reachable in two ways, through its class's `main` and through its slot,
        // and both must lead to the same screen.
        EXPECT_EQ(MainUI::GetUI<UIBase>(e.slot), e.screen);
        EXPECT_EQ(ParentName(e.screen), e.layer);
        EXPECT_TRUE(e.screen->isStatic);
        EXPECT_FALSE(e.screen->isActive());
    }
    // The three at depth 1000 lie in the order they were made.
    EXPECT_EQ(OverlayProbe<9>::main->transform()->GetSiblingIndex(), 2);
    // SettingUI also hides screens it did not make, such as the scene opened before it.
    EXPECT_FALSE(scene->isActive());
    EXPECT_EQ(ChildNames(MainUI::rootOverlay()),
              (std::vector<std::string>{"_GoPool_", "Depth5000", "Depth1000", "Depth0970"}));

    // A second call makes nothing and hides again what was shown meanwhile.
    MainUI::ActiveUI<ProbeUI>(UI::UIToolTip);
    OpenScene();
    TakeJournal();
    MainUI::SettingUI();
    // Every `main` is already set, so no overlay is made a second time.
    EXPECT_TRUE(InitOrder().empty());
    EXPECT_FALSE(OverlayProbe<0>::main->isActive());
    EXPECT_FALSE(scene->isActive());
}

TEST_F(SettingUITest, InitialisesTheRegistryWhenNeededAndSkipsOverlaysThatExist) {
    ASSERT_TRUE(MainUI::Initialize());
    // Setting `main` by hand marks the toast as already made, though the registry that holds it is
    // dropped just below.
    OverlayProbe<7>::main = OpenBox<OverlayProbe<7>>(UI::ToastUI, 1000, true, true);
    TakeJournal();
    // Clears both canvases and the manager reference, so SettingUI has to build a new registry
    // first.
    MainUI::SetOverlayCanvas(nullptr);
    MainUI::SetCameraCanvas(nullptr);
    UIManager::SetUiMainMgr(nullptr);

    MainUI::SettingUI();
    ASSERT_NE(UIManager::uiMainMgr(), nullptr);
    // Four of the five overlays are made; the toast is skipped because its `main` is set.
    EXPECT_EQ(InitOrder().size(), 4u);
    // The existing toast is not carried over into the new registry, so its slot there stays empty.
    EXPECT_EQ(MainUI::GetUI<UIBase>(UI::ToastUI), nullptr);
}

TEST_F(SettingUITest, StaticScreensSurviveCleanUIs) {
    MainUI::SettingUI();
    ProbeUI* scene = OpenScene();
    // The last argument makes this screen static, which is the one thing that lets it outlive the
    // box made from the same template.
    ProbeUI* bar = MainUI::ActiveUI<ProbeUI>(eUIRootType::Camera, UI::MainTopUI,
                                             UIResc("PlayerManagement", "PlayerInfoBoxUI"), 0, true, true);
    ProbeUI* box = OpenBox(UI::PlayerInfoBoxUI, 930);
    // These references turn false once their object is destroyed, where raw pointers would dangle.
    Engine::Ref<ProbeUI> sceneRef(scene), boxRef(box);
    TakeJournal();

    MainUI::CleanUIs();
    // The box comes before the scene although it was opened later. One PlayerInfoBoxUI line means
    // that just one of the two screens of that name was cleared, and the slot checks show that it
    // was the box.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"PlayerInfoBoxUI(Clone).Clear", "LobbySceneUI(Clone).Clear"}));
    for (UI slot : {UI::UIToolTip, UI::MainTopUI, UI::Waiting, UI::ToastUI, UI::MessageBox, UI::MessageUI}) {
        EXPECT_NE(MainUI::GetUI<UIBase>(slot), nullptr) << EnumName(slot);
    }
    EXPECT_EQ(MainUI::GetUI<UIBase>(UI::PlayerInfoBoxUI), nullptr);
    EXPECT_EQ(MainUI::GetUI<UIBase>(UI::LobbyScene), nullptr);
    // The slots are empty at once; whether the objects themselves are gone is checked after a
    // frame.
    Engine::Application::RunFrame();
    EXPECT_FALSE(sceneRef);
    EXPECT_FALSE(boxRef);
    EXPECT_EQ(MainUI::GetUI<ProbeUI>(UI::MainTopUI), bar);
}

TEST_F(MainUITest, BeforeInitialisationLookupsGiveNoneAndActionsDoNothing) {
    EXPECT_EQ(MainUI::GetUI<ProbeUI>(UI::LobbyScene), nullptr);
    EXPECT_EQ(MainUI::InactiveUI<ProbeUI>(UI::LobbyScene), nullptr);
    // Unlike the form that takes a resource, ActiveUI with just a slot can only show a screen that
    // exists; it builds no registry, as the null manager at the end confirms.
    EXPECT_EQ(MainUI::ActiveUI<ProbeUI>(UI::LobbyScene), nullptr);
    EXPECT_FALSE(MainUI::IsActiveUI(UI::LobbyScene));
    MainUI::RemoveUI(UI::LobbyScene);
    MainUI::ShutsUIs();
    MainUI::CleanUIs();
    MainUI::UpdateTouchSens();
    MainUI::Destroy();
    // With no UI camera to project through, the result is zero and not the point passed in.
    EXPECT_EQ(MainUI::WorldToScreenPoint(Engine::Vector3(1.0f, 2.0f, 3.0f)), Engine::Vector3::zero);
    EXPECT_EQ(UIManager::uiMainMgr(), nullptr);
}

TEST_F(MainUITest, SlotLookupsFollowTheScreensState) {
    ProbeUI* box = OpenBox(UI::PlayerInfoBoxUI, 930);
    EXPECT_TRUE(MainUI::IsActiveUI(UI::PlayerInfoBoxUI));
    // Hiding returns the screen and leaves it in its slot, so the same object can be shown again
    // below.
    EXPECT_EQ(MainUI::InactiveUI<ProbeUI>(UI::PlayerInfoBoxUI), box);
    EXPECT_FALSE(MainUI::IsActiveUI(UI::PlayerInfoBoxUI));
    EXPECT_EQ(MainUI::ActiveUI<ProbeUI>(UI::PlayerInfoBoxUI), box);
    EXPECT_TRUE(box->isActive());
    // With just a slot, a type mismatch gives null and leaves the slot alone, whereas opening with
    // a resource would replace the screen.
    EXPECT_EQ(MainUI::ActiveUI<OtherUI>(UI::PlayerInfoBoxUI), nullptr);

    MainUI::Active(false);
    // Asks for the state in the hierarchy, which also takes in the objects above the box.
    EXPECT_FALSE(box->isActiveInHierarchy());
    MainUI::Active(true);
    MainUI::RemoveUI(UI::PlayerInfoBoxUI);
    EXPECT_EQ(MainUI::GetUI<ProbeUI>(UI::PlayerInfoBoxUI), nullptr);
    EXPECT_FALSE(MainUI::IsActiveUI(UI::PlayerInfoBoxUI));
}

TEST_F(MainUITest, ShutsUIsAsksEveryOpenScreen) {
    ProbeUI* scene = OpenScene();
    ProbeUI* box = OpenBox(UI::PlayerInfoBoxUI, 930);
    ProbeUI* hidden = OpenBox(UI::ShopBoxUI, 920, false);
    // All three get the same value, so being hidden is the only difference that can keep the shop
    // box out of the journal.
    scene->handlesBack = box->handlesBack = hidden->handlesBack = true;
    TakeJournal();
    MainUI::ShutsUIs();
    // The box is asked before the scene although the scene was opened first, and the hidden box is
    // not asked at all.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"PlayerInfoBoxUI(Clone).Shuts", "LobbySceneUI(Clone).Shuts"}));
}

TEST_F(MainUITest, ScreensOfTheCameraRootDrawThroughTheUICamera) {
    ProbeUI* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    // Finds the Canvas on Panel, since the screen's root has none; opening the screen has already
    // given it the camera.
    Engine::Canvas* panel = scene->GetComponentInChildren<Engine::Canvas>();
    EXPECT_EQ(panel->worldCamera(), MainUI::uiCamera());

    // Removing the camera first shows that the call below sets it again, rather than finding what
    // the opening left.
    panel->SetWorldCamera(nullptr);
    MainUI::SetCanvasCamera(scene->transform());
    EXPECT_EQ(panel->renderMode(), Engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(panel->worldCamera(), MainUI::uiCamera());
    // The cast selects the GameObject overload, which must accept null and do nothing.
    MainUI::SetCanvasCamera(static_cast<Engine::GameObject*>(nullptr));
}

TEST_F(MainUITest, DestroyDropsTheRegistryAndANewOneBindsItsOwnRoots) {
    ASSERT_TRUE(MainUI::Initialize());
    // Held through a Ref so that the test can see the old manager go after the next frame.
    Engine::Ref<UIManager> old(UIManager::uiMainMgr());
    MainUI::Destroy();
    EXPECT_EQ(UIManager::uiMainMgr(), nullptr);
    Engine::Application::RunFrame();
    EXPECT_FALSE(old);

    // No Initialize here: opening the box builds the second registry.
    ProbeUI* box = OpenBox(UI::PlayerInfoBoxUI, 930);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ParentName(box), "Depth0930");
    // Box, then layer, then root: the layer must hang under the new overlay root, not under
    // anything kept from the destroyed registry.
    EXPECT_EQ(box->transform()->parent()->parent()->gameObject(), MainUI::rootOverlay());
}

}  // namespace

}  // namespace MainUITestLocal
