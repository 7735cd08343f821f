#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <vector>

class IPlayerTendencyNode;

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Unit {

// One node of a player's tendency tree: background by node colour, name, description, icon,
// level badge and a row of point marks.
class UnitPlayerTendencyNodeUI : public UIBase {
public:
    // One point mark: shown below the node's most points, filled below its current points.
    struct NodePointGroupUI {
        void Init(int index) { slotIndex = index; }
        void Apply(const IPlayerTendencyNode* node);
        void SetActive(const IPlayerTendencyNode* node);
        void SetPoint(const IPlayerTendencyNode* node);
        void SetActive(bool value);
        void SetPoint(bool value);
        void SetPoint(int number);

        Engine::Ref<Engine::GameObject> root;
        Engine::Ref<Engine::Image> sprite_PointON;
        int slotIndex = 0;
    };

    void Init() override;
    // A missing node leaves the view unchanged.
    void Apply(const IPlayerTendencyNode* node);
    void SetNodeBG(const IPlayerTendencyNode* node);
    void SetNodeName(const IPlayerTendencyNode* node);
    void SetNodeDesc(const IPlayerTendencyNode* node);
    void SetNodeIcon(const IPlayerTendencyNode* node);
    void SetNodeLevel(const IPlayerTendencyNode* node);
    void SetNodeLevel(int level);
    void SetNodePoint(const IPlayerTendencyNode* node);

    Engine::Ref<Engine::Image> sprite_NodeBG;
    Engine::Ref<Engine::Image> sprite_NodeIcon;
    Engine::Ref<Engine::Image> sprite_NodeLevel;
    Engine::Ref<Engine::Text> label_NodeName;
    Engine::Ref<Engine::Text> label_NodeDesc;
    std::vector<NodePointGroupUI> uiNodePoints;
};

}  // namespace Unit
