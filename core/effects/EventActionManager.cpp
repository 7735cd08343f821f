#include "core/effects/EventActionManager.h"

#include "core/flow/AppScene.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/task/Wait.h"

#include <algorithm>

void EventActionManager::Initialize(Engine::MonoBehaviour* host) {
    mono = host;
    lstEvents.clear();
}

void EventActionManager::PushEvent(std::shared_ptr<IEventAction> effect) {
    if (!effect) return;
    const bool idle = lstEvents.empty();
    // Listed before it starts: an effect that finishes inside its own Action must find itself.
    lstEvents.push_back(effect);
    if (!idle || !effect->IsPlay()) return;
    effect->SetOnFinish([this](IEventAction* finished) { NextEvent(finished); });
    if (AppScene::sceneType() == SceneType::LoginScene && mono) {
        mono->StartCoroutine(ActionEvent(effect));
        return;
    }
    // Without a host the login scene shows it at once rather than holding the queue for ever.
    effect->Action();
}

void EventActionManager::NextEvent(IEventAction* effect) {
    if (!effect) return;
    std::stable_sort(lstEvents.begin(), lstEvents.end(), [](const auto& left, const auto& right) {
        return GetEventTypeCompare(*left, *right) < 0;
    });
    // Kept alive until the next one has started: the finished effect is still unwinding.
    std::shared_ptr<IEventAction> finished;
    const auto it = std::find_if(lstEvents.begin(), lstEvents.end(), [&](const auto& e) { return e.get() == effect; });
    if (it != lstEvents.end()) {
        finished = *it;
        lstEvents.erase(it);
    }
    PlayEvent();
}

void EventActionManager::PlayEvent() {
    const auto it = std::find_if(lstEvents.begin(), lstEvents.end(), [](const auto& e) { return e->IsPlay(); });
    if (it == lstEvents.end()) return;
    Start(*it);
}

void EventActionManager::Start(const std::shared_ptr<IEventAction>& effect) {
    const std::shared_ptr<IEventAction> keep = effect;
    keep->SetOnFinish([this](IEventAction* finished) { NextEvent(finished); });
    keep->Action();
}

int EventActionManager::GetEventTypeCompare(const IEventAction& left, const IEventAction& right) {
    if (left.type() > right.type()) return 1;
    if (left.type() < right.type()) return -1;
    return 0;
}

Engine::Task EventActionManager::ActionEvent(std::shared_ptr<IEventAction> effect) {
    co_await Engine::WaitForSeconds(effect->nextSeconds());
    effect->Action();
}
