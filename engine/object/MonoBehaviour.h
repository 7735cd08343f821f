#pragma once

#include "engine/object/Behaviour.h"
#include "engine/task/Coroutine.h"
#include "engine/task/Task.h"

#include <string_view>
#include <vector>

namespace Engine {

struct CoroutineRunner;

// The base of the game's behaviours: resumable tasks and delayed calls by method name on top
// of the life cycle. Tasks stop when the game object is deactivated or this is destroyed
// (not when it is only disabled); delayed calls go on while disabled or inactive and are
// dropped when this is destroyed. Methods for delayed calls are registered with Methods<T>.
class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour() = default;
    // The copy of a behaviour starts with no tasks and no delayed calls.
    MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {}
    MonoBehaviour& operator=(const MonoBehaviour& other);
    ~MonoBehaviour() override;

    // Runs the task at once up to its first wait. Refused (empty handle, error logged) while
    // the game object is inactive.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    void Invoke(std::string_view methodName, float time);
    void InvokeRepeating(std::string_view methodName, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

protected:
    void OnHostDeactivated() override;
    void OnComponentDestroy() override;

private:
    friend class CoroutineScheduler;

    void Schedule(std::string_view methodName, float time, float repeatRate);

    std::vector<CoroutineRunner*> runners_;
};

}  // namespace Engine
