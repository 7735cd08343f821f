/*
 * Creates the log tool's host object by name and keeps it across scene loads. The name lookup is
 * the guard against a second one, so logTool is set just when an object is made here.
 */
#include "core/dev/DevLogManager.h"

#include "base/scene/GameObjectUtil.h"
#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(DevLogManager, "DevLogManager", Engine::MonoBehaviour) {}

void DevLogManager::Active(Engine::GameObject* parent) {
    if (Engine::GameObject::Find("[DevLogTool]")) return;
    Engine::GameObject* go = Engine::GameObject::Create("[DevLogTool]");
    logTool = go->AddComponent<DevLogManager>();
    logTool->Initialize();
    GameObjectUtil::AttachObject(parent, go);
}

void DevLogManager::Initialize() { Engine::Object::DontDestroyOnLoad(gameObject()); }
