/*
 * Fills the info page for one card, as a pitcher or as a batter. Refresh passes the detail part on
 * to Apply, which stores it in detailInfo, and the position and pitch steps read it from there, so
 * they must run after that assignment. The group for the other kind is not refilled, just hidden
 * at the end. The record panel comes from a prefab placed under the root of the matching kind.
 */
#include "ui/player/PlayerDetailInfoGroupUI.h"

#include "club/card/PlayerBase.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UIUtil.h"
#include "ui/player/PlayerDetailBallItemUI.h"
#include "ui/player/PlayerDetailBatterItemUI.h"
#include "ui/player/PlayerDetailPosItemUI.h"
#include "ui/player/PlayerDetailRecordGroupUI.h"
#include "ui/player/PlayerDetailStatItemUI.h"
#include "ui/units/UnitPlayerUI.h"

#include <array>

VESK_TYPE(PlayerDetailInfoGroupUI::PitcherGroupUI, "PlayerDetailInfoGroupUI.PitcherGroupUI", void) {
    f.Field("statItemUIs", &PlayerDetailInfoGroupUI::PitcherGroupUI::statItemUIs);
    f.Field("posItemUIs", &PlayerDetailInfoGroupUI::PitcherGroupUI::posItemUIs);
    f.Field("ballItemUIs", &PlayerDetailInfoGroupUI::PitcherGroupUI::ballItemUIs);
}

VESK_TYPE(PlayerDetailInfoGroupUI::BatterGroupUI, "PlayerDetailInfoGroupUI.BatterGroupUI", void) {
    f.Field("statItemUIs", &PlayerDetailInfoGroupUI::BatterGroupUI::statItemUIs);
    f.Field("batterItemUIs", &PlayerDetailInfoGroupUI::BatterGroupUI::batterItemUIs);
}

// recordUI and detailInfo are not bound here, because Apply fills them at run time.
VESK_COMPONENT(PlayerDetailInfoGroupUI, "PlayerDetailInfoGroupUI", UIBase) {
    f.Field("playerBaseUI", &PlayerDetailInfoGroupUI::playerBaseUI);
    f.Field("scroll", &PlayerDetailInfoGroupUI::scroll);
    f.Field("goPitcherGroup", &PlayerDetailInfoGroupUI::goPitcherGroup);
    f.Field("goBatterGroup", &PlayerDetailInfoGroupUI::goBatterGroup);
    f.Field("recordPrefab", &PlayerDetailInfoGroupUI::recordPrefab);
    f.Field("rootPitcher", &PlayerDetailInfoGroupUI::rootPitcher);
    f.Field("rootBatter", &PlayerDetailInfoGroupUI::rootBatter);
    f.Field("pitcherGroupUI", &PlayerDetailInfoGroupUI::pitcherGroupUI);
    f.Field("batterGroupUI", &PlayerDetailInfoGroupUI::batterGroupUI);
}

void PlayerDetailInfoGroupUI::Refresh(const PlayerDetail::PlayerInfo& info) { Apply(info.detailInfo); }

void PlayerDetailInfoGroupUI::Apply(const PlayerDetail::DetailInfo& info) {
    // Without a card nothing is touched, so the page goes on showing the previous one.
    if (!info.playerBase) return;
    detailInfo = info;
    const PlayerBase& card = *detailInfo.playerBase;
    if (Engine::ScrollRect* view = scroll.get()) {
        if (Engine::RectTransform* content = view->content()) {
            // Another card starts at the top of the list: the vertical offset goes to zero and the
            // horizontal one stays as it is.
            content->SetAnchoredPosition({content->anchoredPosition().x, 0.0f});
        }
    }
    if (playerBaseUI) playerBaseUI->Apply(&card);
    const bool pitcher = detailInfo.isPitcher();
    if (pitcher) {
        ApplyStats(pitcherGroupUI.statItemUIs, card);
        ApplyPitcherPositions();
        ApplyPitches();
    } else {
        ApplyStats(batterGroupUI.statItemUIs, card);
        ApplyBatterPositions();
    }
    Engine::GameObject* root = pitcher ? rootPitcher.get() : rootBatter.get();
    // When the root or the prefab is missing, recordUI keeps the value it had.
    if (root && recordPrefab) {
        recordUI = UIUtil::GetPrefab<PlayerDetailRecordGroupUI>(root, recordPrefab.get(), false);
    }
    // Given a record, the panel goes back to its season tab, so applying the page again also drops
    // the tab the player had chosen.
    if (PlayerDetailRecordGroupUI* record = recordUI.get()) record->Apply(card.playerBaseRecord(), pitcher);
    UIUtil::SetActive(goPitcherGroup.get(), pitcher);
    UIUtil::SetActive(goBatterGroup.get(), !pitcher);
}

void PlayerDetailInfoGroupUI::ApplyStats(const std::vector<Engine::Ref<PlayerDetailStatItemUI>>& items, const PlayerBase& card) {
    for (const Engine::Ref<PlayerDetailStatItemUI>& ref : items) {
        PlayerDetailStatItemUI* item = ref.get();
        if (!item) continue;
        // Init just writes the two captions, so running it on each Apply does no harm.
        item->Init();
        item->Apply(&card);
    }
}

// The positions the card can pitch at, in index order, fill the items; the items left over hide.
void PlayerDetailInfoGroupUI::ApplyPitcherPositions() {
    const std::array<int, 14>* values = detailInfo.positionValues();
    // Counts the items used, apart from p, which counts positions. With values 0, 3, 0, 2 and
    // zeros after that, positions 1 and 3 land in items 0 and 1, and the loop after this one hides
    // the items from 2 on. Null values skip the filling and hide them all.
    size_t next = 0;
    for (size_t p = 0; values && p < values->size(); ++p) {
        if ((*values)[p] <= 0) continue;
        // More positions than items: the higher indexes are left out.
        if (next >= pitcherGroupUI.posItemUIs.size()) break;
        PlayerDetailPosItemUI* item = pitcherGroupUI.posItemUIs[next++].get();
        if (!item) continue;
        UIUtil::SetActive(item, true);
        item->Apply(static_cast<PlayerPosition>(p), (*values)[p]);
    }
    for (; next < pitcherGroupUI.posItemUIs.size(); ++next) UIUtil::SetActive(pitcherGroupUI.posItemUIs[next].get(), false);
}

// Unlike the pitcher's items, these stay in place and are not hidden: each has its own posType and
// shows the value at that index.
void PlayerDetailInfoGroupUI::ApplyBatterPositions() {
    const std::array<int, 14>* values = detailInfo.positionValues();
    for (const auto& ref : batterGroupUI.batterItemUIs) {
        PlayerDetailBatterItemUI* item = ref.get();
        if (!item) continue;
        const int index = static_cast<int>(item->posType);
        // posType is checked against both ends of the array before it is used as an index. An item
        // outside 0 to 13, or a card without values, shows 0.
        const bool known = values && index >= 0 && index < static_cast<int>(values->size());
        item->Apply(known ? (*values)[static_cast<size_t>(index)] : 0);
    }
}

// Only the ball items the template has are filled; an empty pitch slot hides its item.
void PlayerDetailInfoGroupUI::ApplyPitches() {
    const std::array<PlayerPitchStat, 8>* pitches = detailInfo.pitchStatValues();
    for (size_t i = 0; i < pitcherGroupUI.ballItemUIs.size(); ++i) {
        PlayerDetailBallItemUI* item = pitcherGroupUI.ballItemUIs[i].get();
        if (!item) continue;
        // Item i belongs to pitch slot i, so an empty slot leaves a gap and later pitches do not
        // move up. The bound on i matters when the template has more than eight items.
        const bool shown = pitches && i < pitches->size() && (*pitches)[i].pitchTID > 0;
        UIUtil::SetActive(item, shown);
        if (shown) item->Apply((*pitches)[i]);
    }
}
