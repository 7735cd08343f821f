#pragma once

#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/EventInterfaces.h"

#include <array>
#include <exception>
#include <string>

namespace Engine {

// Delivers an event to the components of an object that handle it (enabled and active), in
// component order: `ExecuteEvents::Execute<IPointerClickHandler>(target, data)`. A handler that
// throws is logged and the others still get the event.
class ExecuteEvents {
public:
    // True when at least one component handled it.
    template <class H>
    static bool Execute(GameObject* target, typename H::Data& data) {
        if (!target || !target->IsAlive()) return false;
        // Components may come and go while handlers run; the ones present at the start are called.
        constexpr size_t MaxHandlers = 32;
        std::array<Ref<Component>, MaxHandlers> handlers;
        size_t count = 0;
        for (int i = 0; i < target->componentCount() && count < MaxHandlers; ++i) {
            Component* c = target->GetComponentAt(i);
            if (Handles<H>(c)) handlers[count++] = Ref<Component>(c);
        }
        for (size_t i = 0; i < count; ++i) {
            Component* c = handlers[i].get();
            if (!c || !Handles<H>(c)) continue;
            try {
                H::Send(*dynamic_cast<H*>(c), data);
            } catch (const std::exception& e) {
                Debug::LogError("Exception in " + c->TypeName() + " event handler: " + e.what());
            }
        }
        return count > 0;
    }

    // The first object from `root` up (root included) that handles the event, after it handled it.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, typename H::Data& data) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
            if (Execute<H>(t->gameObject(), data)) return t->gameObject();
        }
        return nullptr;
    }

    // The first object from `root` up that would handle the event.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
            if (CanHandleEvent<H>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

    template <class H>
    static bool CanHandleEvent(GameObject* go) {
        if (!go) return false;
        for (int i = 0; i < go->componentCount(); ++i) {
            if (Handles<H>(go->GetComponentAt(i))) return true;
        }
        return false;
    }

private:
    template <class H>
    static bool Handles(Component* c) {
        if (!dynamic_cast<H*>(c)) return false;
        auto* b = c->AsBehaviour();
        return !b || b->isActiveAndEnabled();
    }
};

}  // namespace Engine
