/*
 * Finds the stadium's row, then its root object in the scene, then indexes the objects under that
 * root by name. The order matters: the root's name comes from the row, and the dug-outs are looked
 * up in the index. Later lookups by name go through FindObject and the same index.
 */
#include "match/presentation/stadium/StadiumManager.h"

#include "appearance/ResourceCaching.h"
#include "base/Format.h"
#include "base/scene/GameObjectUtil.h"
#include "base/settings/Config.h"
#include "base/text/StringUtil.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "tables/presentation/StadiumConfigTBL.h"
#include "tables/presentation/StadiumTBL.h"

#include <cmath>

namespace Match {

void StadiumManager::Initialize(bool tool) {
    isTool_ = tool;
    // Without a row there is neither a resource name nor a club initial to go on with.
    if (!LoadStadium_Data()) return;
    Apply_Stadium(stadiumData_->resource);
    // An initial of "ab" becomes the key "AB", so the dug-outs are looked up as "AB_dugout_away"
    // and "AB_dugout_home".
    if (!isTool_) Apply_Dugout(Text::ToUpper(stadiumData_->info.szInitial));
}

int StadiumManager::DefaultTID(int wanted) {
    std::optional<StadiumConfigType> slot;
    switch (Config::project()) {
        case Config::ProjectType::Zorb: slot = StadiumConfigType::DefaultTID_Zorb; break;
        case Config::ProjectType::Quenx: slot = StadiumConfigType::DefaultTID_Quenx; break;
        case Config::ProjectType::Drav: slot = StadiumConfigType::DefaultTID_Drav; break;
        default: return wanted;
    }
    // The table's number is cut toward zero, not rounded: 12.9 would give 12.
    return static_cast<int>(std::trunc(StadiumConfigTBL::GetData(*slot)));
}

bool StadiumManager::LoadStadium_Data() {
    // A tool run takes its own TID; a match without a source asks for 0.
    const int wanted = isTool_ ? devTID_ : (matchStadiumTID_ ? matchStadiumTID_() : 0);
    stadiumData_ = StadiumTBL::GetData(wanted);
    if (stadiumData_) return true;
    // For a project without a default this looks up the same TID again, so the load fails.
    stadiumData_ = StadiumTBL::GetData(DefaultTID(wanted));
    return stadiumData_ != nullptr;
}

void StadiumManager::Apply_Stadium(const std::string& objectName) {
    stadiumObject_ = Engine::Ref<Engine::GameObject>(Engine::GameObject::Find(objectName));
    Engine::GameObject* root = stadiumObject_.get();
    if (!root) {
        Engine::Debug::LogError(Text::Format("Stadium find failed! : TID({0}), Resc({1})",
                                             stadiumData_ ? stadiumData_->TID : 0, objectName));
        return;
    }
    hashObject_.emplace();
    GameObjectUtil::IterateChildren(
        root,
        [this](Engine::GameObject* child) {
            if (!child) return;
            // try_emplace keeps the first object of a name; a later one with the same name is
            // logged and cannot be found by it.
            if (!hashObject_->try_emplace(child->name(), Engine::Ref<Engine::GameObject>(child)).second) {
                Engine::Debug::LogError(Text::Format("Stadium hash add failed! : NAME({0})", child->name()));
            }
        },
        true);
}

void StadiumManager::Apply_Dugout(const std::string& key) {
    awayDugout_ = Engine::Ref<Engine::GameObject>(FindObject(Text::Format("{0}_dugout_away", key)));
    // Each dug-out is handled by itself, so a stadium with just one still gets that one dressed.
    if (Engine::GameObject* away = awayDugout_.get()) {
        ResourceBuilder::BuildStadium_Team(away, std::string(EnumName(ResourceCaching::res_stadium::dougout_away)));
    }
    homeDugout_ = Engine::Ref<Engine::GameObject>(FindObject(Text::Format("{0}_dugout_home", key)));
    if (Engine::GameObject* home = homeDugout_.get()) {
        ResourceBuilder::BuildStadium_Team(home, std::string(EnumName(ResourceCaching::res_stadium::dougout_home)));
    }
}

Engine::GameObject* StadiumManager::FindObject(std::string_view objectName) const {
    if (objectName.empty()) return nullptr;
    if (hashObject_) {
        const auto it = hashObject_->find(std::string(objectName));
        // An entry whose reference is empty counts as a miss and is logged like an unknown name.
        if (it != hashObject_->end() && it->second) return it->second.get();
    }
    Engine::Debug::LogError(Text::Format("Stadium object find failed! : NAME({0})", objectName));
    return nullptr;
}

void StadiumManager::SetDugoutActive(bool active) {
    if (Engine::GameObject* away = awayDugout_.get()) away->SetActive(active);
    if (Engine::GameObject* home = homeDugout_.get()) home->SetActive(active);
}

void StadiumManager::Destory() {
    stadiumObject_ = {};
    // Resetting the optional, not just emptying the map, makes hashObject() report that no stadium
    // is indexed.
    hashObject_.reset();
    stadiumData_ = nullptr;
}

}  // namespace Match
