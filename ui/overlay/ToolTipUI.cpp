/*
 * Shows tooltip bubbles beside an anchor object and takes them away again. The same class serves
 * as the overlay in `main` and as the component on each pooled bubble. Active takes a bubble from
 * the pool, Apply gives it content, an anchor and a side, and unless forced RefreshAlign then
 * picks the side from the anchor's place on the screen. SetPivot, SetLocation and Resize turn that
 * side into a layout and a position. Update closes on an outside tap or the back key, sparing
 * objects that the content has listed as exceptions.
 */
#include "ui/overlay/ToolTipUI.h"

#include "base/scene/GameObjectUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "tables/Utility.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIBaseTooltip.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"

#include <algorithm>

VESK_COMPONENT(ToolTipUI, "ToolTipUI", UIBase) {
    f.Field("pivotRoot", &ToolTipUI::pivotRoot);
    f.Field("label_Desc", &ToolTipUI::label_Desc);
    f.Field("sprite_BG", &ToolTipUI::sprite_BG);
    f.Field("sprite_Arrow", &ToolTipUI::sprite_Arrow);
    f.Field("isRefresh", &ToolTipUI::isRefresh);
    f.Field("x", &ToolTipUI::x);
    f.Field("y", &ToolTipUI::y);
    f.Field("z", &ToolTipUI::z);
}

namespace {

const MainUI::OverlayBinding boundToolTip =
    MainUI::BindOverlay(UI::UIToolTip, MainUI::OverlayBindingOf<ToolTipUI>());

// How a bubble sits on one side of its anchor: the pivot of its rect, the arrow's turn in degrees,
// and the signs applied to the x and y offsets.
struct SideLook {
    float pivotX;
    float pivotY;
    float arrow;
    int bgX;  // -1, 0 or 1 times the x offset
    int bgY;  // -1, 0 or 1 times the y offset
    bool swap;  // the side members put the y offset on the x axis
};

// Indexed by AlignType; Max only turns the arrow back.
constexpr SideLook sides[] = {
    {0.0f, 1.0f, -180.0f, -1, -1, false}, {0.5f, 1.0f, -180.0f, 0, -1, false}, {1.0f, 1.0f, -180.0f, 1, -1, false},
    {0.0f, 0.5f, -90.0f, 1, 0, true},     {1.0f, 0.5f, 90.0f, -1, 0, true},    {0.0f, 0.0f, 0.0f, -1, 1, false},
    {0.5f, 0.0f, 0.0f, 0, 1, false},      {1.0f, 0.0f, 0.0f, 1, 1, false},     {0.5f, 0.5f, 0.0f, 0, 0, false},
};

// A value outside the table falls back to the last entry, which centres the pivot and has no
// offset.
const SideLook& LookOf(ToolTipUI::AlignType align) {
    const int i = static_cast<int>(align);
    return sides[(i >= 0 && i <= 8) ? i : 8];
}

}  // namespace

ToolTipUI::ToolTipUI(const ToolTipUI& other)
    : UIBase(other),
      align(other.align),
      pivotRoot(other.pivotRoot),
      label_Desc(other.label_Desc),
      sprite_BG(other.sprite_BG),
      sprite_Arrow(other.sprite_Arrow),
      isRefresh(other.isRefresh),
      x(other.x),
      y(other.y),
      z(other.z) {}

float ToolTipUI::GetPivot_AxiyX(AlignType a) { return LookOf(a).pivotX; }
float ToolTipUI::GetPivot_AxiyY(AlignType a) { return LookOf(a).pivotY; }

// The new object takes this object's layer and sits at its local origin.
Engine::GameObject* ToolTipUI::MakeEmpty(const char* name, bool unitScale) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->AddComponent<Engine::RectTransform>();
    go->transform()->SetParent(transform(), false);
    go->transform()->SetLocalPosition(Engine::Vector3::zero);
    if (unitScale) go->transform()->SetLocalScale(Engine::Vector3::one);
    go->SetLayer(gameObject()->layer());
    return go;
}

// Creates only what is missing, so a repeated call adds no second root or pool. The pool comes
// last because it uses poolRoot as its holder, or this object if there is none.
void ToolTipUI::Init() {
    if (!tooltipObjRoot) tooltipObjRoot = MakeEmpty("[ToolTipRoot]", true);
    if (!poolRoot) poolRoot = MakeEmpty("[PoolGroup]", false);
    if (!tooltipPool) {
        Engine::GameObject* bubble = UIManager::LoadOBJ(UIResc("Common/Item/ToolTipUI"));
        Engine::GameObject* holder = poolRoot ? poolRoot.get() : gameObject();
        tooltipPool = GameObjectPool::MakeComponent(holder, bubble, 2, 2);
    }
}

// Gives null until Init has made the pool and the root, and also when the pooled object has no
// ToolTipUI. The Active forms pass that null on, so callers must check it.
ToolTipUI* ToolTipUI::TakeBubble() {
    if (!main || !tooltipPool || !tooltipObjRoot) return nullptr;
    Engine::GameObject* go = tooltipPool->AddChild(tooltipObjRoot.get());
    return go ? go->GetComponent<ToolTipUI>() : nullptr;
}

ToolTipUI* ToolTipUI::Active(Engine::GameObject* root, int stringId, AlignType side, bool world, bool force,
                             int count) {
    return Active(root, std::string_view(Manage::Utility::GetString(stringId)), side, world, force, count);
}

ToolTipUI* ToolTipUI::Active(Engine::GameObject* root, std::string_view text, AlignType side, bool world, bool force,
                             int count) {
    ToolTipUI* bubble = TakeBubble();
    if (!bubble) return nullptr;
    bubble->Apply(root, UIResc("Common/ToolTipLabel"), count, side, world);
    // The label belongs to the content that Apply has just placed, so it can only be looked up
    // afterwards, and the text can only be set after that.
    bubble->label_Desc = GameObjectUtil::FindChildInComponent<Engine::Text>(bubble->transform());
    bubble->SetDesc(text);
    UIUtil::SetActive(bubble->gameObject(), true);
    // Apply measured the bubble before it had its text, so the layout is rebuilt now.
    bubble->Resize();
    // Without force the requested side is replaced by one chosen from the anchor's position; with
    // force it is kept.
    if (!force) bubble->RefreshAlign();
    return bubble;
}

ToolTipUI* ToolTipUI::Active(Engine::GameObject* root, UIResc content, AlignType side, bool world, bool force,
                             int count) {
    ToolTipUI* bubble = TakeBubble();
    if (!bubble) return nullptr;
    bubble->Apply(root, std::move(content), count, side, world);
    if (!force) bubble->RefreshAlign();
    return bubble;
}

// Hands the pool the root shared by the bubbles, not one bubble, so closing is not aimed at a
// single tooltip.
void ToolTipUI::Restore() {
    if (tooltipPool && tooltipObjRoot) tooltipPool->Remove(tooltipObjRoot.get());
}

void ToolTipUI::Apply(Engine::GameObject* root, UIResc content, int count, AlignType side, bool world) {
    // Exceptions from earlier content must go before the new panels add theirs, or a tap on an old
    // exception would still keep the tooltip open.
    if (goExceptClose) goExceptClose->clear();
    if (main && !main->isActive()) main->SetActive(true);
    bWorld = world;
    tooltipRoot = root;
    align = side;
    isRoot = true;
    if (sprite_BG) UIUtil::SetActive(sprite_BG->gameObject(), true);
    // A bubble reused from the pool may still carry the panels of its last showing.
    if (!lstUIPrefab.empty()) {
        if (sprite_BG) UIUtil::DestroyChildren(sprite_BG->transform());
        lstUIPrefab.clear();
    }
    Engine::GameObject* bg = sprite_BG ? sprite_BG->gameObject() : nullptr;
    for (int i = 0; i < count && bg; ++i) {
        // After the first copy, later rounds find that copy again.
        UIBaseTooltip* panel = UIUtil::GetPrefab<UIBaseTooltip>(bg, content);
        // Content that yields no UIBaseTooltip panel is skipped, and adds no exceptions.
        if (!panel) continue;
        lstUIPrefab.emplace_back(panel);
        ApplyExceptList(panel);
    }
    SetPivot();
    SetLocation();
}

void ToolTipUI::ApplyExceptList(UIBaseTooltip* content) {
    if (!content) return;
    // The list is created on first use; until then IsExcept treats nothing as an exception.
    if (!goExceptClose) goExceptClose.emplace();
    for (const auto& go : content->getExceptList()) goExceptClose->push_back(go);
}

void ToolTipUI::Active(bool force) {
    if (!force) RefreshAlign();
    UIUtil::SetActive(gameObject(), true);
    Resize();
}

void ToolTipUI::Adjust() {
    SetPivot();
    SetLocation();
}

void ToolTipUI::Adjust(std::string_view text, AlignType side) {
    // The side is stored first because SetPivot and SetLocation both read it; the text is set
    // before SetPivot because that call measures the layout.
    align = side;
    SetDesc(text);
    SetPivot();
    SetLocation();
}

void ToolTipUI::SetDesc(std::string_view text) {
    if (label_Desc) UIUtil::SetText(label_Desc.get(), text);
}

void ToolTipUI::SetAlignLabelType(Engine::TextAnchor anchor) {
    if (label_Desc) label_Desc->SetAlignment(anchor);
}

// Changing the pivot shifts the rect against its anchor, so Resize follows to lay it out and place
// it again. Without a pivotRoot neither happens.
void ToolTipUI::SetPivot() {
    if (!pivotRoot) return;
    pivotRoot->SetPivot(Engine::Vector2(GetPivot_AxiyX(align), GetPivot_AxiyY(align)));
    Resize();
}

// Turns the arrow and shifts the background away from the anchor. With x 10 and y 5, the first
// entry of sides gives (-10, -5), while the fourth, which swaps, gives (5, 0). For Max or a value
// out of range only the arrow is reset and the background keeps its position.
void ToolTipUI::SetLocation() {
    const int i = static_cast<int>(align);
    const SideLook& look = LookOf(align);
    if (sprite_Arrow) sprite_Arrow->transform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, look.arrow));
    if (i < 0 || i >= static_cast<int>(AlignType::Max) || !sprite_BG) return;
    const float along = look.swap ? static_cast<float>(look.bgX) * y : static_cast<float>(look.bgX) * x;
    sprite_BG->transform()->SetLocalPosition(Engine::Vector3(along, static_cast<float>(look.bgY) * y, z));
}

// Rebuilds the layout at once, background before the pivotRoot, then moves the bubble to its
// anchor. It therefore also serves to follow a moving anchor. With no anchor the layout is still
// rebuilt but the position stays.
void ToolTipUI::Resize() {
    if (sprite_BG) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(sprite_BG->transform())) {
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    if (pivotRoot) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*pivotRoot);
    if (!tooltipRoot) return;
    const Engine::Vector3 at = tooltipRoot->transform()->position();
    if (bWorld) {
        transform()->SetPosition(at);
    } else {
        // Outside world mode the bubble is placed by screen coordinates, so the anchor is
        // projected and its depth dropped.
        Engine::Vector3 screen = MainUI::WorldToScreenPoint(at);
        screen.z = 0.0f;
        transform()->SetPosition(screen);
    }
}

void ToolTipUI::RefreshAlign() {
    if (!tooltipRoot) return;
    align = GetAlineType();
    SetPivot();
    SetLocation();
}

// Points the bubble towards the middle of the screen. The steps rely on the order of AlignType: in
// sides, +2 goes from a left pivot to a right one in the same row, and -5 from a bottom pivot to a
// top one. On a 1920 by 1080 screen an anchor at (1500, 900) passes both halves, 960 and 540;
// starting from entry 5 that gives 5 + 2 - 5 = 2, whose pivot (1, 1) lets the bubble extend down
// and left. An anchor exactly in the middle takes neither step.
ToolTipUI::AlignType ToolTipUI::GetAlineType() const {
    if (!tooltipRoot) return align;
    const Engine::Vector3 at = tooltipRoot->transform()->position();
    int side = static_cast<int>(AlignType::UpRight);
    if (at.x > static_cast<float>(Engine::Screen::width()) * 0.5f) side += 2;
    if (at.y > static_cast<float>(Engine::Screen::height()) * 0.5f) side -= 5;
    return static_cast<AlignType>(side);
}

void ToolTipUI::Close(bool force) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    // With no event system or no selection there is nothing to except, so the tooltip closes.
    if (!force && IsExcept(events ? events->currentSelectedGameObject() : nullptr)) return;
    Restore();
}

// True when the object lies under one of the listed objects in the hierarchy; empty references are
// passed over.
bool ToolTipUI::IsExcept(const Engine::GameObject* go) {
    if (!go || !goExceptClose) return false;
    return std::any_of(goExceptClose->begin(), goExceptClose->end(), [&](const Engine::Ref<Engine::GameObject>& keep) {
        return keep && go->transform()->IsChildOf(keep->transform());
    });
}

// Returns the first hit that has an object, in the order RaycastAll reports them, or null when
// nothing lies there.
Engine::GameObject* ToolTipUI::TouchedObject(Engine::Vector2 position) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return nullptr;
    Engine::PointerEventData probe(events);
    probe.position = position;
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(probe, hits);
    for (const Engine::RaycastResult& hit : hits)
        if (hit.gameObject) return hit.gameObject.get();
    return nullptr;
}

void ToolTipUI::OnPressedToolTip() {
    // Shown before Resize, which also brings the bubble back to where its anchor is now.
    UIUtil::SetActive(gameObject(), true);
    Resize();
}

void ToolTipUI::Destory() {
    if (gameObject()) Engine::Object::Destroy(gameObject());
}

void ToolTipUI::Update() {
    // Repeats the layout each frame, so the bubble follows an anchor that moves; the side itself
    // is not chosen again.
    if (isRefresh) SetPivot();
    // The event system marks a pressed button as selected only when it handles the press, which
    // may come after this update: a tap is judged by what lies under it, so that the bubble's
    // own buttons outlive their first frame. A selection left from an earlier tap counts for nothing.
    if (Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began) {
        // Only the first touch counts, and only in the frame it begins, so holding or dragging a
        // finger does not close the tooltip.
        if (!IsExcept(TouchedObject(Engine::Input::GetTouch(0).position))) Restore();
    }
    const bool backKeyPlatform = Engine::Platform::isMobilePlatform() || Engine::Platform::isEditor();
    // A key press has no position, so Close judges it by the selected object instead of a raycast.
    if (backKeyPlatform && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) Close(false);
}
