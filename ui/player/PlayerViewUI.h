#pragma once

#include "appearance/PartsItemResc.h"
#include "appearance/PartsRTTxResc.h"
#include "appearance/PlayerBiped.h"
#include "appearance/PlayerParts.h"
#include "base/assets/IAsyncAsset.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <memory>
#include <optional>

class AsyncAssetData;
class PlayerBase;

namespace Engine {
class Animator;
class AnimatorOverrideController;
}  // namespace Engine

// A card dressed in 3D in a team's home uniform, standing in the motion of its hand. The player
// detail box holds one; the player object is made once and redressed for every card. Its loads
// run on batches from the maker its holder hands in (`SetLoader`).
class PlayerViewUI : public UIBase {
public:
    static constexpr int UILayer = 5;

    // The standalone view in its own slot, made once and kept in `playerViewUI`.
    static PlayerViewUI* Open(int playerID, int teamUniformListID, const AsyncAssetMaker& maker);

    void Init() override;
    // Makes the view's batch on the first call; later calls keep it.
    void SetLoader(const AsyncAssetMaker& maker);
    void Apply(int playerID, int uniformListID);
    void Apply(const std::shared_ptr<PlayerBase>& card, int uniformListID);
    void OnAsyncLoadResult(AsyncAssetData& data);

    Engine::GameObject* player() const { return goPlayer.get(); }
    const IAsyncAsset* loader() const { return asyncLoader.get(); }

    static Engine::Ref<PlayerViewUI> playerViewUI;

    Engine::Ref<Engine::GameObject> goPlayerRoot;
    Engine::Ref<Engine::GameObject> goLoading;
    std::shared_ptr<PlayerBase> playerBase;
    int uniformPartsID = 0;
    std::optional<PlayerParts::PartsSource> partsSrc;
    std::unique_ptr<PlayerBiped> biped;
    std::unique_ptr<PlayerParts> parts;
    Engine::Ref<Engine::GameObject> goPlayer;
    Engine::Ref<Engine::Animator> ani;
    std::shared_ptr<Engine::AnimatorOverrideController> animOverrideCtrl;
    std::unique_ptr<ResourceCaching::PartsItemResc> loadPartsItem;
    std::unique_ptr<ResourceCaching::PartsRTTxResc> objNamePartsRTTx;
    std::unique_ptr<ResourceCaching::PartsRTTxResc> objBackNoPartsRTTx;
    std::unique_ptr<ResourceCaching::PartsRTTxResc> objFrontNoPartsRTTx;
    std::unique_ptr<IAsyncAsset> asyncLoader;

private:
    void LoadPlayer();
    void DestoryPlayer();
    void LoadBase();
    void LoadMothion();
    void LoadRttx();
    void Dress();

    // The loader walks its source by address: each load keeps its own until the next.
    std::unique_ptr<ResourceCaching::PartsItemResc::Source> loadSource_;
};
