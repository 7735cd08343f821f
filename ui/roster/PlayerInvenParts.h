#pragma once

#include "club/roster/PlayerInvenSetInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

class PlayerBase;

namespace Engine {
class Image;
}
namespace Unit {
class UnitPlayerUI;
}
namespace Vesk::UI {
class UILabel;
class UISpriteAtlas;
}  // namespace Vesk::UI

// One row of the card inventory: the card's face, its club, the rosters it is in and its lock.
// The card is the collection's; the row only shares it.
class PlayerInvenCardUI : public UIBase {
public:
    static constexpr int rosterMarkCount = 3;

    void Apply(const std::shared_ptr<PlayerBase>& card);
    void SetRoster(const PlayerBase& card);
    void SetLock(bool isLock);
    void OnClickPlayer();
    void OnClickLock();

    std::function<void(const std::shared_ptr<PlayerBase>&)> onLock;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onPlayer;
    Engine::Ref<Unit::UnitPlayerUI> playerUI;
    Engine::Ref<Engine::GameObject> isNew;
    std::vector<Engine::Ref<Engine::GameObject>> roster;
    std::vector<Engine::Ref<Engine::Image>> selRoster;
    Engine::Ref<Engine::Image> team;
    Engine::Ref<Engine::Image> lockimg;
    std::shared_ptr<PlayerBase> playerBase;
};

// A sort key button: its name, and an arrow that shows whether its key is the chosen one and
// which way it runs.
class PlayerInvenSortUI : public UIBase {
public:
    void Init() override;
    void SetSortName();
    void SetArrow(const PlayerInven::SetInfo& setInfo);
    void Apply(const PlayerInven::SetInfo& setInfo) { SetArrow(setInfo); }
    void OnClickSort();

    // The name of a key: 1040014 to 1040022 from Rating to Lock, 0 otherwise.
    static int GetSortNameID(PlayerInven::SortType type);

    std::function<void(PlayerInven::SortType)> onSort;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas;
    Engine::Ref<Engine::GameObject> selectButton;
    Engine::Ref<Vesk::UI::UILabel> label;
    PlayerInven::SortType sortType = PlayerInven::SortType::None;
};

// A filter button with its five option tabs (A to E, option index 0 to 4).
class PlayerInvenFilterUI : public UIBase {
public:
    static constexpr int optionCount = 5;

    void Init() override;
    void SetOptionTab(bool isShown);
    void SetArrow(bool isShown);
    void Apply(bool isShown) { SetOptionTab(isShown); }
    void SetMainLabelName(PlayerInven::FilterType type, std::string_view text);
    // The current text of option index i; "-" outside A to E.
    std::string GetOptionLabel(int index) const;
    bool isOptionShown() const;

    void OnClickMainButton();
    void OnClickFilteringButton(int index);

    // The category name of a filter type: 1040001, 1040002, 1040003, or 0.
    static int GetFilterNameID(PlayerInven::FilterType type);

    std::function<void(PlayerInven::FilterType, int index)> onFilter;
    std::function<void(PlayerInven::FilterType)> onOpen;
    Engine::Ref<Vesk::UI::UISpriteAtlas> spriteAtlas;
    Engine::Ref<Engine::GameObject> label_optionTab_A;
    Engine::Ref<Engine::GameObject> label_optionTab_B;
    Engine::Ref<Engine::GameObject> label_optionTab_C;
    Engine::Ref<Engine::GameObject> label_optionTab_D;
    Engine::Ref<Engine::GameObject> label_optionTab_E;
    Engine::Ref<Vesk::UI::UILabel> label_optionLabel_A;
    Engine::Ref<Vesk::UI::UILabel> label_optionLabel_B;
    Engine::Ref<Vesk::UI::UILabel> label_optionLabel_C;
    Engine::Ref<Vesk::UI::UILabel> label_optionLabel_D;
    Engine::Ref<Vesk::UI::UILabel> label_optionLabel_E;
    Engine::Ref<Vesk::UI::UILabel> label_optionLabel_Main;
    PlayerInven::FilterType filterType = PlayerInven::FilterType::None;

private:
    Engine::GameObject* Tab(int index) const;
    Vesk::UI::UILabel* OptionLabel(int index) const;
};
