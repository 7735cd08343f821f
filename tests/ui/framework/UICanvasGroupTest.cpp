/*
 * Checks screens that are shown and hidden through a CanvasGroup's alpha and input flags while
 * their object stays active. The same template checks run for UICanvasGroup and
 * UICanvasGroupManager, once with a group on the object and once without. A last test ties this to
 * the back key, which goes by the object's active switch and so still reaches a faded screen.
 */
#include "ui/framework/UICanvasGroup.h"

#include "engine/ui/CanvasGroup.h"
#include "tests/ui/UIFixture.h"
#include "ui/framework/UICanvasGroupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UICanvasGroupTestLocal {

namespace {

using UITest::UIFixture;

// A snapshot of all that showing and hiding may touch. The defaulted comparison lets one
// expectation cover the five values together, so an unintended change to any of them fails.
struct GroupState {
    bool activeSelf;
    float alpha;
    bool interactable;
    bool blockRaycast;
    bool isShow;
    bool operator==(const GroupState&) const = default;
};

template <class Screen>
GroupState StateOf(const Screen& screen) {
    return {screen.isActive(), screen.alpha(), screen.interactable(), screen.blockRaycast(), screen.isShow()};
}

// Both canvas-group kinds behave alike; every check runs for each.
template <class Screen>
void ChecksWithAGroup(Engine::GameObject* go) {
    auto* group = go->AddComponent<Engine::CanvasGroup>();
    Screen* screen = go->AddComponent<Screen>();
    // Starts from values that differ from the shown state, so SetActive(true) has to write alpha
    // and interactable itself to reach 1 and true.
    group->SetAlpha(0.3f);
    group->SetInteractable(false);

    screen->SetActive(true);
    EXPECT_EQ(StateOf(*screen), (GroupState{true, 1.0f, true, true, true}));
    // Hiding sets alpha to 0 and turns both input flags off, but never touches the object's own
    // switch.
    screen->SetActive(false);
    EXPECT_EQ(StateOf(*screen), (GroupState{true, 0.0f, false, false, false}));
    EXPECT_TRUE(go->activeInHierarchy());

    // With both arguments true, alpha still goes to 0 but the screen keeps taking input and
    // blocking raycasts.
    screen->Hide(true, true);
    EXPECT_EQ(StateOf(*screen), (GroupState{true, 0.0f, true, true, false}));
    // isShow follows alpha alone: 0.001 already counts as shown, and it stays so after both input
    // flags are turned off below.
    screen->Set_Alpha(0.001f);
    EXPECT_TRUE(screen->isShow());
    screen->Set_Interatable(false);
    screen->Set_BlockRaycast(false);
    EXPECT_EQ(StateOf(*screen), (GroupState{true, 0.001f, false, false, true}));
    screen->Show();
    EXPECT_EQ(StateOf(*screen), (GroupState{true, 1.0f, true, true, true}));
    EXPECT_EQ(screen->canvasGroup(), group);
}

// With no group there is nothing to fade: the setters do nothing, SetActive(false) included, and
// the getters report the shown values. Such a screen cannot be hidden through these calls.
template <class Screen>
void ChecksWithoutAGroup(Engine::GameObject* go) {
    Screen* screen = go->AddComponent<Screen>();
    screen->Set_Alpha(0.0f);
    screen->Hide();
    screen->SetActive(false);
    EXPECT_EQ(screen->canvasGroup(), nullptr);
    EXPECT_EQ(StateOf(*screen), (GroupState{true, 1.0f, true, true, true}));
}

class UICanvasGroupTest : public UIFixture {};

TEST_F(UICanvasGroupTest, FadesThroughTheGroupAndLeavesTheObjectActive) {
    ChecksWithAGroup<UICanvasGroup>(MakeUIObject("Screen"));
    ChecksWithAGroup<UICanvasGroupManager>(MakeUIObject("Manager"));
}

TEST_F(UICanvasGroupTest, WithoutAGroupNothingChangesAndItReadsAsShown) {
    ChecksWithoutAGroup<UICanvasGroup>(MakeUIObject("Screen"));
    ChecksWithoutAGroup<UICanvasGroupManager>(MakeUIObject("Manager"));
}

// A faded screen is still active, so the back key still reaches it.
class ClosingGroup : public UICanvasGroup {
public:
    // Claims the back key on each call and counts how often it was asked.
    bool Shuts() override {
        ++asked;
        return true;
    }
    int asked = 0;
};

TEST_F(UICanvasGroupTest, TheBackKeyStillAsksAFadedScreen) {
    Engine::GameObject* managerObject = MakeUIObject("Manager");
    auto* manager = managerObject->AddComponent<UIManager>();
    manager->NewBases(3);
    Engine::GameObject* go = MakeUIObject("Faded", managerObject);
    // Without a group the false passed to Add below would have no effect and the screen would read
    // as shown.
    go->AddComponent<Engine::CanvasGroup>();
    auto* screen = manager->Add<ClosingGroup>(1, go, nullptr, false);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isShow());

    EXPECT_TRUE(manager->Shuts());
    manager->ShutsAll();
    // One call came from Shuts and one from ShutsAll.
    EXPECT_EQ(screen->asked, 2);
}

}  // namespace

}  // namespace UICanvasGroupTestLocal
