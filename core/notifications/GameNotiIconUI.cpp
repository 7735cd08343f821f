/*
 * Ties a badge icon to its kind of notice: Start hands the component to the manager, whose
 * CheckNotiMark can switch the icon later, and Refresh sets it at once from the manager's current
 * answer.
 */
#include "core/notifications/GameNotiIconUI.h"

#include "core/notifications/GameNotiManager.h"
#include "engine/serialize/ComponentRegistry.h"
#include "ui/framework/UIUtil.h"

VESK_REGISTER_ENUM(GameNotiType, "GameNotiType", {"Quest_New", GameNotiType::Quest_New},
                   {"Quset_Complete", GameNotiType::Quset_Complete}, {"Season_End", GameNotiType::Season_End},
                   {"Shop_End", GameNotiType::Shop_End}, {"Lineup_New", GameNotiType::Lineup_New},
                   {"Account_New", GameNotiType::Account_New}, {"Max", GameNotiType::Max},
                   {"EmblemIcon", GameNotiType::EmblemIcon})

VESK_COMPONENT(GameNotiIconUI, "GameNotiIconUI", Engine::MonoBehaviour) {
    f.Field("notiType", &GameNotiIconUI::notiType);
    f.Field("icon", &GameNotiIconUI::icon);
}

GameNotiManager& GameNotiIconUI::notiMgr() const { return GameNotiManager::Inst(); }

void GameNotiIconUI::Refresh() { UIUtil::SetActive(icon.get(), notiMgr().IsAlret(notiType)); }

// Registering alone changes nothing on screen, so Refresh follows to show notices that were added
// before this icon started.
void GameNotiIconUI::Start() {
    notiMgr().AddNotiMarkUI(this);
    Refresh();
}
