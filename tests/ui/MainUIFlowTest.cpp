#include "UIFixture.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIAutomation.h"
#include "ui/framework/MainUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MainUIFlowTestLocal {

namespace {

using UITest::ProbeUI;
using UITest::TakeJournal;
using UITest::UIFixture;

// A box as the client's boxes are: its close button and the back key both hide it.
class FlowBoxUI : public ProbeUI {
public:
    void Init() override {
        ProbeUI::Init();
        if (Engine::Button* button = closeButton.get()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this] { Close(); });
        }
    }
    bool Shuts() override {
        ProbeUI::Shuts();
        Close();
        return true;
    }
    void Close() { SetActive(false); }

    Engine::Ref<Engine::Button> closeButton;
};

}  // namespace

VESK_COMPONENT(FlowBoxUI, "UITest.FlowBoxUI", UITest::ProbeUI) {
    f.Field("closeButton", &FlowBoxUI::closeButton);
}

namespace {

constexpr const char* SceneTemplate = R"({ "name": "LobbySceneUI", "layer": 5,
    "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    "components": [ { "type": "Engine.Image" }, { "type": "UITest.ProbeUI" } ] })";

// A box of the given size, centred on its layer as every attached screen is, with a close
// button in its upper-right corner and a plain patch in its middle.
std::string BoxTemplate(const std::string& name, int width, int height) {
    const std::string close = "[" + std::to_string(width / 2 - 30) + ", " + std::to_string(height / 2 - 30) + "]";
    return R"({ "name": ")" + name + R"(", "layer": 5,
        "rect": { "sizeDelta": [)" + std::to_string(width) + ", " + std::to_string(height) + R"(] },
        "components": [ { "type": "Engine.Image" },
                        { "type": "UITest.FlowBoxUI", "fields": { "closeButton": "path:Close" } } ],
        "children": [ { "name": "Close", "layer": 5,
                        "rect": { "anchoredPosition": )" + close + R"(, "sizeDelta": [40, 40] },
                        "components": [ { "type": "Engine.Image" }, { "type": "Engine.Button" } ] },
                      { "name": "Middle", "layer": 5, "rect": { "sizeDelta": [40, 40] },
                        "components": [ { "type": "Engine.Image" } ] } ] })";
}

class MainUIFlowTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Engine::Screen::SetSize(1280, 720);
        UseTempResources();
        CopyShippedResource("UI/Common/MainUI.prefab.json");
        CopyShippedResource("UI/Common/DepthUnit.prefab.json");
        WriteResource("UI/Lobby/LobbySceneUI.prefab.json", SceneTemplate);
        WriteResource("UI/PlayerManagement/PlayerInfoBoxUI.prefab.json", BoxTemplate("PlayerInfoBoxUI", 400, 300));
        // Smaller: it lies inside the info box, which still shows its close button around it.
        WriteResource("UI/TeamBuff/TeamBuffDevelopBoxUI.prefab.json", BoxTemplate("TeamBuffDevelopBoxUI", 300, 200));
    }
    void TearDown() override {
        Engine::Screen::Reset();
        UIFixture::TearDown();
    }

    static FlowBoxUI* OpenInfoBox() {
        return MainUI::ActiveUI<FlowBoxUI>(eUIRootType::Overlay, UI::PlayerInfoBoxUI,
                                           UIResc("PlayerManagement", "PlayerInfoBoxUI"), 930, true);
    }
    static FlowBoxUI* OpenBuffBox() {
        return MainUI::ActiveUI<FlowBoxUI>(eUIRootType::Overlay, UI::TeamBuffDevelopBoxUI,
                                           UIResc("TeamBuff", "TeamBuffDevelopBoxUI"), 940, true);
    }
    static std::vector<std::string> ShutsCalls() {
        std::vector<std::string> calls;
        for (const std::string& line : TakeJournal()) {
            if (line.ends_with(".Shuts")) calls.push_back(line);
        }
        return calls;
    }
};

TEST_F(MainUIFlowTest, BoxesCloseByTheirButtonAndTheBackKeyKeepsSlotOrderOverLayerOrder) {
    MainUI::SettingUI();
    ProbeUI* scene = MainUI::ActiveUI<ProbeUI>(eUIRootType::Camera, UI::LobbyScene, UIResc("", "Lobby/LobbySceneUI"),
                                               0, true);
    // The higher layer first, the lower one last: opening order does not decide drawing.
    FlowBoxUI* buffBox = OpenBuffBox();
    FlowBoxUI* infoBox = OpenInfoBox();
    ASSERT_TRUE(scene && buffBox && infoBox);
    Engine::Application::RunFrame();

    // The buff box's button lies over the info box and still takes the touch.
    ASSERT_TRUE(Engine::UIAutomation::Press(buffBox->closeButton->gameObject()));
    EXPECT_FALSE(buffBox->isActive());
    EXPECT_TRUE(infoBox->isActive());

    ASSERT_TRUE(Engine::UIAutomation::Press(infoBox->closeButton->gameObject()));
    EXPECT_FALSE(infoBox->isActive());

    // Both open again, the info box last and on top of its layer; its middle is still under
    // the buff box.
    EXPECT_EQ(OpenBuffBox(), buffBox);
    EXPECT_EQ(OpenInfoBox(), infoBox);
    Engine::Application::RunFrame();
    EXPECT_FALSE(Engine::UIAutomation::Press(infoBox->transform()->Find("Middle")->gameObject()));
    EXPECT_TRUE(Engine::UIAutomation::Press(buffBox->transform()->Find("Middle")->gameObject()));
    TakeJournal();

    // The back key asks by slot: the buff box (slot 27) before the info box (47), the scene
    // (76) last, which does not handle it.
    UIManager* manager = UIManager::uiMainMgr();
    EXPECT_TRUE(manager->Shuts());
    EXPECT_EQ(ShutsCalls(), (std::vector<std::string>{"TeamBuffDevelopBoxUI(Clone).Shuts"}));
    EXPECT_TRUE(manager->Shuts());
    EXPECT_EQ(ShutsCalls(), (std::vector<std::string>{"PlayerInfoBoxUI(Clone).Shuts"}));
    EXPECT_FALSE(manager->Shuts());
    EXPECT_EQ(ShutsCalls(), (std::vector<std::string>{"LobbySceneUI(Clone).Shuts"}));
    EXPECT_FALSE(buffBox->isActive());
    EXPECT_FALSE(infoBox->isActive());
    EXPECT_TRUE(scene->isActive());
}

}  // namespace

}  // namespace MainUIFlowTestLocal
