/*
 * Drives whole frames through a fixture and checks what the immediate-mode passes leave behind.
 * The small behaviours note their calls in a journal, while GUI::lastPass() and Gizmos::lastPass()
 * hold what the latest pass drew. A press is queued by the button's text before a frame and taken
 * by the matching button during a later pass, so PressButton has to come before the Frame() that
 * should see it.
 */
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/render/Gizmos.h"
#include "engine/ui/GUI.h"
#include "tests/engine/object/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace EngineTest {

namespace ImmediatePassTestLocal {

namespace {

using Engine::Application;
using Engine::GameObject;
using Engine::GUI;
using Engine::Gizmos;
using Engine::Rect;
using Lines = std::vector<std::string>;

// A developer screen: a label and a button named after its object; notes presses.
class DevScreen : public Engine::MonoBehaviour {
public:
    bool throws = false;
    void LateUpdate() override { Note(gameObject()->name() + ".LateUpdate"); }
    void OnGUI() override {
        const std::string name = gameObject()->name();
        GUI::Label(Rect(0, 0, 10, 10), name);
        // Thrown between the two controls: the label is already in the pass and the button is
        // never reached, so B shows up as "B" without "B.button".
        if (throws) throw std::runtime_error("broken screen");
        if (GUI::Button(Rect(0, 20, 10, 10), name + ".button")) Note(name + ".pressed");
    }
};

class Lines3D : public Engine::MonoBehaviour {
public:
    void OnDrawGizmos() override {
        Gizmos::color = Engine::Color::red;
        Gizmos::DrawLine(Engine::Vector3(0, 0, 0), Engine::Vector3(1, 0, 0));
    }
};

class UpdatesOnly : public Engine::MonoBehaviour {
public:
    void Update() override {}
};

// Reduces controls to their texts, in drawing order, so that a whole pass compares with one list.
std::vector<std::string> Texts(const std::vector<Engine::GUIControl>& pass) {
    std::vector<std::string> out;
    for (const auto& c : pass) out.push_back(c.text);
    return out;
}

class ImmediatePass : public EngineFixture {};

TEST_F(ImmediatePass, OneFrameDrawsEveryLiveScreenAfterTheUpdatesAndTakesPresses) {
    GameObject::Create("A")->AddComponent<DevScreen>();
    GameObject::Create("Off")->AddComponent<DevScreen>()->SetEnabled(false);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<DevScreen>();
    hidden->SetActive(false);
    GameObject::Create("B")->AddComponent<DevScreen>()->throws = true;
    GameObject::Create("C")->AddComponent<DevScreen>();
    Frame();
    EXPECT_EQ(Texts(GUI::lastPass()), (Lines{"A", "A.button", "B", "C", "C.button"}))
        << "disabled and inactive behaviours do not draw; a throwing one does not stop the others";
    // Drops the first frame's notes, so the next check sees the frame with the press alone.
    TakeJournal();

    GUI::PressButton("C.button");
    Frame();
    // "C.pressed" after the last LateUpdate shows that the GUI pass follows the updates of all
    // behaviours.
    EXPECT_EQ(TakeJournal(), (Lines{"|", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "C.pressed"}));
    EXPECT_TRUE(GUI::lastPass().back().pressed);
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"|", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"})) << "a press is one pass";
}

TEST_F(ImmediatePass, APassEndsWithItsLastDrawerAndAPressWaitsForOne) {
    DevScreen* a = GameObject::Create("A")->AddComponent<DevScreen>();
    // Plain replaces only Update, so with A disabled the scene still has a running behaviour but
    // none that draws.
    GameObject::Create("Plain")->AddComponent<UpdatesOnly>();
    Frame();
    ASSERT_FALSE(GUI::lastPass().empty());
    a->SetEnabled(false);
    Frame();
    EXPECT_TRUE(GUI::lastPass().empty()) << "no stale controls once nothing draws";

    // No drawer exists in the next frame, so the press must stay queued until A is enabled again.
    GUI::PressButton("A.button");
    Frame();
    TakeJournal();
    a->SetEnabled(true);
    Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"|", "A.LateUpdate", "A.pressed"}));
}

TEST_F(ImmediatePass, GizmosAreDrawnInTheirOwnPass) {
    GameObject* go = GameObject::Create("G");
    go->AddComponent<Lines3D>();
    GameObject::Create("A")->AddComponent<DevScreen>();
    Frame();
    EXPECT_EQ(Gizmos::lastPass(), (std::vector<Engine::GizmoLine>{
                                      {Engine::Vector3(0, 0, 0), Engine::Vector3(1, 0, 0), Engine::Color::red}}));
    EXPECT_EQ(Texts(GUI::lastPass()), (Lines{"A", "A.button"})) << "gizmo lines are not GUI controls";
    GameObject::Destroy(go);
    // Two frames follow Destroy, so the check does not rely on the object being gone from the
    // first pass.
    Frame();
    Frame();
    EXPECT_TRUE(Gizmos::lastPass().empty());
}

}  // namespace

}  // namespace ImmediatePassTestLocal

}  // namespace EngineTest
