#include "ui/player/PlayerDetailInfoGroupUI.h"

#include "club/card/PlayerBase.h"
#include "engine/object/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UIUtil.h"
#include "ui/player/PlayerDetailRecordGroupUI.h"
#include "ui/units/UnitPlayerUI.h"

VESK_COMPONENT(PlayerDetailInfoGroupUI, "PlayerDetailInfoGroupUI", UIBase) {
    f.Field("playerBaseUI", &PlayerDetailInfoGroupUI::playerBaseUI);
    f.Field("scroll", &PlayerDetailInfoGroupUI::scroll);
    f.Field("goPitcherGroup", &PlayerDetailInfoGroupUI::goPitcherGroup);
    f.Field("goBatterGroup", &PlayerDetailInfoGroupUI::goBatterGroup);
    f.Field("recordPrefab", &PlayerDetailInfoGroupUI::recordPrefab);
    f.Field("rootPitcher", &PlayerDetailInfoGroupUI::rootPitcher);
    f.Field("rootBatter", &PlayerDetailInfoGroupUI::rootBatter);
}

void PlayerDetailInfoGroupUI::Refresh(const PlayerDetail::PlayerInfo& info) { Apply(info.detailInfo); }

void PlayerDetailInfoGroupUI::Apply(const PlayerDetail::DetailInfo& info) {
    if (!info.playerBase) return;
    detailInfo = info;
    const PlayerBase& card = *detailInfo.playerBase;
    if (Engine::ScrollRect* view = scroll.get()) {
        if (Engine::RectTransform* content = view->content()) {
            content->SetAnchoredPosition({content->anchoredPosition().x, 0.0f});
        }
    }
    if (playerBaseUI) playerBaseUI->Apply(&card);
    const bool pitcher = detailInfo.isPitcher();
    Engine::GameObject* root = pitcher ? rootPitcher.get() : rootBatter.get();
    if (root && recordPrefab) {
        recordUI = UIUtil::GetPrefab<PlayerDetailRecordGroupUI>(root, recordPrefab.get(), false);
    }
    if (PlayerDetailRecordGroupUI* record = recordUI.get()) record->Apply(card.playerBaseRecord(), pitcher);
    UIUtil::SetActive(goPitcherGroup.get(), pitcher);
    UIUtil::SetActive(goBatterGroup.get(), !pitcher);
}
