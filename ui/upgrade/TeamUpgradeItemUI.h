#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>

namespace Engine {
class Image;
}
class TeamUpgradeNodeUI;
class TeamUpgradeRuneBase;

// One place of the upgrade tree, laid out in the screen resource: the id of the node it shows,
// where its node widget goes, and the line to its predecessor.
class TeamUpgradeItemUI : public UIBase {
public:
    enum class LineDirection { Up = 0, LongCenter = 1, shortCenter = 2, Down = 3, Max = 4 };

    void Apply(TeamUpgradeRuneBase* node);
    // Makes the node widget the first time.
    TeamUpgradeNodeUI* MakeNode();

    int itemTID = 0;
    Engine::Ref<Engine::GameObject> go_Root;
    Engine::Ref<Engine::Image> img_ableLine;
    Engine::Ref<Engine::Image> img_UnableLine;
    Engine::Ref<TeamUpgradeNodeUI> nodeUI;
    std::function<void(TeamUpgradeRuneBase*)> onClickItem;
};
