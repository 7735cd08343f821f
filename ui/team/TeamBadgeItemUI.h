#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>

namespace Engine {
class RawImage;
}
namespace Unit {
class UnitStringUI;
}
struct TeamBadgeData;

// One badge of the badge grid: its picture and the marks of the chosen and the equipped badge.
// Keeps a copy of its row, so a table reload leaves it valid.
class TeamBadgeItemUI : public UIBase {
public:
    void Init() override;
    void Apply(const TeamBadgeData& row);
    void SetSelect(bool value);
    void SetEquip(bool value);
    void SetBadge(const TeamBadgeData& row);
    void OnClickItem();

    int badgeID() const { return hasData_ ? badgeID_ : 0; }

    std::function<void(int badgeID)> onClickItem;
    Engine::Ref<Unit::UnitStringUI> stringUI;
    Engine::Ref<Engine::RawImage> texture_Badge;
    Engine::Ref<Engine::GameObject> selectGroup;
    Engine::Ref<Engine::GameObject> equipGroup;

private:
    bool hasData_ = false;
    int badgeID_ = 0;
};
