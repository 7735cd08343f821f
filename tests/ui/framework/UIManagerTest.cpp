/*
 * Tests a manager that keeps screens in a fixed array of slots and adds, finds, copies, shows,
 * removes and clears them by slot number. Each test starts from a manager with ten slots and a
 * separate template named Box. Probe screens note their calls in a shared journal, so the order of
 * steps is compared as text, while failures are read from the captured error log. Init is a
 * separate step, which picks the UI camera and sees to an audio listener, so only the tests that
 * need those call it.
 */
#include "ui/framework/UIManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/loop/Application.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace UIManagerTestLocal {

namespace {

using UITest::OtherUI;
using UITest::ProbeUI;
using UITest::TakeJournal;
using UITest::UIFixture;

class UIManagerTest : public UIFixture {
protected:
    // Also called by hand, after Reset, inside the loops of two tests to rebuild the scene for
    // each case. Whatever is added here must therefore bear being run more than once on the same
    // fixture.
    void SetUp() override {
        UIFixture::SetUp();
        managerObject = MakeUIObject("Manager");
        manager = managerObject->AddComponent<UIManager>();
        // Makes slots 0 to 9 valid. Without this call the manager has no slots and Add gives null.
        manager->NewBases(10);
        // A template screen at hand, kept out of the way so that searches do not find it.
        templateObject = MakeUIObject("Box");
        templateObject->AddComponent<ProbeUI>();
        // The canvas sits on a child and not on the screen's own object, so the camera tests also
        // show that canvases are looked up among descendants.
        MakeUIObject("Body", templateObject)->AddComponent<Engine::Canvas>();
        TakeJournal();
    }

    UIResc BoxResc() const { return UIResc(templateObject->GetComponent<ProbeUI>()); }

    // The new object has no ProbeUI, so Add has to attach one. The journal is emptied afterwards,
    // which also discards entries a test had not yet read: take those before calling this.
    ProbeUI* Fill(int slot, const std::string& name, bool active = true) {
        Engine::GameObject* go = MakeUIObject(name, managerObject);
        auto* screen = manager->Add<ProbeUI>(slot, go, nullptr, active);
        TakeJournal();
        return screen;
    }

    Engine::GameObject* managerObject = nullptr;
    UIManager* manager = nullptr;
    Engine::GameObject* templateObject = nullptr;
};

TEST_F(UIManagerTest, AddAdoptsInitialisesThenAppliesTheFlagsInOrder) {
    struct Case {
        bool active;
        bool isStatic;
        std::vector<std::string> journal;
    };
    // Init comes first, then the active flag, then the static flag. Both cases use slot 3, so the
    // second replaces the first screen, and the missing "S.Clear" shows that the displaced screen
    // is not cleared.
    const Case cases[] = {
        {false, false, {"S.Init", "S.SetActive(false)", "S.SetStatic(false)"}},
        {true, true, {"S.Init", "S.SetActive(true)", "S.SetStatic(true)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        Engine::GameObject* go = MakeUIObject("S");
        go->AddComponent<ProbeUI>();
        // Drops the OnEnable that came from adding the component, so only the calls made by Add
        // remain.
        TakeJournal();
        ProbeUI* screen = manager->Add<ProbeUI>(3, go, nullptr, c.active, c.isStatic);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(TakeJournal(), c.journal);
        EXPECT_EQ(manager->At(3), screen);
        // No parent was given, so the object is hung under the manager.
        EXPECT_EQ(go->transform()->parent(), managerObject->transform());
        EXPECT_EQ(screen->isActive(), c.active);
        EXPECT_EQ(screen->isStatic, c.isStatic);
    }
}

TEST_F(UIManagerTest, AddKeepsAnObjectThatAlreadyLiesUnderItsParentAndAddsAMissingScreen) {
    Engine::GameObject* parent = MakeUIObject("Parent");
    Engine::GameObject* inner = MakeUIObject("Inner", parent);
    // A marker: the position must still be 4 after Add, which shows that the object was left as it
    // lay.
    inner->transform()->SetLocalPosition(Engine::Vector3(4.0f, 0.0f, 0.0f));
    Engine::GameObject* deepInner = MakeUIObject("DeepInner", inner);

    // The parent given is the object itself: it stays where it is.
    ProbeUI* screen = manager->Add<ProbeUI>(1, inner, inner, true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(inner->transform()->parent(), parent->transform());
    EXPECT_EQ(inner->transform()->localPosition(), Engine::Vector3(4.0f, 0.0f, 0.0f));

    // The parent given is a child of the object: no loop is made.
    EXPECT_NE(manager->Add<OtherUI>(2, inner, deepInner), nullptr);
    // Hanging the object under its own child would close a loop in the hierarchy, so Add has to
    // leave the two as they are and still succeed.
    EXPECT_EQ(deepInner->transform()->parent(), inner->transform());
}

TEST_F(UIManagerTest, SlotsOutsideTheArrayGiveNoneAndChangeNothing) {
    Engine::GameObject* go = MakeUIObject("Out");
    // With ten slots, -1 lies just below the range, 10 is the first index past the end and 81 is
    // far outside.
    for (int slot : {-1, 10, 81}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(manager->Add<ProbeUI>(slot, go, nullptr), nullptr);
        EXPECT_EQ(manager->At(slot), nullptr);
        EXPECT_EQ(manager->Active<ProbeUI>(slot, BoxResc(), nullptr, false, false), nullptr);
        manager->SetActive(false, slot);
        manager->Remove(slot);
    }
    // The object got no component, so a bad slot is turned down before Add changes anything on the
    // object.
    EXPECT_EQ(go->GetComponent<ProbeUI>(), nullptr);
    // Here the slot is valid and the object is null, which gives null as well.
    EXPECT_EQ(manager->Add<ProbeUI>(0, nullptr, nullptr), nullptr);

    // No NewBases call was made, so even slot 0 is out of range, and Clear and Shuts have to cope
    // with having no array.
    UIManager* bare = MakeUIObject("Bare")->AddComponent<UIManager>();
    EXPECT_EQ(bare->Add<ProbeUI>(0, go, nullptr), nullptr);
    bare->Clear();
    EXPECT_FALSE(bare->Shuts());
}

TEST_F(UIManagerTest, ActiveFlagMatrix) {
    // What slot 4 holds before the call: nothing, a screen of the requested type, or a screen of
    // another type.
    enum class Slot { Empty, Same, Other };
    // Where the returned screen should come from: nowhere, the slot itself, a child found by name,
    // or a new copy of the template.
    enum class Result { None, Existing, Found, Made };
    struct Case {
        const char* what;
        Slot slot;
        bool findable;  // a child named like the template lies under the manager
        bool templateOk;
        bool find;
        bool make;
        Result result;
        std::vector<std::string> errors;
    };
    // The order of attempts is slot, search, copy. A failed search logs its own error even if the
    // copy then succeeds. With nothing left to try, the manager's "active failed" is added, so
    // "not found" expects two messages and "made after the search failed" one. A template that
    // cannot be loaded logs only the load error.
    const Case cases[] = {
        {"shown again whatever the flags", Slot::Same, true, true, true, true, Result::Existing, {}},
        {"shown again without flags", Slot::Same, false, false, false, false, Result::Existing, {}},
        {"nothing asked", Slot::Empty, true, true, false, false, Result::None, {"[UI] object(Manager) active failed!"}},
        {"found", Slot::Empty, true, true, true, false, Result::Found, {}},
        {"found before made", Slot::Empty, true, true, true, true, Result::Found, {}},
        {"not found", Slot::Empty, false, true, true, false, Result::None,
         {"[UI] object(Box) find failed!", "[UI] object(Manager) active failed!"}},
        {"made after the search failed", Slot::Empty, false, true, true, true, Result::Made,
         {"[UI] object(Box) find failed!"}},
        {"made", Slot::Empty, false, true, false, true, Result::Made, {}},
        {"no template", Slot::Empty, false, false, false, true, Result::None, {"[UI] resource load is failed! : Nope"}},
        {"other kind is replaced", Slot::Other, false, true, false, true, Result::Made, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Slot 4 and the children of the manager must not carry over from the previous case, or a
        // leftover Box would be found by the next search.
        Reset();
        SetUp();
        ProbeUI* existing = nullptr;
        OtherUI* other = nullptr;
        if (c.slot == Slot::Same) {
            // Starts hidden, so the check that it is active afterwards proves that Active shows a
            // screen already in its slot.
            existing = Fill(4, "Existing", false);
        } else if (c.slot == Slot::Other) {
            Engine::GameObject* go = MakeUIObject("Other", managerObject);
            other = manager->Add<OtherUI>(4, go, nullptr, true);
        }
        // Has the template's name but lies under the manager, where the search looks. The template
        // lies outside, so the "not found" cases do not hit it.
        Engine::GameObject* findable = c.findable ? MakeUIObject("Box", managerObject) : nullptr;
        UIResc resc = c.templateOk ? BoxResc() : UIResc("Missing", "Nope");
        // The search and its error message go by this name, so it has to equal the name of the
        // child made above.
        if (c.templateOk) resc.uiName = "Box";

        // Capturing starts after the scene is set up, so the messages compared are those of Active
        // alone.
        Engine::LogCapture log;
        ProbeUI* got = manager->Active<ProbeUI>(4, resc, nullptr, c.find, c.make);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);

        switch (c.result) {
            case Result::None:
                EXPECT_EQ(got, nullptr);
                EXPECT_EQ(manager->At(4), nullptr);
                break;
            case Result::Existing:
                EXPECT_EQ(got, existing);
                EXPECT_TRUE(got->isActive());
                break;
            case Result::Found:
                ASSERT_NE(got, nullptr);
                EXPECT_EQ(got->gameObject(), findable);
                break;
            case Result::Made:
                ASSERT_NE(got, nullptr);
                // A copy carries the "(Clone)" suffix, which tells it from a child that was merely
                // found.
                EXPECT_EQ(got->gameObject()->name(), "Box(Clone)");
                EXPECT_EQ(got->transform()->parent(), managerObject->transform());
                break;
        }
        // Whichever way the screen was obtained, it ends up registered in the slot, shown and not
        // static.
        if (got) {
            EXPECT_EQ(manager->At(4), got);
            EXPECT_TRUE(got->isActive());
            EXPECT_FALSE(got->isStatic);
        }
        if (other) {
            // The replaced screen stays in the scene, shown and unregistered.
            EXPECT_TRUE(other->isActive());
            EXPECT_NE(manager->At(4), other);
        }
    }
}

TEST_F(UIManagerTest, FoundAndMadeScreensDrawThroughTheUICameraUnlessMadeWithADepth) {
    Engine::GameObject* cameraObject = MakeObject("Camera", managerObject);
    Engine::Camera* camera = cameraObject->AddComponent<Engine::Camera>();
    // The manager learns its camera in Init, so this must come after the camera is added and
    // before any screen is made.
    manager->Init();
    ASSERT_EQ(manager->uiCamera(), camera);

    ProbeUI* made = manager->AddByMake<ProbeUI>(1, BoxResc(), nullptr, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponentInChildren<Engine::Canvas>()->worldCamera(), camera);

    // This overload takes a depth first, here 930, then the slot. It leaves the canvas's camera
    // unset, unlike the call above.
    ProbeUI* withDepth = manager->AddByMake<ProbeUI>(930, 2, BoxResc(), nullptr, true);
    ASSERT_NE(withDepth, nullptr);
    EXPECT_EQ(withDepth->GetComponentInChildren<Engine::Canvas>()->worldCamera(), nullptr);

    Engine::GameObject* found = MakeUIObject("Found", managerObject);
    MakeUIObject("Inner", found)->AddComponent<Engine::Canvas>();
    // Built from a name alone, which is all a search needs.
    UIResc byName("Found");
    EXPECT_NE(manager->AddByFind<ProbeUI>(3, byName, nullptr, true), nullptr);
    EXPECT_EQ(found->GetComponentInChildren<Engine::Canvas>()->worldCamera(), camera);

    // A hidden screen's canvases are not active descendants and stay as they are.
    ProbeUI* hidden = manager->AddByMake<ProbeUI>(4, BoxResc(), nullptr, false);
    ASSERT_NE(hidden, nullptr);
    // The true includes inactive objects in the lookup. Without it the canvas of the hidden screen
    // would not be found, and the call would go through a null pointer.
    EXPECT_EQ(hidden->GetComponentInChildren<Engine::Canvas>(true)->worldCamera(), nullptr);
}

TEST_F(UIManagerTest, MakeAndFindFailuresAreLogged) {
    Engine::LogCapture log;
    // Gives two messages: one from loading the resource and one from the manager that asked for
    // it.
    EXPECT_EQ(manager->AddByMake<ProbeUI>(1, UIResc("Missing", "Nope"), nullptr), nullptr);
    // Slot 11 is out of range, which comes to light only after the copy is made, so the copy then
    // has to be destroyed.
    EXPECT_EQ(manager->AddByMake<ProbeUI>(11, BoxResc(), nullptr), nullptr);
    EXPECT_EQ(manager->AddByFind<ProbeUI>(1, UIResc("Nobody"), nullptr), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[UI] resource load is failed! : Nope", "[UI] object(Nope) load failed!",
                                        "[UI] object() component load failed!", "[UI] object(Nobody) find failed!"}));
    // The copy that no slot could take is not left behind.
    Engine::Application::RunFrame();
    EXPECT_EQ(Engine::GameObject::Find("Box(Clone)"), nullptr);
}

// A null parent means the manager itself, while a given parent is used even when it lies outside
// the manager.
TEST_F(UIManagerTest, MakeUIHangsTheCopyUnderTheManagerWhenNoParentIsGiven) {
    Engine::GameObject* elsewhere = MakeUIObject("Elsewhere");
    ProbeUI* a = manager->MakeUI<ProbeUI>(1, BoxResc(), nullptr, true);
    ProbeUI* b = manager->MakeUI<ProbeUI>(2, BoxResc(), elsewhere, true);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->transform()->parent(), managerObject->transform());
    EXPECT_EQ(b->transform()->parent(), elsewhere->transform());
}

TEST_F(UIManagerTest, BackKeyAsksActiveScreensUpwardsUntilOneHandlesIt) {
    // Would handle the key, but is hidden. It sits in the lowest filled slot, so if inactive
    // screens were asked it would be the first in the journal.
    ProbeUI* hiddenHandler = Fill(2, "Hidden", false);
    hiddenHandler->handlesBack = true;
    Fill(5, "Passes");
    Fill(7, "Handles")->handlesBack = true;
    Fill(9, "Later")->handlesBack = true;

    // Slot 5 is asked and declines, slot 7 handles the key, and the walk stops there, so slot 9 is
    // not asked.
    EXPECT_TRUE(manager->Shuts());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Passes.Shuts", "Handles.Shuts"}));

    // Unlike Shuts, this goes on after a screen has handled the key, so slot 9 is asked too.
    manager->ShutsAll();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Passes.Shuts", "Handles.Shuts", "Later.Shuts"}));

    // With both handlers hidden only slot 5 is left to ask, and Shuts reports false because nobody
    // took the key.
    manager->SetActive(false, 7);
    manager->SetActive(false, 9);
    TakeJournal();
    EXPECT_FALSE(manager->Shuts());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Passes.Shuts"}));
}

TEST_F(UIManagerTest, SetActiveChangesOnlyWhatDiffersAndSkipsTheIgnoredScreen) {
    ProbeUI* a = Fill(1, "A");
    ProbeUI* b = Fill(3, "B", false);
    manager->SetActive(true, 1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"A.SetActive(true)"}));  // no re-enable

    // A is the ignored screen and notes nothing. B was hidden, so it gets the call and is enabled
    // by it.
    manager->SetActiveAll(true, a);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"B.SetActive(true)", "B.OnEnable"}));
    manager->SetActiveAll(false);
    EXPECT_FALSE(a->isActive());
    EXPECT_FALSE(b->isActive());
    // The slot holds a ProbeUI, so asking for another type gives null.
    EXPECT_EQ(manager->Inactive<OtherUI>(1), nullptr);
}

TEST_F(UIManagerTest, RemoveEmptiesTheSlotBeforeClearingAndDestroysAtFrameEnd) {
    ProbeUI* screen = Fill(6, "Gone");
    // Turns false once the object is destroyed, so it shows the moment of destruction without
    // touching a dead pointer.
    Engine::Ref<ProbeUI> ref(screen);
    bool slotEmptyDuringClear = false;
    // Looks at the manager from inside Clear. It does not call the base version, so this screen
    // leaves no Clear entry in the journal.
    struct Watch : ProbeUI {
        std::function<void()> onClear;
        void Clear() override { onClear(); }
    };
    Engine::GameObject* go = MakeUIObject("Watched", managerObject);
    auto* watched = go->AddComponent<Watch>();
    // Has to be set before the screen is removed, since calling an empty std::function throws.
    watched->onClear = [&] { slotEmptyDuringClear = manager->At(8) == nullptr; };
    manager->Add<Watch>(8, go, nullptr, true);
    TakeJournal();

    manager->Remove(6);
    manager->RemoveUI(8);
    // Slot 7 is empty, so this must do nothing.
    manager->Remove(7);
    EXPECT_TRUE(slotEmptyDuringClear);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Gone.Clear"}));
    EXPECT_EQ(manager->At(6), nullptr);
    // The screen is already out of its slot but lives on until the frame ends; the next call runs
    // that frame.
    EXPECT_TRUE(ref);
    Engine::Application::RunFrame();
    EXPECT_FALSE(ref);
}

TEST_F(UIManagerTest, ClearClearsEveryScreenUpwardsAndDropsTheSlotsButNotTheScreens) {
    // Slot 4 is filled before slot 1, so the expected "B.Clear", "A.Clear" shows that the order
    // follows slot numbers and not registration. B is hidden and is cleared all the same.
    ProbeUI* a = Fill(4, "A");
    Fill(1, "B", false);
    Engine::Ref<ProbeUI> ref(a);

    manager->Clear();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"B.Clear", "A.Clear"}));
    // The slot array itself is gone, not just its contents.
    EXPECT_FALSE(manager->isValid());
    EXPECT_EQ(manager->At(4), nullptr);
    // Destruction waits for the frame's end, so only after a frame can the test tell that Clear
    // destroyed nothing.
    Engine::Application::RunFrame();
    EXPECT_TRUE(ref);

    // A second Clear finds no slots and must not clear the screens again.
    manager->Clear();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(UIManagerTest, InitWithoutSlotsLogs) {
    UIManager* bare = MakeUIObject("Group")->AddComponent<UIManager>();
    Engine::LogCapture log;
    bare->Init();
    EXPECT_EQ(log.Messages(Engine::LogType::Error), (std::vector<std::string>{"[UI] groupUI(Group) init failed!"}));
}

TEST_F(UIManagerTest, InitFindsTheCameraBelowFirstThenAbove) {
    Engine::GameObject* top = MakeObject("Top");
    Engine::Camera* above = top->AddComponent<Engine::Camera>();
    // Puts the manager below the object with the camera, so at first only a search upwards can
    // find one.
    managerObject->transform()->SetParent(top->transform(), false);
    manager->Init();
    EXPECT_EQ(manager->uiCamera(), above);

    Engine::GameObject* hiddenCamera = MakeObject("HiddenCamera", managerObject);
    hiddenCamera->AddComponent<Engine::Camera>();
    // Made before the usable camera, so a search that did not skip inactive objects would meet
    // this one first.
    hiddenCamera->SetActive(false);
    Engine::Camera* below = MakeObject("Camera", managerObject)->AddComponent<Engine::Camera>();
    // Init searches afresh and replaces the camera it found before. Now that an active one lies
    // below the manager, it wins over the one above.
    manager->Init();
    EXPECT_EQ(manager->uiCamera(), below);
}

TEST_F(UIManagerTest, InitMakesSureOneEnabledAudioListenerHears) {
    // The listener already in the scene, if there is one. Only Enabled counts as hearing; the
    // other kinds must not keep Init from adding its own.
    enum class Other { None, Enabled, Disabled, OnInactiveObject };
    struct Case {
        const char* what;
        bool camera;
        Other other;
        // Whether Init is expected to put a listener on the camera's object.
        bool added;
    };
    const Case cases[] = {
        {"nobody hears", true, Other::None, true},
        {"someone hears", true, Other::Enabled, false},
        {"a disabled one does not hear", true, Other::Disabled, true},
        {"one on an inactive object does not hear", true, Other::OnInactiveObject, true},
        {"no camera, no listener", false, Other::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        SetUp();
        Engine::GameObject* cameraObject = MakeObject("Camera", managerObject);
        // The object exists in each case and only the component is left out, so the check at the
        // end can always look on it for a listener.
        if (c.camera) cameraObject->AddComponent<Engine::Camera>();
        if (c.other != Other::None) {
            Engine::GameObject* ears = MakeObject("Ears");
            auto* listener = ears->AddComponent<Engine::AudioListener>();
            if (c.other == Other::Disabled) listener->SetEnabled(false);
            if (c.other == Other::OnInactiveObject) ears->SetActive(false);
        }
        manager->Init();
        EXPECT_EQ(cameraObject->GetComponent<Engine::AudioListener>() != nullptr, c.added);
    }
}

}  // namespace

}  // namespace UIManagerTestLocal
