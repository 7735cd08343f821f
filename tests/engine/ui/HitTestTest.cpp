/*
 * Checks which object lies under a point and which pointer events reach it. The first tests lay
 * out overlapping boxes and probe single points with TopAt, which raycasts without sending events.
 * The later ones feed touches through Input, let Frame() process them, and compare the log that
 * the recording components fill. TakeEvents hands over that log and empties it, so each
 * expectation lists just what happened since the previous one.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace HitTestTestLocal {

using namespace Engine;
using HitTestTest = UiTest::UiFixture;
using UiTest::TakeEvents;

namespace {

// Casts at one screen point and names the first hit, since RaycastAll sorts the topmost to the
// front. A point with no hit gives "-", which lets the case tables treat a miss like any other
// answer.
std::string TopAt(EventSystem& es, Vector2 at) {
    PointerEventData probe(&es);
    probe.position = at;
    std::vector<RaycastResult> hits;
    es.RaycastAll(probe, hits);
    return hits.empty() ? std::string("-") : hits.front().gameObject->name();
}

// Receives presses and clicks only, as a button does.
class ClickRecorder : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Entries are the object's name plus the event, in the same shared log that TakeEvents reads,
    // so the order across different objects is preserved.
    void OnPointerDown(PointerEventData&) override { UiTest::Events().push_back(name() + ".Down"); }
    void OnPointerUp(PointerEventData&) override { UiTest::Events().push_back(name() + ".Up"); }
    void OnPointerClick(PointerEventData&) override { UiTest::Events().push_back(name() + ".Click"); }
};

}  // namespace

TEST_F(HitTestTest, TopmostGraphicFollowsSortingOrderThenHierarchy) {
    EventSystem* es = MakeEventSystem();
    Canvas* main = OverlayCanvas("Main");
    // A nested canvas with its own sorting comes first in the hierarchy but draws on top.
    Canvas* popup = OverlayCanvas("Popup");
    popup->transform()->SetParent(main->transform(), false);
    // Anchored to both corners with no extra size, the nested canvas fills its parent, and box
    // positions inside it equal screen positions.
    Place(popup->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    popup->SetOverrideSorting(true);
    popup->SetSortingOrder(5);
    Box("PopupBox", popup->transform(), 0, 400, 100, 100);
    // A nested canvas without its own sorting draws in hierarchy order within its parent.
    Canvas* inner = OverlayCanvas("Inner");
    inner->transform()->SetParent(main->transform(), false);
    Place(inner->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Box("InnerBox", inner->transform(), 300, 300, 100, 100);
    // "Back" spans 0 to 500 both ways and so overlaps "PopupBox", "InnerBox" and part of "TopBox".
    // Without that overlap the cases could not tell which one wins.
    Box("Back", main->transform(), 0, 0, 500, 500);
    Box("Front", main->transform(), 50, 50, 100, 100);
    // This box covers (60, 60) and is drawn after "Front", yet "Front" has to answer there because
    // this one is no raycast target.
    Image* hidden = Box("NotATarget", main->transform(), 60, 60, 20, 20);
    hidden->SetRaycastTarget(false);
    // A later root canvas with a higher order is above the first one.
    Canvas* top = OverlayCanvas("Top");
    top->SetSortingOrder(1);
    Box("TopBox", top->transform(), 450, 450, 100, 100);

    struct Case {
        Vector2 at;
        const char* top;
    };
    // At (350, 350) "Back" wins over "InnerBox", as the inner canvas is an earlier sibling and has
    // no sorting of its own. At (10, 450) "PopupBox" wins over the later "Back" through its order
    // of 5. (700, 100) lies outside all the boxes.
    const Case cases[] = {{{10, 10}, "Back"},      {{60, 60}, "Front"},   {{10, 450}, "PopupBox"},
                          {{350, 350}, "Back"},    {{470, 470}, "TopBox"}, {{700, 100}, "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString());
        EXPECT_EQ(TopAt(*es, c.at), c.top);
    }
    // Brought to the end of its parent, the inner canvas draws over its siblings.
    inner->transform()->SetAsLastSibling();
    EXPECT_EQ(TopAt(*es, {350, 350}), "InnerBox");
}

TEST_F(HitTestTest, MasksAndCanvasGroupsLimitHits) {
    EventSystem* es = MakeEventSystem();
    Canvas* canvas = OverlayCanvas();
    Image* viewport = Box("Viewport", canvas->transform(), 300, 0, 100, 100);
    viewport->gameObject()->AddComponent<Mask>();
    // The child runs from x 300 to 600 but its mask ends at 400, so (350, 50) hits and (450, 50)
    // does not.
    Box("Masked", viewport->transform(), 0, 0, 300, 100);
    Image* clip = Box("Clip", canvas->transform(), 0, 300, 100, 100);
    // The clipping parent takes no hits itself; a miss at (150, 350) is therefore due to the clip,
    // and a hit at (50, 350) has to be the child.
    clip->SetRaycastTarget(false);
    clip->gameObject()->AddComponent<RectMask2D>();
    Box("Clipped", clip->transform(), 0, 0, 300, 100);

    Box("Floor", canvas->transform(), 500, 300, 300, 300);
    // "Glass" covers exactly the same area as "Floor" and is drawn after it, so "Floor" can answer
    // only when the group lets rays through.
    Image* glass = Box("Glass", canvas->transform(), 500, 300, 300, 300);
    auto* group = glass->gameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    // "Handle" has no group of its own and follows its parent's: at (510, 310) the ray falls
    // through to "Floor" until the group blocks again.
    Image* handle = Box("Handle", glass->transform(), 0, 0, 50, 50);
    Image* own = Box("OwnGroup", glass->transform(), 100, 0, 50, 50);
    // Ignoring parent groups cuts the chain, so this box takes hits at (610, 310) although the
    // group above lets rays pass.
    own->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);

    struct Case {
        Vector2 at;
        const char* top;
    };
    const Case cases[] = {{{350, 50}, "Masked"}, {{450, 50}, "-"},        {{50, 350}, "Clipped"}, {{150, 350}, "-"},
                          {{700, 500}, "Floor"}, {{510, 310}, "Floor"},   {{610, 310}, "OwnGroup"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString());
        EXPECT_EQ(TopAt(*es, c.at), c.top);
    }
    (void)handle;
    // Turning the flag back on must take effect with no frame in between; now both "Glass" and its
    // child answer.
    group->SetBlocksRaycasts(true);
    EXPECT_EQ(TopAt(*es, {700, 500}), "Glass");
    EXPECT_EQ(TopAt(*es, {510, 310}), "Handle");
}

TEST_F(HitTestTest, TapSendsEnterDownUpClickExitAndTracksPointerOver) {
    EventSystem* es = MakeEventSystem();
    Canvas* canvas = OverlayCanvas();
    Box("Button", canvas->transform(), 100, 100, 100, 50);
    Input::BeginTouch(0, {120, 120});
    Frame();
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    Input::EndTouch(0);
    Frame();
    // A lifted touch has no hover position any more, so the pointer leaves the button, and the
    // Exit event closes the sequence.
    EXPECT_FALSE(es->IsPointerOverGameObject(0));
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Button.Enter", "Button.Down", "Button.Up", "Button.Click", "Button.Exit"}));

    // A touch that lands and lifts between two frames is still a tap.
    Input::BeginTouch(1, {150, 110});
    // Both calls come before the one Frame(), so the begin and the end must both be kept and
    // handled in that frame.
    Input::EndTouch(1);
    Frame();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Button.Enter", "Button.Down", "Button.Up", "Button.Click", "Button.Exit"}));

    // Off the button, nothing.
    Tap(2, {600, 500});
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
}

TEST_F(HitTestTest, DragStartsOnlyPastTheThresholdAndThenCancelsTheClick) {
    // "Item" handles down, up and click; enter and drag go up to "List". With a threshold of 10, a
    // move of 8 remains a tap and ends in a click. A move of 12 starts a drag on "List", which
    // releases the pressed "Item" at once, so its Up comes between BeginDrag and Drag and no Click
    // follows.
    struct Case {
        float move;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {8.0f, {"List.Enter", "Item.Down", "Item.Up", "Item.Click", "List.Exit"}},
        {12.0f, {"List.Enter", "Item.Down", "List.BeginDrag", "Item.Up", "List.Drag", "List.EndDrag", "List.Exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        // The fixture's set-up is run again by hand, so each case starts over as a separate test
        // would.
        SetUp();
        EventSystem* es = MakeEventSystem();
        es->SetPixelDragThreshold(10);
        Canvas* canvas = OverlayCanvas();
        Image* list = Box("List", canvas->transform(), 0, 0, 400, 400);
        RectTransform* item = Place(Ui("Item", list->transform()), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 100});
        item->gameObject()->AddComponent<Image>();
        item->gameObject()->AddComponent<ClickRecorder>();
        Input::BeginTouch(0, {100, 50});
        Frame();
        // The finger moves only vertically, so the distance compared with the threshold is c.move
        // itself.
        Input::MoveTouch(0, {100, 50 + c.move});
        Frame();
        Input::EndTouch(0);
        Frame();
        EXPECT_EQ(TakeEvents(), c.events);
    }
}

TEST_F(HitTestTest, EventTriggerRunsTheEntriesOfEachEventType) {
    MakeEventSystem();
    Canvas* canvas = OverlayCanvas();
    Image* box = Box("Box", canvas->transform(), 0, 0, 100, 100);
    auto* trigger = box->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    for (auto [type, label] : {std::pair{EventTriggerType::PointerClick, "click"}, std::pair{EventTriggerType::PointerDown, "down"},
                               std::pair{EventTriggerType::PointerClick, "click again"}}) {
        EventTrigger::Entry entry;
        entry.eventID = type;
        // The listener runs long after this iteration, so it captures its own string by value.
        std::string text = label;
        // Copies keep only the calls set in documents, so the listener goes on the stored entry.
        trigger->triggers().push_back(entry);
        trigger->triggers().back().callback.AddListener([&seen, text](BaseEventData&) { seen.push_back(text); });
    }
    Tap(0, {50, 50});
    // The press comes before the click, although its entry was added second. The two click entries
    // run in the order they were added.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click", "click again"}));
}

}  // namespace HitTestTestLocal
