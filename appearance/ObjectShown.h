#pragma once

#include "engine/object/GameObject.h"

// Shows or hides a part's object; nothing for a part that has none.
inline void SetShown(Engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}
