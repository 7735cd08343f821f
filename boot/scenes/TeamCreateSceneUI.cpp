/*
 * Turns a click on the create button into the teamGroupTID of a random table row and hands it to
 * the callback the scene has put in onTeamCreate.
 */
#include "boot/scenes/TeamCreateSceneUI.h"

#include "engine/log/Debug.h"
#include "engine/object/Methods.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tables/content/TeamCreateListTBL.h"
#include "ui/overlay/ToastUI.h"

VESK_COMPONENT(TeamCreateSceneUI, "TeamCreateSceneUI", UIBase) {}

namespace {
// The comma expression registers the handler during static initialisation; the constant exists
// only to make that happen.
[[maybe_unused]] const bool teamCreateSceneUIMethods =
    (Engine::Methods<TeamCreateSceneUI>::Register("OnClickTeamCreate", &TeamCreateSceneUI::OnClickTeamCreate), true);
}  // namespace

void TeamCreateSceneUI::OnClickTeamCreate() {
    const TeamCreateListData* row = TeamCreateListTBL::GetRandom();
    if (!row) {
        ToastUI::Active("TeamCreate Data is not exists", 2.0f);
        return;
    }
    if (onTeamCreate) {
        onTeamCreate(row->teamGroupTID);
    } else {
        Engine::Debug::LogError("[TeamCreate] the create button is not bound to the scene");
    }
}
