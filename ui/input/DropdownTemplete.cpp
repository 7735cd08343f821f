/*
 * Each enabling clears the ready flag and starts a coroutine that finishes the set-up one frame
 * later. The coroutine picks the arrow from the list's anchors, rebuilds the content layout and
 * only then sets the flag that isInit returns.
 */
#include "ui/input/DropdownTemplete.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/task/Wait.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void DropdownTemplete::OnEnable() {
    bInit = false;
    StartCoroutine(SettleNextFrame());
}

Engine::Task DropdownTemplete::SettleNextFrame() {
    // The drop-down flips the list's anchors to the top when it opens upwards, after enabling it.
    co_await Engine::WaitForNextFrame();
    // Only an anchor maximum of exactly 0 in y counts as opening downwards: 1 shows the top arrow,
    // 0 the bottom one.
    if (Engine::RectTransform* rect = rectTransform()) SetArrow(rect->anchorMax().y != 0.0f);
    if (Engine::GameObject* content = go_Content.get()) {
        if (auto* contentRect = dynamic_cast<Engine::RectTransform*>(content->transform())) {
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*contentRect);
        }
    }
    // Set last, and also when the content is absent, so a caller polling isInit is not held up by
    // an empty reference.
    bInit = true;
}

void DropdownTemplete::SetArrow(bool isTop) {
    if (Engine::GameObject* top = go_TopArrow.get()) top->SetActive(isTop);
    if (Engine::GameObject* bottom = go_BotArrow.get()) bottom->SetActive(!isTop);
}

VESK_COMPONENT(DropdownTemplete, "DropdownTemplete", UIBase) {
    f.Field("go_TopArrow", &DropdownTemplete::go_TopArrow);
    f.Field("go_BotArrow", &DropdownTemplete::go_BotArrow);
    f.Field("go_Content", &DropdownTemplete::go_Content);
}
