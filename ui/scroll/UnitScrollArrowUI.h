#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Unit {

// Shows a "more" arrow at each end of a scroll view while content lies beyond that end. The
// view, its content and its first and last items are measured once.
class UnitScrollArrowUI : public UIBase {
public:
    enum class Direction { Horizontal = 0, Vertical = 1, Both = 2 };

    UnitScrollArrowUI() = default;
    UnitScrollArrowUI(const UnitScrollArrowUI&) = delete;
    UnitScrollArrowUI& operator=(const UnitScrollArrowUI&) = delete;

    void Init() override;
    bool IsMoreMin() const;
    bool IsMoreMax() const;
    bool isInit() const { return isInit_; }

    void Start() override;
    void FixedUpdate() override;

    Engine::Ref<Engine::ScrollRect> targetScroll;
    Engine::Ref<Engine::GameObject> moreMinObject;
    Engine::Ref<Engine::GameObject> moreMaxObject;
    bool isPlayOnStart = true;

private:
    bool HorizontalStart() const;
    bool HorizontalEnd() const;
    bool VerticalStart() const;
    bool VerticalEnd() const;
    bool OnlyHorizontal() const;
    bool OnlyVertical() const;

    bool isInit_ = false;
    Engine::Ref<Engine::RectTransform> targetContent;
    Engine::Ref<Engine::RectTransform> minItemRect;
    Engine::Ref<Engine::RectTransform> maxItemRect;
    Engine::Ref<Engine::RectTransform> scrollRect;
};

}  // namespace Unit
