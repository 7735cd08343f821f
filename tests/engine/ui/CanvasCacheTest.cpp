/*
 * Checks that answers the UI keeps between frames stay right when the things they rest on change:
 * draw order, canvas parents, root canvas sizes, scale factors, component lookups and the
 * placement of camera canvases. Many tests walk a table of cases: SetUp starts a fresh world, a
 * scene is built, frames let it settle, one change is applied, and the result is compared with a
 * fresh build or with expected values. Asking before the change matters, because an answer that
 * was never asked for has nothing stale to show.
 */
#include "UiFixture.h"

#include "engine/math/Mathf.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasDrawOrder.h"
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <functional>
#include <memory>

namespace CanvasCacheTestLocal {

using namespace Engine;

namespace {

// Two root canvases of the same order under plain holders, nested canvases (one disabled), a
// plain container of two images, and a subtree on no canvas.
struct UiScene {
    Transform* holderA = nullptr;
    Transform* holderB = nullptr;
    Canvas* main = nullptr;
    Canvas* other = nullptr;
    Canvas* inner = nullptr;
    Canvas* popup = nullptr;
    Canvas* hidden = nullptr;  // disabled, so what is under it is not drawn
    // Holds images A and B, and has no graphic of its own until a case adds one.
    Transform* group = nullptr;
    // Has no canvas above it, so LooseBox is not drawn until a case moves this under one.
    Transform* loose = nullptr;
    std::vector<Ref<Image>> images;  // a destroyed graphic reads as none
};

class CanvasCacheTest : public UiTest::UiFixture {
public:
    using UiFixture::Box;

    static Canvas* CanvasOn(RectTransform* rt) { return rt->gameObject()->AddComponent<Canvas>(); }

    static UiScene MakeScene() {
        UiScene s;
        s.holderA = GameObject::Create("HolderA")->transform();
        // Both root canvases have the same sorting order, so the place of their holders among the
        // roots decides which is drawn first. The case that swaps the holders relies on this.
        s.holderB = GameObject::Create("HolderB")->transform();
        s.main = CanvasOn(Ui("Main", s.holderA));
        s.other = CanvasOn(Ui("Other", s.holderB));
        // The tests pick images by index, so the order of these pushes matters: Back is 0, A is 1
        // and B is 2. A new image belongs at the end.
        s.images.push_back(Box("Back", s.main->transform(), 0, 0, 10, 10));
        s.group = Ui("Group", s.main->transform());
        s.images.push_back(Box("A", s.group, 0, 0, 10, 10));
        s.images.push_back(Box("B", s.group, 0, 0, 10, 10));
        s.inner = CanvasOn(Ui("Inner", s.main->transform()));
        s.images.push_back(Box("InnerBox", s.inner->transform(), 0, 0, 10, 10));
        s.popup = CanvasOn(Ui("Popup", s.main->transform()));
        s.images.push_back(Box("PopupBox", s.popup->transform(), 0, 0, 10, 10));
        s.hidden = CanvasOn(Ui("Hidden", s.main->transform()));
        s.hidden->SetEnabled(false);
        s.images.push_back(Box("HiddenBox", s.hidden->transform(), 0, 0, 10, 10));
        s.images.push_back(Box("Front", s.main->transform(), 0, 0, 10, 10));
        s.images.push_back(Box("OtherBox", s.other->transform(), 0, 0, 10, 10));
        s.loose = Ui("Loose");
        s.images.push_back(Box("LooseBox", s.loose, 0, 0, 10, 10));
        return s;
    }
};

// The drawing order as graphic@canvas/batch#depth, then every image's own depth (-1 when not drawn).
std::vector<std::string> Order(const UiScene& s) {
    std::vector<std::string> out;
    // Reads the order as it stands, with no call to Build here, so the caller decides when it is
    // brought up to date.
    for (const CanvasDrawOrder::Drawn& d : CanvasDrawOrder::drawn()) {
        out.push_back(d.graphic->name() + "@" + d.canvas->name() + "/" + d.sortingCanvas->name() + "#" +
                      std::to_string(d.depth));
    }
    for (const Ref<Image>& ref : s.images) {
        // A destroyed image gives no entry and an added one gives an extra entry, so these changes
        // show in the length of the list as well.
        if (const Image* image = ref.get()) out.push_back(image->name() + ":" + std::to_string(image->depth()));
    }
    return out;
}

std::vector<std::string> FreshOrder(const UiScene& s) {
    // Marking the order dirty makes Build work it out again instead of keeping what it has. This
    // replaces the kept order, so a caller that wants to compare the two must copy the kept one
    // with Order first.
    CanvasDrawOrder::MarkDirty();
    CanvasDrawOrder::Build();
    return Order(s);
}

// Writes the rect transform notices its object gets, as "object.Parent" and "object.Size".
class RectWatcher : public UIBehaviour {
public:
    void OnTransformParentChanged() override { UiTest::Events().push_back(name() + ".Parent"); }
    void OnRectTransformDimensionsChange() override { UiTest::Events().push_back(name() + ".Size"); }
};

// Moves a container to the front of its siblings at its layout rebuild, or when its own object
// is moved: code that the layout pass runs.
class Mover : public UIBehaviour, public ICanvasElement {
public:
    // Null until a test sets it, so notices that arrive while the scene is being set up move
    // nothing.
    Transform* target = nullptr;
    // Puts this object in the registry's layout queue, which leads to Rebuild being called during
    // the next pass.
    void Queue() { CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this, *this); }
    void Rebuild(CanvasUpdate executing) override {
        // Other stages are ignored, so the move happens in the layout stage and not after it.
        if (executing == CanvasUpdate::Layout) Move();
    }
    Transform* elementTransform() const override { return transform(); }
    // The second way to set off the move: a change of this object's own parent is enough, with no
    // queueing.
    void OnTransformParentChanged() override { Move(); }

private:
    void Move() {
        if (target) target->SetAsFirstSibling();
    }
};

// Through the plain transform, as code that does not know about rect transforms moves things.
void Reparent(Transform* t, Transform* parent) { t->SetParent(parent, true); }

// A change to the scene and the name that the test trace shows for it. It has to alter the draw
// order or the depth of some image, because the test also expects the result to differ from the
// order before.
struct Change {
    const char* what;
    std::function<void(UiScene&)> apply;
};

const std::vector<Change>& Changes() {
    // Built on first use and shared by later calls. The lambdas capture nothing and work on the
    // scene passed to them, so they can run again on a new scene.
    static const std::vector<Change> changes = {
        {"container made first sibling", [](UiScene& s) { s.group->SetAsFirstSibling(); }},
        {"container moved into a nested canvas", [](UiScene& s) { Reparent(s.group, s.inner->transform()); }},
        {"container moved off every canvas", [](UiScene& s) { Reparent(s.group, s.loose); }},
        {"loose subtree moved into a canvas", [](UiScene& s) { Reparent(s.loose, s.other->transform()); }},
        {"container deactivated", [](UiScene& s) { s.group->gameObject()->SetActive(false); }},
        {"graphic disabled", [](UiScene& s) { s.images[1]->SetEnabled(false); }},
        {"graphic destroyed", [](UiScene& s) { Object::DestroyImmediate(s.images[2]->gameObject()); }},
        {"graphic added", [](UiScene& s) { s.images.push_back(CanvasCacheTest::Box("New", s.group, 0, 0, 10, 10)); }},
        {"graphic added to a container", [](UiScene& s) { s.images.push_back(s.group->gameObject()->AddComponent<Image>()); }},
        {"nested canvas takes its own sorting", [](UiScene& s) { s.inner->SetOverrideSorting(true); }},
        {"root canvas order lowered", [](UiScene& s) { s.other->SetSortingOrder(-1); }},
        {"root holders swapped", [](UiScene& s) { s.holderB->SetAsFirstSibling(); }},
        {"nested canvas disabled", [](UiScene& s) { s.inner->SetEnabled(false); }},
        {"disabled canvas enabled", [](UiScene& s) { s.hidden->SetEnabled(true); }},
        {"disabled canvas removed", [](UiScene& s) { Object::DestroyImmediate(s.hidden); }},
        {"disabled canvas added over a container",
         [](UiScene& s) {
             // The canvas is disabled before it is attached, so it is never enabled on this
             // object. The order must change all the same, because A and B now lie under a
             // disabled canvas and are no longer drawn.
             auto canvas = std::make_unique<Canvas>();
             canvas->SetEnabled(false);
             s.group->gameObject()->AddComponent(std::move(canvas));
         }},
        {"nested canvas moved out to a root", [](UiScene& s) { Reparent(s.popup->transform(), nullptr); }},
        {"root canvas moved under another", [](UiScene& s) { Reparent(s.holderB, s.group); }},
    };
    return changes;
}

}  // namespace

TEST_F(CanvasCacheTest, KeptDrawOrderMatchesAFreshOneAfterEveryChange) {
    // Every frame's layout pass asks for the order; a hit test asks for it in between.
    const std::pair<const char*, std::function<void()>> askers[] = {
        {"layout pass", [] { Frame(); }},
        {"hit test", [] { CanvasDrawOrder::Build(); }},
    };
    for (const auto& [asker, ask] : askers) {
        for (const Change& c : Changes()) {
            SCOPED_TRACE(std::string(asker) + ": " + c.what);
            // GoogleTest calls SetUp once per test, so the loop calls it again to give each change
            // a fresh world.
            SetUp();
            UiScene s = MakeScene();
            Frames(2);
            const std::vector<std::string> before = Order(s);
            // Shows that the kept order was right before the change, and leaves a newly built one
            // in place for the change to outdate.
            ASSERT_EQ(before, FreshOrder(s));
            c.apply(s);
            ask();
            const std::vector<std::string> kept = Order(s);
            // Without this, a change that left the order alone would pass even if nothing had been
            // rebuilt.
            EXPECT_NE(kept, before);
            EXPECT_EQ(kept, FreshOrder(s));
        }
    }
}

TEST_F(CanvasCacheTest, KeptDrawOrderSeesTreesChangedDuringThePass) {
    struct Case {
        const char* what;
        std::function<void(UiScene&, Mover& onRoot, Mover& onChild)> start;
    };
    // The cases reach Move by three ways: the layout queue, a parent notice on a nested object,
    // and a parent notice on the root canvas. Each puts the group first among the children of
    // Main, so A and B are then drawn before Back.
    const Case cases[] = {
        {"at a layout rebuild", [](UiScene&, Mover&, Mover& onChild) { onChild.Queue(); }},
        {"as the layout pass finds a rect transform moved",
         [](UiScene& s, Mover&, Mover& onChild) { Reparent(onChild.transform(), s.inner->transform()); }},
        // Under a new holder inside its old one, the root keeps its place among the roots.
        {"as the layout pass finds a root canvas moved",
         [](UiScene& s, Mover&, Mover&) {
             Transform* holder = GameObject::Create("InnerHolder")->transform();
             Reparent(holder, s.holderA);
             Reparent(s.main->transform(), holder);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        UiScene s = MakeScene();
        // Both movers join before the settling frames but get their target after the order is
        // recorded, so they cannot disturb it.
        auto* onRoot = s.main->gameObject()->AddComponent<Mover>();
        auto* onChild = Ui("Mover", s.main->transform())->gameObject()->AddComponent<Mover>();
        Frames(2);
        const std::vector<std::string> before = Order(s);
        onRoot->target = s.group;
        onChild->target = s.group;
        c.start(s, *onRoot, *onChild);
        // The group moves while this frame runs, so an order worked out early in the pass and kept
        // to its end would be out of date.
        Frame();
        const std::vector<std::string> kept = Order(s);
        EXPECT_NE(kept, before);
        EXPECT_EQ(kept, FreshOrder(s));
    }
}

TEST_F(CanvasCacheTest, CanvasParentsFollowChangesMadeAfterAnAnswer) {
    struct Case {
        const char* what;
        std::function<void(UiScene&)> apply;
        const char* rootOfPopup;
        bool popupIsRoot;
        // The canvas nearest above image A, with "-" for none.
        const char* canvasOfA;
    };
    // rootCanvas gives the topmost enabled canvas and canvas gives the nearest one. When HolderA
    // moves under Other, Popup's root becomes Other while A still belongs to Main. When Main is
    // disabled, Popup has no enabled canvas above it and becomes its own root, and A is left with
    // none.
    const Case cases[] = {
        {"unchanged", [](UiScene&) {}, "Main", false, "Main"},
        {"parent canvas disabled", [](UiScene& s) { s.main->SetEnabled(false); }, "Popup", true, "-"},
        {"moved to the top through the plain transform", [](UiScene& s) { Reparent(s.popup->transform(), nullptr); }, "Popup",
         true, "Main"},
        {"moved under another root", [](UiScene& s) { Reparent(s.popup->transform(), s.other->transform()); }, "Other", false,
         "Main"},
        {"its root moved under another root", [](UiScene& s) { Reparent(s.holderA, s.other->transform()); }, "Other", false,
         "Main"},
        {"a canvas enabled in between",
         [](UiScene& s) {
             // The new canvas on the group is itself nested in Main. Popup's root therefore stays
             // Main, while the nearest canvas of A becomes Group.
             Reparent(s.popup->transform(), s.group);
             CanvasCacheTest::CanvasOn(static_cast<RectTransform*>(s.group));
         },
         "Main", false, "Group"},
    };
    auto nameOf = [](const Canvas* c) { return c ? c->name() : std::string("-"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        UiScene s = MakeScene();
        Frame();
        // These questions come before the change so that there are answers to outdate. No frame
        // runs between the change and the checks below, so the lookups have to notice it without
        // help from a layout pass.
        ASSERT_EQ(s.popup->rootCanvas(), s.main);
        ASSERT_FALSE(s.popup->isRootCanvas());
        ASSERT_EQ(s.images[1]->canvas(), s.main);
        c.apply(s);
        EXPECT_EQ(nameOf(s.popup->rootCanvas()), c.rootOfPopup);
        EXPECT_EQ(s.popup->isRootCanvas(), c.popupIsRoot);
        EXPECT_EQ(nameOf(s.images[1]->canvas()), c.canvasOfA);
    }
}

// Each enabled canvas as "name:width x height".
std::vector<std::string> CanvasSizes() {
    std::vector<std::string> out;
    // The canvases come in the order they were enabled, so the expected lists follow the order in
    // which MakeScene adds them. Hidden is missing because it is disabled.
    for (const Canvas* c : Canvas::EnabledCanvases()) {
        const Vector2 size = c->rectTransform()->sizeDelta();
        out.push_back(c->name() + ":" + std::to_string(static_cast<int>(size.x)) + "x" +
                      std::to_string(static_cast<int>(size.y)));
    }
    return out;
}

TEST_F(CanvasCacheTest, RootCanvasesTakeTheScreenAfterTheRootsOrTheScreenChange) {
    struct Case {
        const char* what;
        std::function<void(UiScene&)> apply;
        std::vector<std::string> sizes;
    };
    // Root canvases take the screen size and nested ones keep their own 100 by 100. With Main
    // disabled, Inner and Popup become roots and grow to 800 by 600. In the last case Other is
    // already nested when the screen changes to 640 by 480, so it keeps the 800 by 600 it had as a
    // root while Main takes the new size.
    const Case cases[] = {
        {"unchanged", [](UiScene&) {}, {"Main:800x600", "Other:800x600", "Inner:100x100", "Popup:100x100"}},
        {"screen resized", [](UiScene&) { Screen::SetSize(640, 480); },
         {"Main:640x480", "Other:640x480", "Inner:100x100", "Popup:100x100"}},
        {"a nested canvas moved to the top", [](UiScene& s) { Reparent(s.popup->transform(), nullptr); },
         {"Main:800x600", "Other:800x600", "Inner:100x100", "Popup:800x600"}},
        {"a nested canvas's parent canvas disabled", [](UiScene& s) { s.main->SetEnabled(false); },
         {"Other:800x600", "Inner:800x600", "Popup:800x600"}},
        {"a root moved under another root and the screen resized",
         [](UiScene& s) {
             Reparent(s.holderB, s.main->transform());
             Screen::SetSize(640, 480);
         },
         {"Main:640x480", "Other:800x600", "Inner:100x100", "Popup:100x100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This also brings back the 800 by 600 screen, which the case after the resized one
        // depends on.
        SetUp();
        UiScene s = MakeScene();
        Frames(2);
        c.apply(s);
        Frame();
        EXPECT_EQ(CanvasSizes(), c.sizes);
    }
}

TEST_F(CanvasCacheTest, NearestCanvasIsTheFirstEnabledAmongTheObjectsComponents) {
    RectTransform* rt = Ui("Twice");
    // With two canvases on one object, the order of the components has to decide which one its
    // children belong to.
    Canvas* first = CanvasOn(rt);
    Canvas* second = CanvasOn(rt);
    Image* image = Box("Image", rt, 0, 0, 10, 10);
    EXPECT_EQ(image->canvas(), first);
    // Enabled again, the first canvas now comes after the second in enabling order.
    first->SetEnabled(false);
    EXPECT_EQ(image->canvas(), second);
    first->SetEnabled(true);
    // A lookup that took the earliest enabled canvas would give the second one here.
    EXPECT_EQ(image->canvas(), first);
}

TEST_F(CanvasCacheTest, LayoutPassStillSeesRectTransformsMovedBehindItsBack) {
    struct Case {
        const char* what;
        std::function<void(Transform* item, Transform* big, Transform* otherHolder, Transform* root)> apply;
        std::vector<std::string> events;
    };
    // Moving the item changes its parent and its size, and the parent notice comes first. Moving
    // the root canvas changes only its parent, and the item below it gets no notice at all.
    const Case cases[] = {
        {"item moved to a bigger panel", [](Transform* item, Transform* big, Transform*, Transform*) { Reparent(item, big); },
         {"Item.Parent", "Item.Size"}},
        {"root canvas moved to another holder",
         [](Transform*, Transform*, Transform* otherHolder, Transform* root) { Reparent(root, otherHolder); }, {"Root.Parent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Transform* holder = GameObject::Create("Holder")->transform();
        Transform* otherHolder = GameObject::Create("OtherHolder")->transform();
        RectTransform* root = Ui("Root", holder);
        CanvasOn(root);
        root->gameObject()->AddComponent<RectWatcher>();
        RectTransform* small = Place(Ui("Small", root), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
        RectTransform* big = Place(Ui("Big", root), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 400});
        // The item stretches with its parent, so going from the 100 by 100 panel to the 400 by 400
        // one changes its size without anyone setting it.
        RectTransform* item = Place(Ui("Item", small), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        item->gameObject()->AddComponent<RectWatcher>();
        Frames(2);
        // Throws away the notices caused by building the scene.
        UiTest::TakeEvents();
        Frame();
        // A frame in which nothing changed must give no notices, so those collected later can only
        // come from the change.
        ASSERT_EQ(UiTest::TakeEvents(), std::vector<std::string>{});
        c.apply(item, big, otherHolder, root);
        Frame();
        EXPECT_EQ(UiTest::TakeEvents(), c.events);
    }
}

TEST_F(CanvasCacheTest, ScalerFollowsTheScreenAndACopyScalesItsOwnCanvas) {
    Canvas* canvas = OverlayCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1280, 720});
    scaler->SetMatchWidthOrHeight(0.5f);
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    struct Step {
        int width, height;
        float factor;
    };
    // With a match of 0.5 the factor is the geometric mean of the width and height ratios. At 2560
    // by 720 these are 2 and 1, which gives the square root of 2. The reference size comes twice,
    // to show that the factor also goes back down.
    const Step steps[] = {{1280, 720, 1.0f}, {2560, 1440, 2.0f}, {1280, 720, 1.0f}, {2560, 720, std::sqrt(2.0f)}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.width) + "x" + std::to_string(step.height));
        Screen::SetSize(step.width, step.height);
        Frame();
        EXPECT_NEAR(canvas->scaleFactor(), step.factor, 1e-4f);
    }
    // Now only the height counts, and 720 over 720 gives 1. The screen stays as it was, so the
    // scaler has to react to its own setting.
    scaler->SetMatchWidthOrHeight(1.0f);
    Frame();
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-4f);

    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2.0f);
    GameObject* copy = Object::Instantiate(canvas->gameObject());
    // The two scalers get different factors, so a copy that still held the original's canvas would
    // show up as a wrong value in the checks below.
    copy->GetComponent<CanvasScaler>()->SetScaleFactor(3.0f);
    Frame();
    EXPECT_EQ(copy->GetComponent<Canvas>()->scaleFactor(), 3.0f);
    EXPECT_EQ(canvas->scaleFactor(), 2.0f);
}

TEST_F(CanvasCacheTest, LookupsKeptOnAComponentFollowItsObject) {
    GameObject* go = GameObject::Create("Plain");
    auto* watcher = go->AddComponent<RectWatcher>();
    auto* raycaster = go->AddComponent<GraphicRaycaster>();
    // Both lookups are asked while there is nothing to find, so an empty answer must not be kept
    // for good either.
    EXPECT_EQ(watcher->rectTransform(), nullptr);
    EXPECT_EQ(raycaster->canvas(), nullptr);
    // The plain transform gives way to a rect transform; a canvas comes, goes and comes again.
    auto* rt = go->AddComponent<RectTransform>();
    EXPECT_EQ(watcher->rectTransform(), rt);
    Canvas* first = go->AddComponent<Canvas>();
    EXPECT_EQ(raycaster->canvas(), first);
    Object::DestroyImmediate(first);
    EXPECT_EQ(raycaster->canvas(), nullptr);
    Canvas* second = go->AddComponent<Canvas>();
    // The first canvas is destroyed by now, so a pointer kept from the earlier answer would
    // dangle.
    EXPECT_EQ(raycaster->canvas(), second);
}

TEST_F(CanvasCacheTest, CameraCanvasFollowsWhateverMovedSinceItWasPlaced) {
    struct Rig {
        Camera* camera;
        Canvas* canvas;
        Transform* holder;
        Transform* otherHolder;
    };
    struct Case {
        const char* what;
        std::function<void(Rig&)> apply;
    };
    // The changes touch the different things the placement rests on: the camera's position,
    // direction and lens, the plane distance, the parents, and the canvas's own transform, which a
    // move by hand must not override.
    const Case cases[] = {
        {"camera moved", [](Rig& r) { r.camera->transform()->SetPosition({5, -3, 20}); }},
        {"camera turned", [](Rig& r) { r.camera->transform()->SetEulerAngles({10, 30, 0}); }},
        {"camera lens widened", [](Rig& r) { r.camera->SetFieldOfView(90.0f); }},
        {"plane brought nearer", [](Rig& r) { r.canvas->SetPlaneDistance(40.0f); }},
        {"holder moved", [](Rig& r) { r.holder->SetPosition({-7, 2, 1}); }},
        {"holder scaled", [](Rig& r) { r.holder->SetLocalScale({2, 2, 2}); }},
        {"moved to another holder", [](Rig& r) { Reparent(r.canvas->transform(), r.otherHolder); }},
        {"canvas moved by hand", [](Rig& r) { r.canvas->transform()->SetLocalPosition({1, 1, 1}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Rig rig{};
        rig.camera = GameObject::Create("Camera")->AddComponent<Camera>();
        rig.camera->transform()->SetPosition({0, 0, -10});
        rig.holder = GameObject::Create("Holder")->transform();
        rig.otherHolder = GameObject::Create("OtherHolder")->transform();
        rig.otherHolder->SetPosition({3, 3, 3});
        // This holder is shifted and turned, so a canvas that only kept its local position and
        // rotation would no longer line up with the camera.
        rig.otherHolder->SetEulerAngles({0, 0, 45});
        rig.canvas = CanvasOn(Ui("Canvas", rig.holder));
        rig.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        rig.canvas->SetWorldCamera(rig.camera);
        Frames(2);
        c.apply(rig);
        Frame();
        const Transform* ct = rig.camera->transform();
        const Transform* t = rig.canvas->transform();
        const float distance = rig.canvas->planeDistance();
        // The height of the camera's view at the plane's distance. At a field of view of 90
        // degrees the tangent of the half angle is 1, so the height is twice the distance.
        const float height = 2.0f * distance * std::tan(rig.camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        const Vector3 expected = ct->position() + ct->forward() * distance;
        EXPECT_NEAR(Vector3::Distance(t->position(), expected), 0.0f, 1e-3f);
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped before it is compared with 1.
        EXPECT_NEAR(std::abs(Quaternion::Dot(t->rotation(), ct->rotation())), 1.0f, 1e-5f);
        // The screen is 600 high, so this scale makes 600 canvas units fill the view's height. It
        // is the local scale that is checked, so the holder scaled by 2 does not alter the
        // expected number.
        EXPECT_NEAR(t->localScale().y, height / 600.0f, 1e-5f);
    }
}

}  // namespace CanvasCacheTestLocal
