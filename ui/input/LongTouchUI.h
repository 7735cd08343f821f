#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

// The hold gauge: placed beside a held item, it waits a moment and then fills while the item
// stays held. The overlay registers itself as `instance` when made and forgets it when
// destroyed; the static operations do nothing without one.
class LongTouchUI : public UIBase {
public:
    static LongTouchUI* instance() { return instance_.get(); }
    // Starts over from an empty gauge beside the item; fills after delayTime seconds.
    static void Active(Engine::Vector3 touchedItemPos, float w, float h, float aniTime, float delayTime);
    static void Inactive();

    bool isPlay() const { return mPlay; }
    bool isFilling() const { return mUpdate; }
    float fillAmount() const { return mFillAcount; }

    void Init() override;
    void Refresh();
    void Action();
    void RefreshColor();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Engine::Ref<Engine::RectTransform> rt_Parent;
    Engine::Ref<Engine::Image> image_Fill;

private:
    void Arm(Engine::Vector3 touchedItemPos, float w, float h, float aniTime, float delayTime);
    void Disarm();
    void ShowFill();

    static inline Engine::Ref<LongTouchUI> instance_;

    bool mPlay = false;
    bool mUpdate = false;
    float mFillAcount = 0.0f;
    float mAniTime = 0.0f;
    Engine::Vector3 mTouchedItemPos;
    float mItemWidth = 0.0f;
    float mItemHeight = 0.0f;
};
