/*
 * Fills a carousel with items and turns page events into item events. Apply fills the list panel,
 * or numbers the children already in the endless view when there is no panel, then hooks up the
 * drag and page events and announces the starting item. After that, page events go through
 * GetCenterIndex, which turns a child position into a data index. The automatic turn is a delayed
 * call to NextScreen that is scheduled afresh after each page change.
 */
#include "ui/scroll/UnitLoopScrollUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "ui/scroll/LoopScrollRect.h"
#include "ui/scroll/UnitLoopScrollItem.h"
#include "ui/scroll/UnitScrollRectUI.h"

namespace Unit {

namespace {

// Registers NextScreen under the name that Invoke and CancelInvoke use, so the strings must stay
// the same. The comma expression only gives the constant a value.
const bool loopScrollMethods = (Engine::Methods<UnitLoopScrollUI>::Register("NextScreen", &UnitLoopScrollUI::NextScreen), true);

}  // namespace

std::vector<UnitLoopScrollItem*> UnitLoopScrollUI::Apply(int count) {
    (void)loopScrollMethods;
    std::vector<UnitLoopScrollItem*> items;
    Engine::ScrollSnap* snap = uiSnap.get();
    if (UnitScrollRectUI* panel = unitScroll.get()) {
        if (!mInit) panel->Init();
        panel->RemoveAll();
        panel->SetEnable(true);
        // A single page, or none, cannot turn; dragging once blocked stays blocked.
        if (count < 1) {
            panel->SetEnable(false);
            if (snap) snap->SetBlockDrag(true);
        } else {
            for (int index = 0; index < count; ++index) {
                UnitLoopScrollItem* item = panel->AddItem<UnitLoopScrollItem>();
                items.push_back(item);
                if (item) item->Apply(index);
            }
            if (count == 1) {
                panel->SetEnable(false);
                if (snap) snap->SetBlockDrag(true);
            }
        }
    } else if (LoopScrollRect* loop = uiLoopScroll.get()) {
        // Without a panel the count is ignored: the children present are numbered by position, and
        // those without an item component are left out of the result.
        if (Engine::RectTransform* content = loop->content()) {
            for (int i = 0; i < content->childCount(); ++i) {
                auto* item = content->GetChild(i)->gameObject()->GetComponent<UnitLoopScrollItem>();
                if (!item) continue;
                items.push_back(item);
                item->Apply(i);
            }
        }
    }
    if (LoopScrollRect* loop = uiLoopScroll.get()) {
        loop->Initialize();
        loop->onDragBegin().Clear();
        loop->onDragBegin().Add(this, &UnitLoopScrollUI::OnDragBegin);
    }
    int start = 0;
    if (snap) {
        snap->onPageChanged.Clear();
        snap->onPageChanged.Add(this, &UnitLoopScrollUI::OnPageChanged);
        snap->onPageChanging.Clear();
        snap->onPageChanging.Add(this, &UnitLoopScrollUI::OnPageChanging);
        // GetCenterIndex gives -1 when there is no item at the starting screen; the events then
        // report 0.
        start = std::max(GetCenterIndex(snap->startingScreen), 0);
    }
    mInit = true;
    // Both events fire before the items are returned, so a listener that relies on the caller's
    // own list finds it not yet filled.
    onChangingItem.Invoke(start);
    onChangeItem.Invoke(start);
    if (isAnimation) Invoke("NextScreen", animationTime);
    return items;
}

void UnitLoopScrollUI::ChangePage(int page) {
    if (Engine::ScrollSnap* snap = uiSnap.get()) snap->GoToScreen(page);
}

// Reads the index the child was filled for, not its place in the row: if the child at position 0
// was filled for index 3, page 0 gives 3. It also updates centerObject_, which is emptied when the
// page has no child.
int UnitLoopScrollUI::GetCenterIndex(int page) {
    centerObject_ = Engine::Ref<Engine::GameObject>();
    const LoopScrollRect* loop = uiLoopScroll.get();
    const Engine::RectTransform* content = loop ? loop->content() : nullptr;
    if (content && page >= 0 && page < content->childCount()) {
        centerObject_ = Engine::Ref<Engine::GameObject>(content->GetChild(page)->gameObject());
    }
    const Engine::GameObject* go = centerObject_.get();
    const auto* item = go ? go->GetComponent<UnitLoopScrollItem>() : nullptr;
    return item ? item->scrollIndex() : -1;
}

void UnitLoopScrollUI::NextScreen() {
    // At the far end the endless view first brings its first item round, so the row goes on.
    if (LoopScrollRect* loop = uiLoopScroll.get()) {
        if (loop->IsLastItem()) loop->ForceUpdateNextItem();
    }
    if (Engine::ScrollSnap* snap = uiSnap.get()) snap->NextScreen();
}

void UnitLoopScrollUI::OnPageChanging(int page) {
    const int i = GetCenterIndex(page);
    if (i >= 0) onChangingItem.Invoke(i);
}

void UnitLoopScrollUI::OnPageChanged(int page) {
    // Dropping the pending turn gives each new page its full time. With animationTime at 2, a page
    // reached by hand after 1.5 seconds still stays for 2 more.
    CancelInvoke("NextScreen");
    if (isAnimation) Invoke("NextScreen", animationTime);
    const int i = GetCenterIndex(page);
    if (i >= 0) onChangeItem.Invoke(i);
}

// The automatic turn stays off until a page change schedules it again.
void UnitLoopScrollUI::OnDragBegin() { CancelInvoke("NextScreen"); }

}  // namespace Unit

VESK_COMPONENT(Unit::UnitLoopScrollUI, "Unit.UnitLoopScrollUI", UIBase) {
    f.Field("unitScroll", &Unit::UnitLoopScrollUI::unitScroll);
    f.Field("uiLoopScroll", &Unit::UnitLoopScrollUI::uiLoopScroll);
    f.Field("uiSnap", &Unit::UnitLoopScrollUI::uiSnap);
    f.Field("isAnimation", &Unit::UnitLoopScrollUI::isAnimation);
    f.Field("animationTime", &Unit::UnitLoopScrollUI::animationTime);
}
