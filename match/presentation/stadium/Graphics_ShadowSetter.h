#pragma once

#include "match/presentation/environment/ShadowTable.h"
#include "match/presentation/stadium/EnvSetter.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vesk::Models::Graphics {
class ShadowObject;
}

// Gives every registered shadow object the shadow colour of the key's row and drives their
// fades every frame. The list is shared by the whole run and emptied with the stadium.
class Graphics_ShadowSetter : public Vesk::Models::Graphics::EnvSetter {
public:
    using ShadowObject = Vesk::Models::Graphics::ShadowObject;

    static void Register(std::shared_ptr<ShadowObject> shadow);
    static void Remove(const std::shared_ptr<ShadowObject>& shadow);
    static const std::vector<std::shared_ptr<ShadowObject>>& objList() { return List(); }

    void Setting(int key) override;
    void Setting(int key, float lerp, float changeTime) override;
    void Changing(float deltaTime) override;
    void OnDestroy() override;

    bool changeImmediately = false;
    Vesk::Models::Graphics::ShadowTable table;
    // Replaces the frame's fades when bound (the match that loads the stadium binds it); unbound,
    // every registered shadow is refreshed.
    std::function<void(float deltaTime)> changing;

private:
    static std::vector<std::shared_ptr<ShadowObject>>& List();
    static void RefreshAll(float deltaTime);
};
