/*
 * Lays out small trees of rects with the layout groups, fitters and layout elements, and compares
 * where the children end up. Cell turns a child's place into a string of insets and sizes, and
 * Cells collects these for a whole parent, so a layout reads as one list. A layout runs in a
 * frame, in a forced canvas pass or in an immediate rebuild, and the tests choose between these on
 * purpose. Each table of cases builds a new panel, checks it and destroys it before the next.
 */
#include "UiFixture.h"

#include "engine/ui/DrawingHold.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Text.h"

#include <sstream>

namespace LayoutTestLocal {

using namespace Engine;
using LayoutTest = UiTest::UiFixture;

namespace {

// A child's place in its parent as (left inset, top inset, width, height).
std::string Cell(const RectTransform& child) {
    // The parent has to be a RectTransform, as its rect is used directly.
    const auto* parent = dynamic_cast<const RectTransform*>(child.parent());
    const Rect p = parent->rect();
    const Rect r = child.rect();
    const Vector3 local = child.localPosition();
    std::ostringstream s;
    s.precision(6);
    // Rects are relative to their own pivot and y points up, so the top inset is the parent's top
    // minus the child's top. In a centred 200 x 300 panel the top is at 150; a child whose top is
    // at 145 gets an inset of 5. The stream's six significant digits print 86.66667 as "86.6667"
    // and hide float noise.
    s << (local.x + r.xMin() - p.xMin()) << "," << (p.yMax() - (local.y + r.yMax())) << "," << r.width << "," << r.height;
    return s.str();
}

std::vector<std::string> Cells(const RectTransform& parent) {
    std::vector<std::string> out;
    for (int i = 0; i < parent.childCount(); ++i) {
        // Inactive children take no part in a layout, so they are left out; the rest keep
        // hierarchy order.
        if (auto* rt = dynamic_cast<const RectTransform*>(parent.GetChild(i)); rt && rt->gameObject()->activeSelf()) {
            out.push_back(Cell(*rt));
        }
    }
    return out;
}

// Sets just the preferred size, and returns the element so that a test can change it later and
// watch the layout follow.
LayoutElement* Preferred(RectTransform* rt, float w, float h) {
    auto* e = rt->gameObject()->AddComponent<LayoutElement>();
    e->SetPreferredWidth(w);
    e->SetPreferredHeight(h);
    return e;
}

}  // namespace

TEST_F(LayoutTest, VerticalGroupPlacesChildrenForEachControlAndAlignment) {
    // The padding leaves 200 - 30 = 170 across and 300 - 20 = 280 down. The children need 40 + 60
    // + 20 plus two gaps of 10, which is 140, so 140 is free. Centring puts half of that above: 5
    // + 70 = 75. Expanding gives each child 140 / 3 = 46.67 more, so 40 becomes 86.67. Lower right
    // puts all of it above, 5 + 140 = 145, and ends at 285.
    struct Case {
        const char* what;
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        TextAnchor alignment;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"fill width, preferred heights from the top", true, true, true, false, TextAnchor::UpperLeft,
         {"10,5,170,40", "10,55,170,60", "10,125,170,20"}},
        {"preferred sizes, centred", true, true, false, false, TextAnchor::MiddleCenter,
         {"70,75,50,40", "55,125,80,60", "65,195,60,20"}},
        {"heights share the free space", true, true, true, true, TextAnchor::UpperLeft,
         {"10,5,170,86.6667", "10,101.667,170,106.667", "10,218.333,170,66.6667"}},
        {"own sizes, lower right", false, false, false, false, TextAnchor::LowerRight,
         {"130,145,50,40", "100,195,80,60", "120,265,60,20"}},
    };
    Canvas* canvas = OverlayCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* panel = Place(Ui("Panel", canvas->transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 300});
        auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
        // The order is left, right, top, bottom. Four different values make a mixed-up side show
        // in the results.
        group->SetPadding({10, 20, 5, 15});
        group->SetSpacing(10);
        group->SetChildControlWidth(c.controlWidth);
        group->SetChildControlHeight(c.controlHeight);
        group->SetChildForceExpandWidth(c.expandWidth);
        group->SetChildForceExpandHeight(c.expandHeight);
        group->SetChildAlignment(c.alignment);
        const Vector2 sizes[] = {{50, 40}, {80, 60}, {60, 20}};
        for (Vector2 size : sizes) {
            RectTransform* child = Ui("Child", panel);
            // The child's own size equals its preferred size, so the case without control can
            // reuse the same numbers while reading them from the rect.
            child->SetSizeDelta(size);
            Preferred(child, size.x, size.y);
        }
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(Cells(*panel), c.cells);
        Object::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(LayoutTest, HorizontalGroupExpandsWidthsAndCentresAcross) {
    Canvas* canvas = OverlayCanvas();
    RectTransform* row = Place(Ui("Row", canvas->transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleLeft);
    Preferred(Ui("A", row), 50, 40);
    Preferred(Ui("B", row), 80, 60);
    Canvas::ForceUpdateCanvases();
    // The children and the gap need 50 + 80 + 5 = 135, which leaves 165 of 300, or 82.5 each:
    // widths 132.5 and 162.5, the second starting at 137.5. Heights stay at the preferred value
    // and are centred, (100 - 40) / 2 = 30 and (100 - 60) / 2 = 20.
    EXPECT_EQ(Cells(*row), (std::vector<std::string>{"0,30,132.5,40", "137.5,20,162.5,60"}));
    EXPECT_FLOAT_EQ(group->preferredWidth(), 135.0f);
    // Neither child sets a flexible width; forced expansion counts each as 1.
    EXPECT_FLOAT_EQ(group->flexibleWidth(), 2.0f);
}

TEST_F(LayoutTest, GroupsRebuildAtThePassWhenChildrenComeGoOrResize) {
    Canvas* canvas = OverlayCanvas();
    RectTransform* column = Place(Ui("Column", canvas->transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 300});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Without this the spare height would be shared out, and the expected insets would no longer
    // be plain sums of the heights above.
    group->SetChildForceExpandHeight(false);
    Preferred(Ui("A", column), 100, 40);
    RectTransform* b = Ui("B", column);
    LayoutElement* bSize = Preferred(b, 100, 60);
    Preferred(Ui("C", column), 100, 20);
    Frame();
    EXPECT_EQ(Cells(*column), (std::vector<std::string>{"0,0,100,40", "0,40,100,60", "0,100,100,20"}));

    // Deactivating a child must queue a rebuild of its parent by itself: nothing here marks the
    // group, and "C" still has to move up from 100 to 40.
    b->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(Cells(*column), (std::vector<std::string>{"0,0,100,40", "0,40,100,20"}));

    b->gameObject()->SetActive(true);
    bSize->SetPreferredHeight(10);
    Frame();
    EXPECT_EQ(Cells(*column), (std::vector<std::string>{"0,0,100,40", "0,40,100,10", "0,50,100,20"}));

    // An element that ignores the layout keeps its own place.
    bSize->SetIgnoreLayout(true);
    b->SetSizeDelta({7, 7});
    Frame();
    // "B" is compared with its own cell and so always matches; it holds its slot because Cells
    // lists it. What is tested is that "C" moves up to 40, as if "B" were not there.
    EXPECT_EQ(Cells(*column), (std::vector<std::string>{"0,0,100,40", Cell(*b), "0,40,100,20"}));
}

// A held frame pass leaves what was queued waiting through the frames, even when a graphic is
// enabled meanwhile; a forced pass still runs, and the frame after the hold ends rebuilds the rest.
TEST_F(LayoutTest, AHeldFramePassWaitsAndAForcedPassStillRuns) {
    Canvas* canvas = OverlayCanvas();
    RectTransform* column = Place(Ui("Column", canvas->transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 300});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    Preferred(Ui("A", column), 100, 40);
    LayoutElement* bSize = Preferred(Ui("B", column), 100, 60);
    Frame();
    // The two lists differ only in the height of "B", 60 or 10, so each check shows whether a
    // change has been applied yet.
    const std::vector<std::string> before{"0,0,100,40", "0,40,100,60"};
    const std::vector<std::string> after{"0,0,100,40", "0,40,100,10"};
    {
        // The hold lasts as long as this object, so the inner braces decide where it ends.
        const DrawingHold hold;
        bSize->SetPreferredHeight(10);
        // A graphic enabled meanwhile does not start the pass again.
        Ui("Label", canvas->transform())->gameObject()->AddComponent<Text>()->SetText("held");
        Frames(3);
        EXPECT_EQ(Cells(*column), before);
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(Cells(*column), after);
        // Queued after the forced pass, this change has to wait again: forcing one pass does not
        // end the hold.
        bSize->SetPreferredHeight(60);
        Frames(3);
        EXPECT_EQ(Cells(*column), after);
    }
    // The hold is gone, and one ordinary frame applies the waiting height of 60 with no further
    // trigger.
    Frame();
    EXPECT_EQ(Cells(*column), before);
}

TEST_F(LayoutTest, GridPlacesCellsByConstraintCornerAndAxis) {
    using G = GridLayoutGroup;
    // Cells are 100 x 50 with gaps of 5, and 3 x 100 + 2 x 5 = 310 fills the width exactly, so the
    // flexible grid gets three columns. Starting at the lower right mirrors the order within the
    // block of two rows, 105 high, which itself stays at the top: the first cell is at 210, 55.
    // Centred, two columns take 205 and three rows 160, leaving insets of (310 - 205) / 2 = 52.5
    // and (200 - 160) / 2 = 20.
    struct Case {
        const char* what;
        G::Constraint constraint;
        G::Corner corner;
        G::Axis axis;
        TextAnchor alignment;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"flexible fills rows", G::Constraint::Flexible, G::Corner::UpperLeft, G::Axis::Horizontal, TextAnchor::UpperLeft,
         {"0,0,100,50", "105,0,100,50", "210,0,100,50", "0,55,100,50", "105,55,100,50"}},
        {"two columns", G::Constraint::FixedColumnCount, G::Corner::UpperLeft, G::Axis::Horizontal, TextAnchor::UpperLeft,
         {"0,0,100,50", "105,0,100,50", "0,55,100,50", "105,55,100,50", "0,110,100,50"}},
        {"two rows, filled by column", G::Constraint::FixedRowCount, G::Corner::UpperLeft, G::Axis::Vertical,
         TextAnchor::UpperLeft, {"0,0,100,50", "0,55,100,50", "105,0,100,50", "105,55,100,50", "210,0,100,50"}},
        {"from the lower right", G::Constraint::Flexible, G::Corner::LowerRight, G::Axis::Horizontal, TextAnchor::UpperLeft,
         {"210,55,100,50", "105,55,100,50", "0,55,100,50", "210,0,100,50", "105,0,100,50"}},
        {"two columns, centred", G::Constraint::FixedColumnCount, G::Corner::UpperLeft, G::Axis::Horizontal,
         TextAnchor::MiddleCenter, {"52.5,20,100,50", "157.5,20,100,50", "52.5,75,100,50", "157.5,75,100,50", "52.5,130,100,50"}},
    };
    Canvas* canvas = OverlayCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* grid = Place(Ui("Grid", canvas->transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {310, 200});
        auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
        g->SetCellSize({100, 50});
        g->SetSpacing({5, 5});
        g->SetConstraint(c.constraint);
        // The count is set for all cases but matters only for the two fixed constraints; the
        // flexible ones still place three in a row.
        g->SetConstraintCount(2);
        g->SetStartCorner(c.corner);
        g->SetStartAxis(c.axis);
        g->SetChildAlignment(c.alignment);
        // Five cells leave the last row or column incomplete, which shows the direction of
        // filling.
        for (int i = 0; i < 5; ++i) Ui("Cell", grid);
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(Cells(*grid), c.cells);
        Object::DestroyImmediate(grid->gameObject());
    }
}

TEST_F(LayoutTest, FittersSizeContentFromWrappedTextAndTextFromItsLine) {
    Canvas* canvas = OverlayCanvas();
    RectTransform* content = Place(Ui("Content", canvas->transform()), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 10});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 2, 2});
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    // Only the height is fitted. The width stays at 100, and that width decides how the text wraps
    // and so how high the content becomes.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* long_ = Ui("Long", content)->gameObject()->AddComponent<Text>();
    long_->SetFontSize(20);
    long_->SetText("Hello wonderful world");
    auto* short_ = Ui("Short", content)->gameObject()->AddComponent<Text>();
    short_->SetFontSize(20);
    short_->SetText("Hi");
    // Without a font: characters 10 wide and lines 24 high at size 20.
    Frame();
    // "Hello wonderful" would need 150 of the 100 available, so each word gets its own line: 3 x
    // 24 = 72. With the second text, the gap and the padding this makes 104.
    EXPECT_FLOAT_EQ(content->rect().height, 2 + 72 + 4 + 24 + 2);
    EXPECT_EQ(long_->GetLines(), (std::vector<std::string>{"Hello", "wonderful", "world"}));

    // The line break doubles the second text to 48, and the change has to travel from the text up
    // to the fitter on its parent, for 128 in all.
    short_->SetText("Hi\nthere");
    Frame();
    EXPECT_FLOAT_EQ(content->rect().height, 2 + 72 + 4 + 48 + 2);

    RectTransform* label = Place(Ui("Label", canvas->transform()), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("<b>Bold</b> move");
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Rebuilds just this label, without a frame. The width has to be settled before the height: at
    // the starting width of 10 the text would wrap, while at its preferred width it takes one
    // line.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*label);
    // The tags do not count, so "Bold move" is 9 characters of 10 each.
    EXPECT_FLOAT_EQ(label->rect().width, 90.0f);
    EXPECT_FLOAT_EQ(label->rect().height, 24.0f);
}

TEST_F(LayoutTest, LayoutElementOutranksGraphicsAndAspectFitterFollowsItsParent) {
    Canvas* canvas = OverlayCanvas();
    RectTransform* column = Place(Ui("Column", canvas->transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 300});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    RectTransform* label = Ui("Label", column);
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("One");
    Frame();
    EXPECT_EQ(Cell(*label), "0,0,100,24");
    auto* element = label->gameObject()->AddComponent<LayoutElement>();
    // The text still asks for one line of 24, but the layout element on the same object takes
    // precedence, so the label shrinks to 10.
    element->SetPreferredHeight(10);
    Frame();
    EXPECT_EQ(Cell(*label), "0,0,100,10");
    // A minimum above the preferred size wins: 30 over 10.
    element->SetMinHeight(30);
    Frame();
    EXPECT_EQ(Cell(*label), "0,0,100,30");

    // The parent is 400 x 600. Fitting inside at ratio 2 is limited by the width, 400 x 200.
    // Enveloping must cover the height of 600, so the width grows to 1200. When the width controls
    // the height, the picture keeps its own 50 and gets 50 / 4 = 12.5, whatever the parent's size.
    struct Case {
        AspectRatioFitter::AspectMode mode;
        float ratio;
        Vector2 size;
    };
    const Case cases[] = {{AspectRatioFitter::AspectMode::FitInParent, 2.0f, {400, 200}},
                          {AspectRatioFitter::AspectMode::EnvelopeParent, 2.0f, {1200, 600}},
                          {AspectRatioFitter::AspectMode::WidthControlsHeight, 4.0f, {50, 12.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        RectTransform* frame = Place(Ui("Frame", canvas->transform()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 600});
        RectTransform* picture = Place(Ui("Picture", frame), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
        auto* fitter = picture->gameObject()->AddComponent<AspectRatioFitter>();
        fitter->SetAspectRatio(c.ratio);
        fitter->SetAspectMode(c.mode);
        // There is no frame or rebuild before this check; setting the mode has to resize the
        // picture straight away.
        EXPECT_FLOAT_EQ(picture->rect().width, c.size.x);
        EXPECT_FLOAT_EQ(picture->rect().height, c.size.y);
        if (c.mode == AspectRatioFitter::AspectMode::FitInParent) {
            // Resizing the parent has to reach the fitter at once as well: at a width of 100 and
            // ratio 2 the picture becomes 100 x 50.
            frame->SetSizeDelta({100, 600});
            EXPECT_FLOAT_EQ(picture->rect().width, 100.0f);
            EXPECT_FLOAT_EQ(picture->rect().height, 50.0f);
        }
        Object::DestroyImmediate(frame->gameObject());
    }
}

}  // namespace LayoutTestLocal
