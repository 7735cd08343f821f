#include "ui/items/JokerSelectParts.h"

#include "base/Format.h"
#include "base/SpriteAtlasType.h"
#include "club/card/PlayerBase.h"
#include "engine/object/Methods.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "tables/Utility.h"
#include "tables/card/PlayerTBL.h"
#include "tables/content/TeamGroupTBL.h"
#include "ui/framework/UIUtil.h"
#include "ui/scroll/InfiniteScrollRect.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/units/UnitPlayerUI.h"

#include <algorithm>
#include <string>

VESK_COMPONENT(JokerFilterItem, "JokerFilterItem", UIBase) {
    f.Field("label_FilterName", &JokerFilterItem::label_FilterName);
}

VESK_COMPONENT(JokerFilterRoot, "JokerFilterRoot", UIBase) {
    f.Field("label_FilterName", &JokerFilterRoot::label_FilterName);
    f.Field("spriteAtlas_Arrow", &JokerFilterRoot::spriteAtlas_Arrow);
    f.Field("spriteAtlas_Dim", &JokerFilterRoot::spriteAtlas_Dim);
    f.Field("goRoot", &JokerFilterRoot::goRoot);
    f.Field("goTemplate", &JokerFilterRoot::goTemplate);
}

VESK_COMPONENT(JokerSortItem, "JokerSortItem", UIBase) {
    f.Field("spriteAtlas_Arrow", &JokerSortItem::spriteAtlas_Arrow);
    f.Field("spriteAtlas_Select", &JokerSortItem::spriteAtlas_Select);
    f.Field("label_Title", &JokerSortItem::label_Title);
}

VESK_COMPONENT(JokerSelectItemUI, "JokerSelectItemUI", UIBase) {
    f.Field("playerUI", &JokerSelectItemUI::playerUI);
    f.Field("spriteAtlas_team", &JokerSelectItemUI::spriteAtlas_team);
}

VESK_COMPONENT(JokerSelectPlayerListUI, "JokerSelectPlayerListUI", UIBase) {
    f.Field("infiniteScroll", &JokerSelectPlayerListUI::infiniteScroll);
    f.Field("uiScrollRect", &JokerSelectPlayerListUI::uiScrollRect);
    f.Field("label_Notice", &JokerSelectPlayerListUI::label_Notice);
}

namespace {

constexpr int TeamTitle = 1060209;
constexpr int YearTitle = 1060210;
constexpr int PositionTitle = 1060211;
constexpr int PitcherString = 1010007;
constexpr int BatterString = 1010008;

[[maybe_unused]] const bool jokerPartMethods = [] {
    Engine::Methods<JokerFilterItem>::Register("OnClick", &JokerFilterItem::OnClick);
    Engine::Methods<JokerFilterRoot>::Register("OnClickHeader", &JokerFilterRoot::OnClickHeader);
    Engine::Methods<JokerSortItem>::Register("OnClick", &JokerSortItem::OnClick);
    Engine::Methods<JokerSelectItemUI>::Register("OnClick", &JokerSelectItemUI::OnClick);
    return true;
}();

int TitleOf(Joker::FilterType type) {
    switch (type) {
        case Joker::FilterType::Team: return TeamTitle;
        case Joker::FilterType::Year: return YearTitle;
        default: return PositionTitle;
    }
}

void SetLook(Vesk::UI::UISpriteAtlas* arrow, bool on) {
    if (!arrow) return;
    arrow->SetColorOption(on ? Vesk::UI::State::Disabled : Vesk::UI::State::Normal);
    arrow->SetGrayScale(on ? Vesk::UI::State::Disabled : Vesk::UI::State::Normal);
}

}  // namespace

std::string JokerFilterItem::ValueText(Joker::FilterType type, int value) {
    if (value < 1) return Manage::Utility::GetString(TitleOf(type));
    switch (type) {
        case Joker::FilterType::Team: return Manage::Utility::GetTeamnameString(value);
        case Joker::FilterType::Year: return Text::Format("{0}", value);
        default: return Manage::Utility::GetString(value == 1 ? PitcherString : BatterString);
    }
}

void JokerFilterItem::Apply(Joker::FilterType filterType, int filterValue, std::function<void(Joker::FilterType, int)> onTap) {
    type = filterType;
    value = filterValue;
    onClick = std::move(onTap);
    UIUtil::SetText(label_FilterName.get(), ValueText(type, value));
}

void JokerFilterItem::OnClick() {
    if (onClick) onClick(type, value);
}

int JokerFilterRoot::titleString() const { return TitleOf(type); }

void JokerFilterRoot::Apply(Joker::FilterType filterType, const std::vector<int>& values) {
    type = filterType;
    ShowTitle();
    if (!values.empty() && lstButton.empty() && goTemplate && goRoot) {
        goTemplate->SetActive(false);
        std::vector<int> shown{-1};
        for (int v : values)
            if (v > 0) shown.push_back(v);
        for (int v : shown) {
            Engine::GameObject* copy = Engine::Object::Instantiate(goTemplate.get());
            Engine::Transform* t = copy->transform();
            t->SetParent(goRoot->transform(), false);
            t->SetLocalPosition(Engine::Vector3::zero);
            t->SetLocalScale(Engine::Vector3::one);
            copy->SetName("Value_" + std::to_string(v));
            auto* button = copy->GetComponent<JokerFilterItem>();
            if (!button) continue;
            button->Apply(type, v, [this](Joker::FilterType t2, int v2) {
                if (onClickItem) onClickItem(t2, v2);
            });
            lstButton.emplace_back(button);
            copy->SetActive(false);
        }
    }
    CloseTab();
}

void JokerFilterRoot::ShowButtons(bool show) {
    for (const auto& b : lstButton)
        if (b) b->gameObject()->SetActive(show);
}

void JokerFilterRoot::SetArrow(bool open) { SetLook(spriteAtlas_Arrow.get(), open); }

void JokerFilterRoot::OpenTab() {
    UIUtil::SetActive(spriteAtlas_Dim.get(), true);
    isTabActive = true;
    ShowButtons(true);
    SetArrow(true);
}

void JokerFilterRoot::CloseTab() {
    isTabActive = false;
    ShowButtons(false);
    SetArrow(false);
    UIUtil::SetActive(spriteAtlas_Dim.get(), false);
}

void JokerFilterRoot::ShowTitle() { UIUtil::SetText(label_FilterName.get(), titleString()); }

void JokerFilterRoot::ShowChoice(int value) { UIUtil::SetText(label_FilterName.get(), JokerFilterItem::ValueText(type, value)); }

void JokerFilterRoot::OnClickHeader() {
    if (!isTabActive) {
        OpenTab();
        return;
    }
    // An open tab's header clears its filter.
    if (onClickItem) onClickItem(type, -1);
}

void JokerSortItem::SetState(SortState value) {
    state = value;
    Vesk::UI::UISpriteAtlas* arrow = spriteAtlas_Arrow.get();
    if (state == SortState::None) SetLook(arrow, false);
    if (state == SortState::ASCEND) SetLook(arrow, true);
    if (arrow) {
        const float angle = state == SortState::None ? 0.0f : state == SortState::ASCEND ? 270.0f : 90.0f;
        arrow->transform()->SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, angle));
    }
    UIUtil::SetActive(spriteAtlas_Select.get(), state != SortState::None);
}

void JokerSortItem::OnClick() {
    SetState(static_cast<SortState>((static_cast<int>(state) + 1) % 3));
    if (onClick) onClick(state, sortType);
}

void JokerSelectItemUI::Apply(const std::shared_ptr<PlayerBase>& card) {
    playerBase = card;
    if (playerUI) playerUI->Apply(card.get());
    if (spriteAtlas_team && card && card->playerData()) {
        const TeamGroupData* group = TeamGroupTBL::GetData(card->teamGroupTID());
        UIUtil::SetSpritePatchImage(spriteAtlas_team.get(), SpriteAtlasType::PlayerManage, group ? group->smallImgName : "-", false);
    }
}

void JokerSelectItemUI::OnClick() {
    if (playerBase && onClickItem) onClickItem(playerBase);
}

bool Joker::SortBefore(SortType type, const PlayerBase& a, const PlayerBase& b) {
    auto by = [&](auto ka, auto kb, bool higherFirst) {
        if (ka != kb) return higherFirst ? ka > kb : ka < kb;
        return a.uniqueID() < b.uniqueID();
    };
    switch (type) {
        case SortType::Rating: return by(a.GetRating(), b.GetRating(), true);
        case SortType::Team: return by(a.teamGroupTID(), b.teamGroupTID(), true);
        case SortType::Year: return by(a.year(), b.year(), true);
        case SortType::Position: return by(static_cast<int>(a.mainPosition()), static_cast<int>(b.mainPosition()), true);
        case SortType::Hand: return by(static_cast<int>(a.playerHand()), static_cast<int>(b.playerHand()), true);
        case SortType::Name: return by(a.fullName(), b.fullName(), false);
    }
    return false;
}

std::vector<JokerSelectItemUI*> JokerSelectPlayerListUI::items() const {
    std::vector<JokerSelectItemUI*> out;
    if (!uiScrollRect) return out;
    for (int i = 0; i < uiScrollRect->count(); ++i)
        if (auto* item = uiScrollRect->FindItem<JokerSelectItemUI>(i)) out.push_back(item);
    return out;
}

void JokerSelectPlayerListUI::Show(const std::vector<std::shared_ptr<PlayerBase>>& cards) {
    lstBase = cards;
    if (infiniteScroll) infiniteScroll->SetVerticalNormalizedPosition(1.0f);
    UIUtil::SetActive(label_Notice.get(), lstBase.empty());
    if (uiScrollRect) uiScrollRect->RemoveAll();
    if (!infiniteScroll || !uiScrollRect || lstBase.empty()) return;
    const int views = infiniteScroll->viewCount();
    const int total = static_cast<int>(lstBase.size());
    if (!started_) {
        infiniteScroll->OnStart(views, total);
        const Engine::Ref<JokerSelectPlayerListUI> self(this);
        infiniteScroll->onItemUpdated().Add([self](Engine::RectTransform* item, int index) {
            if (self) self->UpdateItem(item, index);
        });
        started_ = true;
    } else {
        infiniteScroll->Resize(total);
        infiniteScroll->OnStartPage(0);
    }
    for (int i = 0; i < std::min(views, total); ++i) {
        auto* item = uiScrollRect->AddItem<JokerSelectItemUI>();
        if (!item) continue;
        item->gameObject()->SetName("Candidate" + std::to_string(i));
        item->onClickItem = [this](const std::shared_ptr<PlayerBase>& card) {
            if (onClickItem) onClickItem(card);
        };
        item->Apply(lstBase[static_cast<std::size_t>(i)]);
    }
    infiniteScroll->setInit(false);
    infiniteScroll->Initialize();
}

void JokerSelectPlayerListUI::UpdateItem(Engine::RectTransform* item, int index) {
    if (!item || index < 0 || index >= static_cast<int>(lstBase.size())) return;
    if (auto* view = item->gameObject()->GetComponent<JokerSelectItemUI>()) view->Apply(lstBase[static_cast<std::size_t>(index)]);
}

void JokerSelectPlayerListUI::Apply(JokerSortItem::SortState state, Joker::SortType type) {
    std::stable_sort(lstBase.begin(), lstBase.end(), [type](const auto& a, const auto& b) {
        return a && b && Joker::SortBefore(type, *a, *b);
    });
    if (state == JokerSortItem::SortState::ASCEND) std::reverse(lstBase.begin(), lstBase.end());
    Show(std::vector<std::shared_ptr<PlayerBase>>(lstBase));
}
