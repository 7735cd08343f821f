/*
 * Checks how UIUtil::GetPrefab finds or makes a screen under a root object, with the template
 * given as an object, a screen component or a UIResc record. Unless a copy is forced, a screen
 * already below the root is returned; otherwise the template is cloned, placed under the root and
 * initialised. The probe screens write their hooks to the shared journal, which tells a reused
 * screen from a fresh copy.
 */
#include "ui/framework/UIUtil.h"

#include "UIFixture.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using UITest::ProbeUI;
using UITest::TakeJournal;
using UITest::UIFixture;

class UIUtilGetPrefabTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        root = MakeUIObject("Background");
        Engine::GameObject* holder = MakeUIObject("Holder", root);
        existing = MakeUIObject("Existing", holder)->AddComponent<ProbeUI>();
        panel = MakeUIObject("Panel");
        // A turned and enlarged template, so a copy that kept this pose would fail the reset
        // checks.
        panel->transform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 45.0f));
        panel->transform()->SetLocalScale(Engine::Vector3(3.0f, 3.0f, 3.0f));
        MakeUIObject("Content", panel)->AddComponent<ProbeUI>();
        // Adding the probes has already logged OnEnable lines; dropping them leaves only what
        // GetPrefab causes.
        TakeJournal();
    }

    Engine::GameObject* root = nullptr;
    Engine::GameObject* panel = nullptr;
    ProbeUI* existing = nullptr;
};

TEST_F(UIUtilGetPrefabTest, WithoutForceAnExistingDeepScreenIsTakenAsItIs) {
    // The existing screen sits two levels down, so the search must go deeper than direct children.
    EXPECT_EQ(UIUtil::GetPrefab<ProbeUI>(root, panel), existing);
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Holder"}));
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(UIUtilGetPrefabTest, ForceCopiesUnderTheRootWithAResetPoseAndInitialisesOnce) {
    ProbeUI* made = UIUtil::GetPrefab<ProbeUI>(root, panel, true);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, existing);
    EXPECT_EQ(made->gameObject()->name(), "Content");
    Engine::Transform* copy = made->transform()->parent();
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->parent(), root->transform());
    EXPECT_EQ(copy->localScale(), Engine::Vector3::one);
    EXPECT_EQ(copy->localRotation(), Engine::Quaternion::identity);
    EXPECT_EQ(copy->localPosition(), Engine::Vector3::zero);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Content.OnEnable", "Content.Init"}));
}

TEST_F(UIUtilGetPrefabTest, WithoutARootTheCopyIsLeftAtTheTopAndNoneIsReturned) {
    EXPECT_EQ(UIUtil::GetPrefab<ProbeUI>(nullptr, panel), nullptr);
    Engine::GameObject* copy = Engine::GameObject::Find("Panel(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    // Cloning alone wakes the screen; with no root, Init does not follow.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Content.OnEnable"}));
}

TEST_F(UIUtilGetPrefabTest, ScreenAndRecordFormsUseTheirObjectAsTheTemplate) {
    Engine::GameObject* other = MakeUIObject("Other");
    // Other holds no screen yet, so a copy is made without force. The template is Content itself,
    // not Panel, hence the clone's name.
    ProbeUI* fromScreen = UIUtil::GetPrefab<ProbeUI>(other, panel->transform()->GetChild(0)->GetComponent<ProbeUI>());
    ASSERT_NE(fromScreen, nullptr);
    EXPECT_EQ(fromScreen->gameObject()->name(), "Content(Clone)");
    EXPECT_EQ(fromScreen->transform()->parent(), other->transform());

    Engine::GameObject* third = MakeUIObject("Third");
    ProbeUI* content = panel->transform()->GetChild(0)->GetComponent<ProbeUI>();
    ProbeUI* fromRecord = UIUtil::GetPrefab<ProbeUI>(third, UIResc(content));
    ASSERT_NE(fromRecord, nullptr);
    EXPECT_EQ(fromRecord->transform()->parent(), third->transform());

    EXPECT_EQ(UIUtil::GetPrefab<ProbeUI>(MakeUIObject("Empty"), UIResc()), nullptr);
}

}  // namespace
