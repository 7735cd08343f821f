#pragma once

#include "core/notifications/GameNotiType.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

class GameNotiManager;

// A badge mark on a screen: shows its icon while a notice of its kind is active. Registers with
// the manager on its first frame.
class GameNotiIconUI : public Engine::MonoBehaviour {
public:
    GameNotiType type() const { return notiType; }
    Engine::GameObject* MarkIcon() const { return icon.get(); }
    GameNotiManager& notiMgr() const;
    void Refresh();

    void Start() override;

    GameNotiType notiType = GameNotiType::Max;
    Engine::Ref<Engine::GameObject> icon;
};
