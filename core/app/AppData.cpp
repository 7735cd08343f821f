#include "core/app/AppData.h"

#include "club/account/UserInfo.h"
#include "club/campaign/CampaignManager.h"
#include "club/collection/CardManager.h"
#include "club/goods/ProductManager.h"
#include "club/goods/ShopManager.h"
#include "club/items/ItemManager.h"
#include "club/mail/MailManager.h"
#include "club/records/RecordManager.h"
#include "club/roster/UserTeamManager.h"
#include "club/season/SeasonManager.h"
#include "club/stuff/StuffManager.h"
#include "club/teambuff/TeamBuffManager.h"
#include "club/teambuff/TeamUpgradeManager.h"
#include "club/uniform/TeamUniformManager.h"
#include "core/app/AppMaster.h"
#include "core/app/AppTables.h"
#include "core/app/g_AppManager.h"
#include "core/effects/EffectBoxes.h"
#include "core/effects/EventActionManager.h"
#include "core/flow/AppMove.h"
#include "core/notifications/GameNotiManager.h"
#include "core/sound/AppSound.h"
#include "ui/toolkit/ColorRegister.h"

#include <array>

namespace {

// The fixed start-up order: the design tables first (later steps read them), then the sound
// players on "[App]", the colour register, the condition and event timers, and the data
// managers from UserInfo to CardManager (100 cards), CardManager last. A step joins at its
// place in this order when its code exists.
constexpr AppData::Step dataSteps[] = {
    {"AppTables", [] { AppTables::Initialize(); }},
    // "[App]" is made on the first run: the back key, the sound players and the effect
    // queue live on it.
    {"AppSound", [] { AppSound::Initialize(AppMaster::appMgr()->gameObject()); }},
    {"ColorRegister", [] { ColorRegister::Initialize(); }},
    {"UserInfo", [] { UserInfo::Initialize(); }},
    {"UserTeamManager", [] { UserTeamManager::Inst().Initialize(); }},
    {"ItemManager", [] { ItemManager::Initialize(); }},
    {"MailManager", [] { MailManager::Inst().Initialize(); }},
    {"ShopManager", [] { ShopManager::Inst().Initialize(); }},
    {"RecordManager", [] { RecordManager::Inst().Initialize(); }},
    {"GameNotiManager", [] { GameNotiManager::Inst().Initialize(); }},
    {"EventActionManager",
     [] {
         EventActionManager::Inst().Initialize(AppMaster::appMgr());
         EffectBoxes::Bind();
     }},
    {"TeamUniformManager", [] { TeamUniformManager::Inst().Initialize(); }},
    {"TeamUpgradeManager", [] { TeamUpgradeManager::Inst().Initialize(); }},
    {"TeamBuffManager", [] { TeamBuffManager::Inst().Initialize(); }},
    {"ProductManager", [] { ProductManager::Inst().Initialize(); }},
    {"SeasonManager", [] { SeasonManager::Inst().Initialize(); }},
    {"StuffManager", [] { StuffManager::Initialize(); }},
    {"CampaignManager", [] { CampaignManager::Inst().Initialize(); }},
    {"CardManager", [] { CardManager::Inst().Initialize(100); }},
};

// The fixed tear-down order: tables, moves, sound, colour register, UserInfo, then the managers
// from UserTeamManager to CardManager. ShopManager, RecordManager, GameNotiManager,
// EventActionManager and TeamUniformManager are not torn down: their Initialize replaces
// their containers.
constexpr AppData::Step destroySteps[] = {
    {"AppTables", [] { AppTables::Destroy(); }},
    {"AppMove", [] { AppMove::Clear(); }},
    {"AppSound", [] { AppSound::Destroy(); }},
    {"ColorRegister", [] { ColorRegister::Destroy(); }},
    {"UserInfo", [] { UserInfo::Destroy(); }},
    {"UserTeamManager", [] { UserTeamManager::Inst().Destroy(); }},
    {"ItemManager", [] { ItemManager::Destroy(); }},
    {"MailManager", [] { MailManager::Inst().Destroy(); }},
    {"TeamUpgradeManager", [] { TeamUpgradeManager::Inst().Destroy(); }},
    {"TeamBuffManager", [] { TeamBuffManager::Inst().Destroy(); }},
    {"ProductManager", [] { ProductManager::Inst().Destroy(); }},
    {"SeasonManager", [] { SeasonManager::Inst().Destroy(); }},
    {"StuffManager", [] { StuffManager::Destroy(); }},
    {"CampaignManager", [] { CampaignManager::Inst().Destroy(); }},
    {"CardManager", [] { CardManager::Inst().Destroy(); }},
};

// Every frame: the condition timer's tick, then the event timer's.
constexpr std::array<AppData::Step, 0> updateSteps{};

}  // namespace

std::span<const AppData::Step> AppData::InitializeSteps() { return dataSteps; }
std::span<const AppData::Step> AppData::DestroySteps() { return destroySteps; }

bool AppData::Initialize() {
    for (const Step& step : dataSteps) step.run();
    isValid_ = true;
    return true;
}

void AppData::Destroy() {
    isValid_ = false;
    for (const Step& step : destroySteps) step.run();
}

void AppData::Update() {
    for (const Step& step : updateSteps) step.run();
}
