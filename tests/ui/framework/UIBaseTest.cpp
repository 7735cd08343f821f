/*
 * Tests how a screen is copied from a template, placed under a parent, initialised and shown or
 * hidden, and how its active state is read. The fixture builds a parent, an object without a
 * screen and a template carrying a ProbeUI. The probe notes its calls in a journal, which
 * TakeJournal returns and empties, so the order of steps can be compared as text.
 */
#include "ui/framework/UIBase.h"

#include "engine/loop/Application.h"
#include "tests/ui/UIFixture.h"
#include "ui/framework/UIBaseTooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UIBaseTestLocal {

namespace {

using UITest::OtherUI;
using UITest::ProbeUI;
using UITest::TakeJournal;
using UITest::UIFixture;

class UIBaseTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        parent = MakeUIObject("Content");
        plain = MakeUIObject("Custom");
        screen = MakeUIObject("Screen");
        screen->AddComponent<ProbeUI>();
        // Drops what the template itself noted while being built, so a test sees only its own
        // calls.
        TakeJournal();
    }

    Engine::GameObject* parent = nullptr;
    Engine::GameObject* plain = nullptr;
    Engine::GameObject* screen = nullptr;
};

TEST_F(UIBaseTest, MakeUICopiesUnderTheParentThenInitialisesAndApplies) {
    struct Case {
        bool active;
        std::vector<std::string> journal;
    };
    // OnEnable comes before Init, so a screen cannot count on Init having run when it is first
    // enabled. The active flag is applied last, so a screen made hidden is initialised too.
    const Case cases[] = {
        {true, {"Screen(Clone).OnEnable", "Screen(Clone).Init", "Screen(Clone).SetActive(true)"}},
        {false, {"Screen(Clone).OnEnable", "Screen(Clone).Init", "Screen(Clone).SetActive(false)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        ProbeUI* made = UIBase::MakeUI<ProbeUI>(parent, UIResc(screen->GetComponent<ProbeUI>()), c.active);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->transform()->parent(), parent->transform());
        EXPECT_EQ(made->isActive(), c.active);
        EXPECT_EQ(TakeJournal(), c.journal);
    }
}

TEST_F(UIBaseTest, MakeUIAddsAMissingScreenOnlyWhenAsked) {
    // This template carries a tooltip component but no ProbeUI, so the copy lacks the requested
    // type.
    auto* tooltipTemplate = plain->AddComponent<UIBaseTooltip>();
    Engine::LogCapture log;
    EXPECT_EQ(UIBase::MakeUI<ProbeUI>(parent, UIResc(tooltipTemplate)), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"[UI] component isn't exists!"}));
    // Destruction takes effect at the end of a frame, so one must run before the rejected copy can
    // be expected to be gone.
    Engine::Application::RunFrame();
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_EQ(Engine::GameObject::Find("Custom(Clone)"), nullptr);

    // The third argument is the active flag; the fourth asks for the missing component to be added
    // instead of failing.
    OtherUI* added = UIBase::MakeUI<OtherUI>(parent, UIResc(tooltipTemplate), true, true);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->transform()->parent(), parent->transform());
}

TEST_F(UIBaseTest, MakeUIFailuresAreLogged) {
    Engine::LogCapture log;
    EXPECT_EQ(UIBase::MakeUI<ProbeUI>(nullptr, UIResc(screen->GetComponent<ProbeUI>())), nullptr);
    EXPECT_EQ(UIBase::MakeUI<ProbeUI>(parent, UIResc()), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[UI] parent isn't exists!", "[UI] object instant is failed!"}));
    // A copy of the probe would have noted OnEnable, so an empty journal shows that neither
    // failure got as far as making one.
    EXPECT_TRUE(TakeJournal().empty());
}

// isActive reads only the object's own switch, so it stays true under an inactive parent, while
// isActiveInHierarchy takes the parent into account.
TEST_F(UIBaseTest, ActiveMeansTheObjectsOwnSwitch) {
    auto* probe = screen->GetComponent<ProbeUI>();
    screen->transform()->SetParent(parent->transform(), false);
    parent->SetActive(false);
    EXPECT_TRUE(probe->isActive());
    EXPECT_FALSE(probe->isActiveInHierarchy());
    probe->SetActive(false);
    EXPECT_FALSE(probe->isActive());
    EXPECT_EQ(probe->rectTransform(), screen->transform());
    // An object made with MakeObject has no rect transform, and the accessor then gives null.
    EXPECT_EQ(MakeObject("Plain")->AddComponent<ProbeUI>()->rectTransform(), nullptr);
}

}  // namespace

}  // namespace UIBaseTestLocal
