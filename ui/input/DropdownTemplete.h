#pragma once

#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "ui/framework/UIBase.h"

namespace Engine {
class GameObject;
}

// The list template of the program's drop-down: once the open list has been laid out (after
// the next frame's updates) it shows the top arrow for a list above the drop-down or the
// bottom arrow for one below, and lays its content out again.
class DropdownTemplete : public UIBase {
public:
    bool isInit() const { return bInit; }
    void SetArrow(bool isTop);

    void OnEnable() override;

    Engine::Ref<Engine::GameObject> go_TopArrow;
    Engine::Ref<Engine::GameObject> go_BotArrow;
    Engine::Ref<Engine::GameObject> go_Content;

private:
    Engine::Task SettleNextFrame();

    bool bInit = false;
};
