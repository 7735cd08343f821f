#pragma once

#include "appearance/PartsItemResc.h"
#include "appearance/PartsRTTxResc.h"
#include "base/assets/AsyncAsset.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <memory>

class AsyncAssetData;

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

// A developer screen that shows one part item of the template table on a sample player and
// uniform, stepping through the table with buttons. No flow opens it.
class PartsViewTool : public UIBase {
public:
    static constexpr int SampleCardTID = 100000026;
    static constexpr int SampleTeamPartsTID = 1001;

    PartsViewTool() = default;
    PartsViewTool(const PartsViewTool& other);

    void Start() override;
    void LoadParts();
    void OnAsyncLoadResult(AsyncAssetData& data);
    int GetStuff() const;

    void OnClickLoad() { LoadParts(); }
    void OnClickNext();
    void OnClickPrev();

    Engine::Ref<Engine::GameObject> goStuffRoot;
    int partsID = 0;
    Engine::Ref<Engine::Text> label_Name;
    std::unique_ptr<AsyncAsset> asyncLoader;
    Engine::Ref<Engine::GameObject> goPart;
    int idx = 0;
    std::unique_ptr<ResourceCaching::PartsRTTxResc> objNamePartsRTTx;
    std::unique_ptr<ResourceCaching::PartsRTTxResc> objBackNoPartsRTTx;
    std::unique_ptr<ResourceCaching::PartsRTTxResc> objFrontNoPartsRTTx;

private:
    std::unique_ptr<ResourceCaching::PartsItemResc> partsLoader_;
    std::unique_ptr<PartsItemOne> partsSource_;

    void SetLabel(const std::string& text);
};
