/*
 * Runs the gauge through three stages: armed, filling and off. Active first disarms the registered
 * overlay, then Arm stores the item and schedules Action; Action shows the panel and lets
 * LateUpdate raise the fill each frame. Inactive ends either stage.
 */
#include "ui/input/LongTouchUI.h"

#include "engine/loop/Time.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/ColorSetterUtil.h"

namespace {

[[maybe_unused]] const bool longTouchMethods = (Engine::Methods<LongTouchUI>::Register("Action", &LongTouchUI::Action), true);

// Units between the item's edge and the gauge.
constexpr float Gap = 20.0f;

}  // namespace

void LongTouchUI::Awake() { instance_ = Engine::Ref<LongTouchUI>(this); }

void LongTouchUI::OnDestroy() {
    // Only the registered overlay clears the reference, so destroying an older one does not
    // unregister its successor.
    if (instance_.get() == this) instance_.reset();
}

void LongTouchUI::Init() {
    UIBase::Init();
    UIUtil::SetActive(rt_Parent.get(), false);
}

void LongTouchUI::Active(Engine::Vector3 touchedItemPos, float w, float h, float aniTime, float delayTime) {
    // Cancels the Action still pending for an earlier item, which would otherwise show the gauge
    // too soon, and stops a running fill, since Arm does not clear mUpdate.
    Inactive();
    if (LongTouchUI* ui = instance()) ui->Arm(touchedItemPos, w, h, aniTime, delayTime);
}

void LongTouchUI::Inactive() {
    if (LongTouchUI* ui = instance()) ui->Disarm();
}

void LongTouchUI::Arm(Engine::Vector3 touchedItemPos, float w, float h, float aniTime, float delayTime) {
    mAniTime = aniTime;
    mTouchedItemPos = touchedItemPos;
    mFillAcount = 0.0f;
    mItemWidth = w;
    mItemHeight = h;
    mPlay = true;
    RefreshColor();
    Refresh();
    // The name must match the one registered above. Until the delay ends, isPlay is true but
    // isFilling is false and the panel stays hidden.
    Invoke("Action", delayTime);
}

void LongTouchUI::Disarm() {
    mUpdate = false;
    mPlay = false;
    UIUtil::SetActive(rt_Parent.get(), false);
    CancelInvoke();
}

void LongTouchUI::Refresh() {
    Engine::RectTransform* panel = rt_Parent.get();
    if (!panel) return;
    transform()->SetPosition(mTouchedItemPos);
    // Beside the item, towards the middle of the screen.
    const float side = mItemWidth * 0.5f + Gap;
    const bool leftHalf = mTouchedItemPos.x < static_cast<float>(Engine::Screen::width()) * 0.5f;
    // An item 100 wide and 80 high gives offsets of 70 and 60. On a screen 1920 wide, an item at x
    // 300 gets +70 and one at 1500 gets -70; exactly 960 counts as the right half.
    panel->SetAnchoredPosition({leftHalf ? side : -side, mItemHeight * 0.5f + Gap});
}

void LongTouchUI::Action() {
    mUpdate = true;
    UIUtil::SetActive(rt_Parent.get(), true);
    // Writes the zero set by Arm into the image, replacing the fill left from the last hold.
    ShowFill();
}

void LongTouchUI::LateUpdate() {
    if (!mUpdate) return;
    // mAniTime is a speed, not a duration: 2 reaches a fill of 1 in half a second, 0.5 in two
    // seconds. The sum is not capped here and grows until Disarm.
    mFillAcount += Engine::Time::deltaTime() * mAniTime;
    ShowFill();
}

void LongTouchUI::ShowFill() {
    if (Engine::Image* fill = image_Fill.get()) fill->SetFillAmount(mFillAcount);
}

void LongTouchUI::RefreshColor() { ColorSetterUtil::SetColorSetter(gameObject(), ColorSetter::State::Normal); }

VESK_COMPONENT(LongTouchUI, "LongTouchUI", UIBase) {
    f.Field("rt_Parent", &LongTouchUI::rt_Parent);
    f.Field("image_Fill", &LongTouchUI::image_Fill);
}
