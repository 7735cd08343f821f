#pragma once

#include "base/MoneyType.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "tables/progression/ItemUnit.h"
#include "ui/framework/UIBase.h"

#include <optional>
#include <string_view>

struct ItemData;

namespace Engine {
class Text;
}

namespace Unit {

class UnitIconUI;

// The name (in one of seven layouts with its count), theme, description and count of an item
// or a money, from the item table. An item unknown to the table leaves the view unchanged.
class UnitItemUI : public UIBase {
public:
    enum class NameType {
        NAME = 0, COUNT = 1, xCOUNT = 2, NAMExCOUNT = 3, NAMEXCOUNTITARICFORCED = 4, MONEY = 5, NAMELINEXCOUNT = 6
    };

    void Apply(const std::optional<ItemUnit>& unit, NameType nameType);
    void Apply(int itemTID);
    void Apply(int itemTID, int count);
    void Apply(int itemTID, int count, NameType nameType);
    void Apply(MoneyType type);
    void Apply(MoneyType type, int amount);
    void Apply(MoneyType type, int amount, NameType nameType);
    void Apply(int itemTID, std::string_view name, std::string_view desc);

    void SetItemName(const ItemData& row, int count, NameType nameType);
    void SetItemName(std::string_view text);
    void SetItemTheme(std::string_view text);
    void SetItemDesc(std::string_view text);
    void SetEmpty(std::string_view name);
    void SetItemCount(int itemTID, int count);
    void SetPrefabPosition(bool first);

    Engine::Ref<Engine::Text> txtName;
    Engine::Ref<Engine::Text> txtCount;
    Engine::Ref<Engine::Text> txtTheme;
    Engine::Ref<Engine::Text> txtDesc;
    Engine::Ref<UnitIconUI> unitIcon;
    Engine::Ref<Engine::GameObject> goIconPrefab;
    Engine::Ref<Engine::GameObject> goIconRoot;
};

}  // namespace Unit
