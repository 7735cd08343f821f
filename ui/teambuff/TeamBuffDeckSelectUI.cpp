/*
 * Builds a strip of club items from a list of records and reports which club was pressed. Apply
 * stores the list and SetItem turns it into pooled widgets, so Init has to create the pool first.
 * A press travels from the item's OnClickItem through the callback set in SetItem to the strip's
 * own OnClickItem, and from there to the strip's owner. Selection is separate from the records:
 * SetSelect compares club ids and switches marks without rebuilding anything.
 */
#include "ui/teambuff/TeamBuffDeckSelectUI.h"

#include "base/SpriteAtlasType.h"
#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "tables/content/TeamGroupTBL.h"
#include "ui/framework/GameObjectPool.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIUtil.h"
#include "ui/units/UnitStringUI.h"

VESK_COMPONENT(TeamBuffDeckSelectItemUI, "TeamBuffDeckSelectItemUI", UIBase) {
    f.Field("stringUI", &TeamBuffDeckSelectItemUI::stringUI);
    f.Field("sprite_TeamBG", &TeamBuffDeckSelectItemUI::sprite_TeamBG);
    f.Field("progressGroup", &TeamBuffDeckSelectItemUI::progressGroup);
    f.Field("finishGroup", &TeamBuffDeckSelectItemUI::finishGroup);
    f.Field("selectGroup", &TeamBuffDeckSelectItemUI::selectGroup);
    f.Field("nonSelectGroup", &TeamBuffDeckSelectItemUI::nonSelectGroup);
    f.Field("lockGroup", &TeamBuffDeckSelectItemUI::lockGroup);
}

VESK_COMPONENT(TeamBuffDeckSelectUI, "TeamBuffDeckSelectUI", UIBase) {
    f.Field("go_Item", &TeamBuffDeckSelectUI::go_Item);
}

namespace {

[[maybe_unused]] const bool stripMethods = [] {
    Engine::Methods<TeamBuffDeckSelectItemUI>::Register("OnClickItem", &TeamBuffDeckSelectItemUI::OnClickItem);
    return true;
}();

}  // namespace

void TeamBuffDeckSelectItemUI::Init() {
    Unit::UnitStringUI::Set(stringUI.get(), 0, 1010026);
    Unit::UnitStringUI::Set(stringUI.get(), 1, 1010033);
}

void TeamBuffDeckSelectItemUI::Apply(const TeamDeckInfo& record) {
    info = record;
    // An unknown club id leaves the picture as it was; the state marks below are still updated.
    if (const TeamGroupData* group = TeamGroupTBL::GetData(record.teamGroupTID()))
        UIUtil::SetSpritePatchImage(sprite_TeamBG.get(), SpriteAtlasType::TeamBuff, group->smallImgName, false);
    UIUtil::SetActive(lockGroup.get(), record.state != TeamBuff::DeckState::Possible);
    // The finish and progress marks exclude each other, and both need at least one development. A
    // count of 2 with isFinish false shows the progress mark; a count of 0 shows neither, whatever
    // isFinish says.
    const bool developing = record.progressCount >= 1;
    UIUtil::SetActive(finishGroup.get(), developing && record.isFinish);
    UIUtil::SetActive(progressGroup.get(), developing && !record.isFinish);
}

void TeamBuffDeckSelectItemUI::SetSelect(bool value) {
    UIUtil::SetActive(selectGroup.get(), value);
    UIUtil::SetActive(nonSelectGroup.get(), !value);
}

void TeamBuffDeckSelectItemUI::OnClickItem() {
    // Any state other than Possible swallows the press, matching the lock mark that Apply shows
    // for the same states.
    if (!info || info->state != TeamBuff::DeckState::Possible) return;
    if (onClickItem) onClickItem(info->teamGroupTID());
}

void TeamBuffDeckSelectUI::Init() {
    // Dropping the stored list makes SetItem a no-op until Apply supplies records again.
    lstItem.clear();
    lstInfo.reset();
    if (Engine::GameObject* templ = UIManager::LoadOBJ(UIResc("TeamBuff", "TeamBuffDeckSelectItemUI"))) {
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, 10, 5);
    } else {
        Engine::Debug::LogError("[TeamBuffDeckSelectUI] TeamBuffDeckSelectItemUI template is missing");
    }
}

void TeamBuffDeckSelectUI::Apply(const std::vector<TeamDeckInfo>& records) {
    lstInfo = records;
    SetItem();
}

void TeamBuffDeckSelectUI::SetItem() {
    if (!lstInfo) return;
    // The old children go back to the pool before new ones are requested, so repeated calls
    // replace the strip instead of lengthening it.
    if (goPool && go_Item) goPool->Remove(go_Item.get());
    lstItem.clear();
    if (!goPool || !go_Item) return;
    const Engine::Ref<TeamBuffDeckSelectUI> self(this);
    for (const TeamDeckInfo& record : *lstInfo) {
        auto* item = goPool->AddChild<TeamBuffDeckSelectItemUI>(go_Item.get());
        if (!item) continue;
        item->onClickItem = [self](int club) {
            if (self) self->OnClickItem(club);
        };
        // Init runs here for each item taken from the pool, setting its fixed texts before the
        // record is applied.
        item->Init();
        item->Apply(record);
        lstItem.emplace_back(item);
    }
}

// An id that matches no item clears the mark everywhere, since each item is set either way.
void TeamBuffDeckSelectUI::SetSelect(int teamGroupTID) {
    for (const auto& item : lstItem)
        if (item) item->SetSelect(item->teamGroupTID() == teamGroupTID);
}

// Updates existing items in place and skips clubs that have none. Selection marks survive because
// the item's Apply does not touch them. The stored list is not replaced, so a later SetItem builds
// from the records last given to Apply.
void TeamBuffDeckSelectUI::Refresh(const std::vector<TeamDeckInfo>& records) {
    for (const TeamDeckInfo& record : records)
        if (TeamBuffDeckSelectItemUI* item = GetItem(record.teamGroupTID())) item->Apply(record);
}

TeamBuffDeckSelectItemUI* TeamBuffDeckSelectUI::GetItem(int teamGroupTID) const {
    for (const auto& item : lstItem)
        if (item && item->teamGroupTID() == teamGroupTID) return item.get();
    return nullptr;
}

void TeamBuffDeckSelectUI::OnClickItem(int teamGroupTID) {
    if (onClickItem) onClickItem(teamGroupTID);
}
