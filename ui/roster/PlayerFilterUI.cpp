/*
 * Runs a drop-down filter made of a title, an arrow and a fixed set of items. The owner calls Init
 * to connect the items and Fill to give them values and names. A click on an item goes to
 * PlayerFilterUI::OnClickItem, which renames the title, closes the list and passes the value to
 * the owner's onClickItem. The open state is not stored but read from itemGroup.
 */
#include "ui/roster/PlayerFilterUI.h"

#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/UIUtil.h"
#include "ui/toolkit/UILabel.h"
#include "ui/toolkit/UISpriteAtlas.h"

VESK_COMPONENT(PlayerFilterItemUI, "PlayerFilterItemUI", UIBase) {
    f.Field("label_Name", &PlayerFilterItemUI::label_Name);
    f.Field("type", &PlayerFilterItemUI::type);
    f.Field("nameID", &PlayerFilterItemUI::nameID);
}

VESK_COMPONENT(PlayerFilterUI, "PlayerFilterUI", UIBase) {
    f.Field("itemGroup", &PlayerFilterUI::itemGroup);
    f.Field("label_Name", &PlayerFilterUI::label_Name);
    f.Field("sprite_Arrow", &PlayerFilterUI::sprite_Arrow);
    f.Field("items", &PlayerFilterUI::items);
}

namespace {

[[maybe_unused]] const bool filterMethods = [] {
    Engine::Methods<PlayerFilterItemUI>::Register("OnClickItem", &PlayerFilterItemUI::OnClickItem);
    Engine::Methods<PlayerFilterUI>::Register("OnClickGroup", &PlayerFilterUI::OnClickGroup);
    Engine::Methods<PlayerFilterUI>::Register("OnClickClose", &PlayerFilterUI::OnClickClose);
    return true;
}();

}  // namespace

// The value and name are kept because OnClickItem sends both back: the name for the title, the
// value for the owner.
void PlayerFilterItemUI::Apply(int value, int nameId) {
    type = value;
    nameID = nameId;
    SetName(nameId);
}

void PlayerFilterItemUI::SetName(int nameId) { UIUtil::SetText(label_Name.get(), nameId); }

void PlayerFilterItemUI::OnClickItem() {
    if (onClickItem) onClickItem(type, nameID);
}

void PlayerFilterUI::Init() {
    const Engine::Ref<PlayerFilterUI> self(this);
    for (const auto& item : items) {
        if (!item) continue;
        item->onClickItem = [self](int value, int nameId) {
            if (self) self->OnClickItem(value, nameId);
        };
    }
}

void PlayerFilterUI::Apply(int nameId) {
    SetName(nameId);
    SetArrow(false);
    SetItem(false);
}

void PlayerFilterUI::SetName(int nameId) { UIUtil::SetText(label_Name.get(), nameId); }

void PlayerFilterUI::SetArrow(bool isOpen) {
    if (sprite_Arrow) sprite_Arrow->UpdateState(isOpen ? 1 : 0, false);
}

void PlayerFilterUI::SetItem(bool isOpen) { UIUtil::SetActive(itemGroup.get(), isOpen); }

void PlayerFilterUI::SetItems(const std::vector<std::pair<int, int>>& values) {
    // Bounded by both sides: five values on a template with four items fill four, and the fifth is
    // dropped.
    const std::size_t count = std::min(values.size(), items.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (items[i]) items[i]->Apply(values[i].first, values[i].second);
    }
}

// nameOf must accept current as well as 0 to count - 1. Fill(0, 5, f) titles the filter f(0) and
// gives the items (0, f(0)) to (4, f(4)). onClickItem is not called, so the owner hears only of
// clicks.
void PlayerFilterUI::Fill(int current, int count, int (*nameOf)(int)) {
    Apply(nameOf(current));
    std::vector<std::pair<int, int>> values;
    for (int i = 0; i < count; ++i) values.emplace_back(i, nameOf(i));
    SetItems(values);
}

// False without an itemGroup.
bool PlayerFilterUI::isOpen() const { return itemGroup && itemGroup->activeSelf(); }

void PlayerFilterUI::OnClickGroup() {
    const bool open = !isOpen();
    SetItem(open);
    SetArrow(open);
}

void PlayerFilterUI::OnClickClose() {
    if (!isOpen()) return;
    SetItem(false);
    SetArrow(false);
}

void PlayerFilterUI::OnClickItem(int value, int nameId) {
    SetName(nameId);
    // Works as a close here, since it toggles and an item is clicked while the list is open.
    OnClickGroup();
    if (onClickItem) onClickItem(value);
}
