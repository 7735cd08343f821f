#pragma once

#include "appearance/PlayerScaleTBL.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {
class GameObject;
}

// A model's bones by name, and the writing of a scale row onto them. Made once per binding of
// a player model; it only refers to the model's own bones.
class PlayerBiped {
public:
    using ChildHandler = std::function<void(Engine::GameObject*)>;

    static constexpr std::string_view RootName = "Root_Dummy";

    // With isRoot the skeleton starts at the model's direct child "Root_Dummy".
    void LoadBiped(Engine::GameObject* model, bool isRoot);
    Engine::GameObject* FindBone(std::string_view name) const;

    // The player's own row when there is one, else the fallback row.
    void ApplyPlayerScale(int playerKey, int scaleTID);
    void ApplyPlayerScale(int TID);

    void SetDefaultScale();
    void ResetScale();

    // Depth first: each child, then its subtree, before the next child.
    static void IterateChildren(Engine::GameObject* obj, const ChildHandler& handler, bool recursive);

    std::unique_ptr<std::unordered_map<std::string, Engine::Ref<Engine::GameObject>>> hashBone;
    std::unique_ptr<std::unordered_map<std::string, PlayerScaleDataItem>> hashOrgScale;

private:
    static void Write(Engine::GameObject* bone, const PlayerScaleDataItem& item);
};
