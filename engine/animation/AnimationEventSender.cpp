/*
 * Turns a method name into calls on the components of one object. Each component is asked through
 * the method table whether its class has the method, and is called through the entry found. Send
 * picks the argument out of the event by the kind that entry declares, while Call hands the same
 * argument to each receiver.
 */
#include "engine/animation/AnimationEventSender.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"

#include <memory>

namespace Engine {

namespace {

// The object reference wins over the path. From "path:Child/Bone" the first five characters are
// cut and Find gets "Child/Bone"; a path without the prefix is looked up as it stands, and one
// that finds nothing gives null.
Object* ObjectArgument(GameObject& target, const AnimationEvent& e) {
    if (Object* o = e.objectReferenceParameter.get()) return o;
    if (e.objectPath.empty()) return nullptr;
    std::string_view path = e.objectPath;
    if (path.rfind("path:", 0) == 0) path.remove_prefix(5);
    if (path == ".") return &target;
    Transform* found = target.transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

}  // namespace

bool AnimationEventSender::Send(GameObject& target, const AnimationClip::StoredEvent& stored, const AnimationClip& clip) {
    const AnimationEvent& e = stored.event;
    // Held by value because a called method may destroy the target, and the block is what still
    // tells so afterwards.
    const std::shared_ptr<ObjectControl> alive = target.control();
    bool received = false;
    // The count is read again on each turn, since a called method may add or remove components.
    for (int i = 0; i < target.componentCount(); ++i) {
        Component* c = target.GetComponentAt(i);
        if (!c) continue;
        const MethodEntry* method = MethodTable::Find(*c, stored.function);
        if (!method) continue;
        received = true;
        switch (method->parameter) {
            case MessageArg::Kind::None: MethodTable::Call(*c, *method, e.functionName, MessageArg()); break;
            case MessageArg::Kind::Int: MethodTable::Call(*c, *method, e.functionName, MessageArg(e.intParameter)); break;
            case MessageArg::Kind::Float: MethodTable::Call(*c, *method, e.functionName, MessageArg(e.floatParameter)); break;
            case MessageArg::Kind::String: MethodTable::Call(*c, *method, e.functionName, stored.text); break;
            case MessageArg::Kind::Object:
                MethodTable::Call(*c, *method, e.functionName, MessageArg(ObjectArgument(target, e)));
                break;
        }
        // Nothing of the target may be read from here on, not even its name for the error below.
        if (!alive->object) return true;
    }
    if (!received) {
        Debug::LogError("AnimationEvent '" + e.functionName + "' on animation '" + clip.name() + "' has no receiver on '" +
                        target.name() + "'");
    }
    return received;
}

bool AnimationEventSender::Call(GameObject& target, const MethodName& method, const MessageArg& arg) {
    // Spares the walk over the components when no class has the method.
    if (!MethodTable::AnyHas(method)) return false;
    const std::shared_ptr<ObjectControl> alive = target.control();
    bool received = false;
    for (int i = 0; i < target.componentCount(); ++i) {
        Component* c = target.GetComponentAt(i);
        if (!c) continue;
        const MethodEntry* entry = MethodTable::Find(*c, method);
        if (!entry) continue;
        received = true;
        MethodTable::Call(*c, *entry, method.str(), arg);
        if (!alive->object) return true;
    }
    return received;
}

bool AnimationEventSender::Receives(const GameObject& target, const MethodName& method) {
    if (!MethodTable::AnyHas(method)) return false;
    for (int i = 0; i < target.componentCount(); ++i) {
        const Component* c = target.GetComponentAt(i);
        if (c && MethodTable::Find(*c, method)) return true;
    }
    return false;
}

}  // namespace Engine
