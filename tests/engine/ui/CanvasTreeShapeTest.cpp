#include "UiFixture.h"

#include "engine/ui/CanvasTreeShape.h"

#include <functional>

namespace CanvasTreeShapeTestLocal {

using namespace Engine;

namespace {

// A root canvas over two panels of leaves, one plain child, and a tree on no canvas.
struct Trees {
    Canvas* canvas = nullptr;
    Transform* left = nullptr;
    Transform* right = nullptr;
    Transform* plain = nullptr;
    Transform* loose = nullptr;
};

class CanvasTreeShapeTest : public UiTest::UiFixture {
protected:
    static Trees Make() {
        Trees t;
        t.canvas = OverlayCanvas();
        t.left = Ui("Left", t.canvas->transform());
        t.right = Ui("Right", t.canvas->transform());
        for (const char* name : {"L0", "L1", "L2"}) Ui(name, t.left);
        for (const char* name : {"R0", "R1"}) Ui(name, t.right);
        t.plain = GameObject::Create("Plain")->transform();
        t.plain->SetParent(t.right, false);
        t.loose = Ui("Loose");
        Ui("LooseChild", t.loose);
        return t;
    }
};

// Once the trees held, a change far off lets the check pass again; a change in a tree after
// that must still be seen, whatever kind of change it is.
TEST_F(CanvasTreeShapeTest, SeesEveryChangeOfAChildListUnderARootCanvas) {
    struct Case {
        const char* what;
        std::function<void(Trees&)> apply;
    };
    const Case cases[] = {
        {"leaf added", [](Trees& t) { Ui("L3", t.left); }},
        {"leaf destroyed", [](Trees& t) { Object::DestroyImmediate(t.left->GetChild(1)->gameObject()); }},
        {"leaf let go", [](Trees& t) { t.left->GetChild(0)->SetParent(nullptr); }},
        {"siblings reordered", [](Trees& t) { t.left->GetChild(2)->SetAsFirstSibling(); }},
        {"leaves swapped between panels, counts kept",
         [](Trees& t) {
             Transform* l = t.left->GetChild(0);
             Transform* r = t.right->GetChild(0);
             l->SetParent(t.right);
             r->SetParent(t.left);
             l->SetSiblingIndex(0);
             r->SetSiblingIndex(0);
         }},
        {"plain transform replaced by a rect transform",
         [](Trees& t) { t.plain->gameObject()->AddComponent<RectTransform>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Trees trees = Make();
        CanvasTreeShape::Record();
        ASSERT_TRUE(CanvasTreeShape::Holds());
        Ui("Elsewhere", trees.loose);
        trees.left->GetChild(1)->SetLocalPosition({3, 4, 0});
        ASSERT_TRUE(CanvasTreeShape::Holds());
        c.apply(trees);
        EXPECT_FALSE(CanvasTreeShape::Holds());
        CanvasTreeShape::Record();
        EXPECT_TRUE(CanvasTreeShape::Holds());
    }
}

}  // namespace

}  // namespace CanvasTreeShapeTestLocal
