/*
 * Draws the parts that the card inventory is made of: a card row, a sort button and a filter with
 * its options. Each part shows the state it is handed and reports a tap through a std::function
 * set by its owner, so none of them sorts, filters or locks by itself. A tap with no callback set
 * does nothing. Names of sort keys and filters come from string numbers worked out from the part's
 * type, which is a serialized field.
 */
#include "ui/roster/PlayerInvenParts.h"

#include "base/SpriteAtlasType.h"
#include "club/card/PlayerBase.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "tables/Utility.h"
#include "tables/content/ContentsColorTBL.h"
#include "tables/content/TeamGroupTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitPlayerUI.h"

VESK_COMPONENT(PlayerInvenCardUI, "PlayerInvenCardUI", UIBase) {
    f.Field("playerUI", &PlayerInvenCardUI::playerUI);
    f.Field("isNew", &PlayerInvenCardUI::isNew);
    f.Field("roster", &PlayerInvenCardUI::roster);
    f.Field("selRoster", &PlayerInvenCardUI::selRoster);
    f.Field("team", &PlayerInvenCardUI::team);
    f.Field("lockimg", &PlayerInvenCardUI::lockimg);
}

VESK_COMPONENT(PlayerInvenSortUI, "PlayerInvenSortUI", UIBase) {
    f.Field("spriteAtlas", &PlayerInvenSortUI::spriteAtlas);
    f.Field("selectButton", &PlayerInvenSortUI::selectButton);
    f.Field("label", &PlayerInvenSortUI::label);
    f.Field("sortType", &PlayerInvenSortUI::sortType);
}

VESK_COMPONENT(PlayerInvenFilterUI, "PlayerInvenFilterUI", UIBase) {
    f.Field("spriteAtlas", &PlayerInvenFilterUI::spriteAtlas);
    f.Field("label_optionTab_A", &PlayerInvenFilterUI::label_optionTab_A);
    f.Field("label_optionTab_B", &PlayerInvenFilterUI::label_optionTab_B);
    f.Field("label_optionTab_C", &PlayerInvenFilterUI::label_optionTab_C);
    f.Field("label_optionTab_D", &PlayerInvenFilterUI::label_optionTab_D);
    f.Field("label_optionTab_E", &PlayerInvenFilterUI::label_optionTab_E);
    f.Field("label_optionLabel_A", &PlayerInvenFilterUI::label_optionLabel_A);
    f.Field("label_optionLabel_B", &PlayerInvenFilterUI::label_optionLabel_B);
    f.Field("label_optionLabel_C", &PlayerInvenFilterUI::label_optionLabel_C);
    f.Field("label_optionLabel_D", &PlayerInvenFilterUI::label_optionLabel_D);
    f.Field("label_optionLabel_E", &PlayerInvenFilterUI::label_optionLabel_E);
    f.Field("label_optionLabel_Main", &PlayerInvenFilterUI::label_optionLabel_Main);
    f.Field("filterType", &PlayerInvenFilterUI::filterType);
}

namespace {

using PlayerInven::FilterType;
using PlayerInven::SortType;

constexpr int LockedColor = 12;
// Color 99 serves both for an open lock and for a roster the card is in.
constexpr int UnlockedColor = 99;
constexpr int RosterOffColor = 96;
constexpr int RosterOnColor = 99;
// Rosters are numbered from 1; mark i is roster i + 1.
constexpr int InvenFirstRosterNo = 1;
constexpr int FirstSortName = 1040014;
constexpr std::string_view ArrowEmpty = "C_ARROW_EMPTY";
constexpr std::string_view ArrowPoint = "C_ARROW_POINT";
constexpr std::string_view ArrowClosed = "C_ARROW_POINT_002";

// Option names by filter type; 0 leaves the option as the template has it.
constexpr int OptionNames[][PlayerInvenFilterUI::optionCount] = {
    {1040001, 1040004, 1040005, 1040006, 1040007},  // PlayerType
    {1040002, 1040008, 1040009, 1040010, 1040011},  // TeamType
    {1040003, 1040012, 1040013, 0, 0},              // PositionType
};

// The angle about z is set outright, not added, so an arrow turned earlier goes back to 0 when it
// gets the empty sprite.
void SetArrowSprite(Vesk::UI::UISpriteAtlas* arrow, std::string_view name, float angle) {
    if (!arrow) return;
    UIUtil::SetSpritePatchImage(arrow, SpriteAtlasType::PlayerManage, name, false);
    arrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

[[maybe_unused]] const bool invenPartMethods = [] {
    Engine::Methods<PlayerInvenCardUI>::Register("OnClickPlayer", &PlayerInvenCardUI::OnClickPlayer);
    Engine::Methods<PlayerInvenCardUI>::Register("OnClickLock", &PlayerInvenCardUI::OnClickLock);
    Engine::Methods<PlayerInvenSortUI>::Register("OnClickSort", &PlayerInvenSortUI::OnClickSort);
    Engine::Methods<PlayerInvenFilterUI>::Register("OnClickMainButton", &PlayerInvenFilterUI::OnClickMainButton);
    Engine::Methods<PlayerInvenFilterUI>::Register("OnClickFilteringButton",
                                                   &PlayerInvenFilterUI::OnClickFilteringButton);
    return true;
}();

}  // namespace

void PlayerInvenCardUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    // Stored before the null test, so a row given no card also lets go of its last one. What was
    // drawn for that card stays on screen; hiding the row is up to the owner.
    playerBase = card;
    if (!card) return;
    if (playerUI) playerUI->Apply(card.get());
    const TeamGroupData* group = TeamGroupTBL::GetData(card->teamGroupTID());
    UIUtil::SetSpritePatchImage(team.get(), SpriteAtlasType::PlayerManage, group ? group->smallImgName : "", false);
    SetRoster(*card);
    SetLock(card->isLock);
    UIUtil::SetActive(isNew.get(), false);
}

void PlayerInvenCardUI::SetRoster(const PlayerBase& card) {
    // Everything is switched off first, because the loop below only lights colors and never dims
    // them, and marks beyond rosterMarkCount are not visited. A card in rosters 1 and 3 ends with
    // marks 0 and 2 on.
    for (const auto& mark : roster) UIUtil::SetActive(mark.get(), false);
    for (const auto& tint : selRoster) UIUtil::SetColor(tint.get(), RosterOffColor);
    for (int n = 0; n < rosterMarkCount; ++n) {
        const bool in = card.IsIncludeToRoster(InvenFirstRosterNo + n);
        if (n < static_cast<int>(roster.size())) UIUtil::SetActive(roster[static_cast<size_t>(n)].get(), in);
        if (in && n < static_cast<int>(selRoster.size())) {
            UIUtil::SetColor(selRoster[static_cast<size_t>(n)].get(), RosterOnColor);
        }
    }
}

void PlayerInvenCardUI::SetLock(bool isLock) { UIUtil::SetColor(lockimg.get(), isLock ? LockedColor : UnlockedColor); }

void PlayerInvenCardUI::OnClickPlayer() {
    // playerBase is null in a row without a card, so a callback must accept null.
    if (onPlayer) onPlayer(playerBase);
}

void PlayerInvenCardUI::OnClickLock() {
    if (onLock) onLock(playerBase);
}

int PlayerInvenSortUI::GetSortNameID(SortType type) {
    const int value = static_cast<int>(type);
    if (value < static_cast<int>(SortType::Rating) || value > static_cast<int>(SortType::Lock)) return 0;
    // The names follow the enum order: Rating gives 1040014, the key after it 1040015, and Lock,
    // eight further on, 1040022. The next number, 1040023, is already the inventory box's capacity
    // caption, so a key inserted before Lock would push Lock onto that text.
    return FirstSortName + value - static_cast<int>(SortType::Rating);
}

void PlayerInvenSortUI::Init() { SetSortName(); }

void PlayerInvenSortUI::SetSortName() {
    const int name = GetSortNameID(sortType);
    if (name > 0) {
        UIUtil::SetText(label.get(), name);
    } else {
        // A type without a name blanks the label, so no text from the template is left standing.
        UIUtil::SetText(label.get(), std::string_view());
    }
}

void PlayerInvenSortUI::SetArrow(const PlayerInven::SetInfo& setInfo) {
    // Each button first returns to the unchosen look. The box calls this on all its sort buttons,
    // which is how the previously chosen one loses its arrow.
    UIUtil::SetActive(selectButton.get(), false);
    SetArrowSprite(spriteAtlas.get(), ArrowEmpty, 0.0f);
    if (sortType != setInfo.sortType) return;
    UIUtil::SetActive(selectButton.get(), true);
    // One sprite serves both directions: the two angles are half a turn apart, 270 for the normal
    // order and 90 for the reversed one.
    SetArrowSprite(spriteAtlas.get(), ArrowPoint, setInfo.isReverse ? 90.0f : 270.0f);
}

void PlayerInvenSortUI::OnClickSort() {
    if (onSort) onSort(sortType);
}

// These numbers equal the first column of OptionNames, so choosing option 0 puts the category name
// back on the main label. Change both together.
int PlayerInvenFilterUI::GetFilterNameID(FilterType type) {
    switch (type) {
        case FilterType::PlayerType: return 1040001;
        case FilterType::TeamType: return 1040002;
        case FilterType::PositionType: return 1040003;
        default: return 0;
    }
}

void PlayerInvenFilterUI::Init() {
    const int name = GetFilterNameID(filterType);
    if (name > 0) {
        UIUtil::SetText(label_optionLabel_Main.get(), name);
    } else {
        UIUtil::SetText(label_optionLabel_Main.get(), std::string_view());
    }
    // The table rows follow the enum from PlayerType on. TeamType is row 1, so its option 2 is
    // named 1040009. A type outside the table leaves the option labels untouched.
    const int row = static_cast<int>(filterType) - static_cast<int>(FilterType::PlayerType);
    if (row < 0 || row >= static_cast<int>(std::size(OptionNames))) return;
    for (int i = 0; i < optionCount; ++i) {
        // The last two PositionType entries are 0, so labels D and E keep their template text
        // there.
        if (const int id = OptionNames[row][i]; id > 0) UIUtil::SetText(OptionLabel(i), id);
    }
}

// The five serialized fields are viewed as an array so that loops can use an index. An index
// outside 0 to 4, or an unset field, gives null.
Engine::GameObject* PlayerInvenFilterUI::Tab(int index) const {
    const Engine::Ref<Engine::GameObject>* tabs[] = {&label_optionTab_A, &label_optionTab_B, &label_optionTab_C,
                                                     &label_optionTab_D, &label_optionTab_E};
    return index >= 0 && index < optionCount ? tabs[index]->get() : nullptr;
}

Vesk::UI::UILabel* PlayerInvenFilterUI::OptionLabel(int index) const {
    const Engine::Ref<Vesk::UI::UILabel>* labels[] = {&label_optionLabel_A, &label_optionLabel_B, &label_optionLabel_C,
                                                      &label_optionLabel_D, &label_optionLabel_E};
    return index >= 0 && index < optionCount ? labels[index]->get() : nullptr;
}

std::string PlayerInvenFilterUI::GetOptionLabel(int index) const {
    // A bad index gives a dash, while a valid index whose label is missing gives empty text; the
    // inventory box writes either one to the main label.
    if (index < 0 || index >= optionCount) return "-";
    const Vesk::UI::UILabel* option = OptionLabel(index);
    return option ? option->text() : std::string();
}

void PlayerInvenFilterUI::SetOptionTab(bool isShown) {
    // The arrow changes along with the tabs, so callers need no separate SetArrow.
    for (int i = 0; i < optionCount; ++i) UIUtil::SetActive(Tab(i), isShown);
    SetArrow(isShown);
}

void PlayerInvenFilterUI::SetArrow(bool isShown) {
    // Open and closed differ by sprite alone; unlike the sort arrow, this one is not rotated.
    if (spriteAtlas) UIUtil::SetSpritePatchImage(spriteAtlas.get(), SpriteAtlasType::PlayerManage,
                                                 isShown ? ArrowPoint : ArrowClosed, false);
}

bool PlayerInvenFilterUI::isOptionShown() const {
    // SetOptionTab switches the tabs together, so the first one that exists speaks for all. With
    // no tabs the options count as hidden.
    for (int i = 0; i < optionCount; ++i) {
        if (const Engine::GameObject* tab = Tab(i)) return tab->activeSelf();
    }
    return false;
}

void PlayerInvenFilterUI::SetMainLabelName(FilterType type, std::string_view text) {
    (void)type;
    // The text is written whatever the type is; choosing the matching filter is the caller's task.
    UIUtil::SetText(label_optionLabel_Main.get(), text);
}

void PlayerInvenFilterUI::OnClickMainButton() {
    // Whether this opens or closes the options is decided by the owner, which looks at the
    // filter's present state.
    if (onOpen) onOpen(filterType);
}

void PlayerInvenFilterUI::OnClickFilteringButton(int index) {
    // The index comes from the pressed button and is passed on unchanged, together with this
    // filter's own type.
    if (onFilter) onFilter(filterType, index);
}
