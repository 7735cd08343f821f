#pragma once

#include "appearance/PartTemplate.h"
#include "appearance/PlayerParts.h"
#include "engine/object/Ref.h"
#include "match/presentation/stadium/ShaderConvert.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Transform;
}  // namespace Engine

struct PartsPrefeb;
struct PartsSettingData;
struct TeamPartsData;

// Turns cached appearance resources into scene objects: part items dressed in materials built
// from the design tables and re-bound to a player's bones, the player's mesh shadows, and team
// textures on stadium objects. Everything returned is a new instance that the caller owns.
class ResourceBuilder {
public:
    using ObjectMap = std::unordered_map<std::string, Engine::Ref<Engine::GameObject>>;

    // A part re-bound to the bones under the target; not attached to anything yet.
    static Engine::GameObject* BuildPartsItem(Engine::GameObject* target, int partTID,
                                              const PlayerParts::PartsSource& src);
    // A copy of the part's template with its materials built, still on its own skeleton.
    static Engine::GameObject* NewPartsItem(int partTID, const PlayerParts::PartsSource& src);
    static std::shared_ptr<Engine::Material> BuildMateiral(const PartsSettingData& setting,
                                                           const PlayerParts::PartsSource& src);
    // A new object drawing the clone's skinned mesh on the target's bones, matched by name.
    static Engine::GameObject* AttachPlayerBone(Engine::GameObject* target, Engine::GameObject* clone);
    // Depth first, the transform itself before its children.
    static Engine::Transform* FindChildByName(std::string_view name, Engine::Transform* transform);
    // The model's skinned shadows, parented to it; none for no model or no cached shadow.
    static std::optional<std::vector<Engine::GameObject*>> BuildShadow(Engine::GameObject* model);
    static void BuildStadium_Team(const std::string& targetName, const ObjectMap* objects,
                                  const std::string& resourceName);
    static void BuildStadium_Team(Engine::GameObject* target, const std::string& resourceName);

    // A table reference is a folder and an asset name joined by "/".
    static std::optional<std::string> RescName(std::string_view reference);
    static std::optional<std::string> RescPath(std::string_view reference);

    // The part-item material path, reached only through the part material table.
    static Engine::GameObject* BuildPartsItem(Engine::GameObject* target, int partItemTID, int skin,
                                              const std::string& playerNumber, const std::string& playerName,
                                              const TeamPartsData* team);
    static std::shared_ptr<Engine::Material> BuildMateiral(
        const std::string& materialName, const std::string& shader,
        const std::array<std::string, Vesk::Models::Graphics::TextureCount>& textures,
        const std::array<int, Vesk::Models::Graphics::ColorCount>& colors,
        const std::array<float, Vesk::Models::Graphics::ValueCount>& values, std::string& log,
        const std::string& playerNumber, const std::string& playerName, const TeamPartsData* team);
    static std::string CheckRaceSkinParts(int partItemTID, int materialIndex, int skin);
    static bool IsNameTexture(int slot, std::string_view materialName);
    static bool IsNumberTexture(int slot, std::string_view materialName, bool back);

private:
    // The row, or null with the miss logged.
    static const PartsPrefeb* PartsRow(int partTID);
    static const std::string& TemplateName(const PartsPrefeb& row);
    // A renderer's material list once the row's materials are built into their slots.
    static std::vector<std::shared_ptr<Engine::Material>> DressMaterials(
        const PartsPrefeb& row, int partTID, const std::vector<std::shared_ptr<Engine::Material>>& authored,
        const PlayerParts::PartsSource& src);
    static Engine::GameObject* BindSkin(Engine::GameObject* target, const std::string& name,
                                        const PartTemplate::Skin& source,
                                        std::vector<std::shared_ptr<Engine::Material>> materials);
};
