/*
 * Walks a source's list of part TIDs in small batches and loads each part, either directly or by
 * queuing requests on an async loader. The source classes fill their TID list and team in the
 * constructor, and the loader keeps only a pointer to the source and an index into its list. The
 * same source must therefore stay alive and unchanged between batches.
 */
#include "appearance/PartsItemResc.h"

#include "appearance/PartsPrefebTBL.h"
#include "appearance/PartsSettingTBL.h"
#include "appearance/ResourceBuilder.h"
#include "appearance/TeamPartsTBL.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/assets/IAsyncAsset.h"
#include "base/assets/Resource.h"
#include "club/roster/TeamInfo.h"
#include "engine/log/Debug.h"

using PartsItemResc = ResourceCaching::PartsItemResc;
using Vesk::Models::Resource;

void PartsItemResc::Source::ForTeam(int teamPartsTID) {
    teamPartsTID_ = teamPartsTID;
    teamRescPath_ = GetTeamRescPath(teamPartsTID);
}

// No team is set, so the team TID stays 0 and the resource path stays empty.
PartsItemOne::PartsItemOne(int partTID) {
    tids.emplace(1024);
    tids->Add(partTID);
}

PartsItemTeamSRCs::PartsItemTeamSRCs(const Match::TeamInfo* team) {
    // Without a team the TID list is never created, so list() is null, count() is 0 and the load
    // loops do nothing.
    if (!team) return;
    ResourceCaching::CollectPartsTIDs(tids, team);
    ForTeam(team->uniformTID());
}

PartsItemActorSRCs::PartsItemActorSRCs(int cardTID, int teamPartsTID) {
    ResourceCaching::CollectTeamPartsTIDs(tids, teamPartsTID);
    ResourceCaching::CollectPlayerPartsTIDs(tids, cardTID);
    ForTeam(teamPartsTID);
}

PartsItemBatterSRCs::PartsItemBatterSRCs(const PlayerParts::PartsSource& src) {
    ResourceCaching::CollectBatterPartsTIDs(tids, src);
    ForTeam(src.team ? src.team->TID : 0);
}

PartsItemPitcherSRCs::PartsItemPitcherSRCs(const PlayerParts::PartsSource& src) {
    ResourceCaching::CollectPitcherPartsTIDs(tids, src);
    ForTeam(src.team ? src.team->TID : 0);
}

// Sources are told apart by address, not by content. Passing null also forgets the current source,
// so returning to it later starts at its first TID.
bool PartsItemResc::Follow(const ISources* source) {
    if (source != _loadSrc) {
        _loadSrc = source;
        _loadIndex = 0;
    }
    return source != nullptr;
}

// Call it repeatedly with the same source until loadIndex() reaches the source's count. With 10
// TIDs and a loadCount of 4, the calls load indexes 0 to 3, 4 to 7 and 8 to 9, and later calls
// load nothing.
void PartsItemResc::Load(const ISources* source, int loadCount) {
    if (!Follow(source)) return;
    const std::vector<int>* list = source->list();
    while (list && _loadIndex < source->count() && loadCount > 0) {
        LoadPartsPrefabResc((*list)[static_cast<size_t>(_loadIndex)]);
        ++_loadIndex;
        --loadCount;
    }
}

void PartsItemResc::LoadAsync(const ISources* source, IAsyncAsset& loader,
                              const AsyncAssetData::dgOnAsyncLoadResult& onResult, int loadCount) {
    if (!Follow(source)) return;
    // The loader is reset for each batch before anything is queued, and started only once the
    // whole batch is in.
    loader.Reset();
    const std::vector<int>* list = source->list();
    while (list && _loadIndex < source->count() && loadCount > 0) {
        LoadPartsPrefabRescAsync((*list)[static_cast<size_t>(_loadIndex)], loader, onResult);
        ++_loadIndex;
        --loadCount;
    }
    loader.StartAsyncLoad();
}

void PartsItemResc::Request(IAsyncAsset& loader, std::string path, std::string file, int assetType,
                            const AsyncAssetData::dgOnAsyncLoadResult& onResult) {
    if (!IsSafeAssetKey(path, file)) {
        Vesk::Log::Error(Tag, "resource load failed! : {0}, {1}", path, file);
        return;
    }
    // Request numbers start at 1 and keep rising across batches and sources. A rejected key
    // returns earlier and uses no number.
    loader.RequestAssetType(++_asyncLoadIndex, std::move(path), std::move(file), assetType, onResult);
}

// Queues the model, then for each material setting its material and its textures. One part can
// thus produce many requests, although it counts as one towards loadCount.
void PartsItemResc::LoadPartsPrefabRescAsync(int partTID, IAsyncAsset& loader,
                                             const AsyncAssetData::dgOnAsyncLoadResult& onResult) {
    const PartsPrefeb* row = PartsPrefebTBL::GetData(partTID);
    if (!row) {
        Engine::Debug::LogError(Text::Format("LoadPartsPrefabResc partsPrefabID {0}", partTID));
        return;
    }
    Request(loader, row->prefabPath, row->prefabName.value_or(std::string()),
            static_cast<int>(Resource::CacheType::Model), onResult);
    for (int i = 0; i < row->mCount && i < static_cast<int>(row->mIDs.size()); ++i) {
        const PartsSettingData* setting = PartsSettingTBL::GetData(row->mIDs[static_cast<size_t>(i)]);
        // A setting that is not in the table is skipped, and the part's other requests still go
        // out.
        if (!setting) continue;
        Request(loader, "Player/Material", setting->material, static_cast<int>(Resource::CacheType::Material),
                onResult);
        for (const std::string& reference : setting->textures) {
            if (reference.empty()) continue;
            const std::optional<std::string> file = ResourceBuilder::RescName(reference);
            if (!file) continue;
            Request(loader, ResourceBuilder::RescPath(reference).value_or(std::string()), *file,
                    static_cast<int>(Resource::CacheType::Texture), onResult);
        }
    }
}

void PartsItemResc::StoreLoaded(AsyncAssetData& data) {
    if (!data.assetData) return;
    const int type = data.assetType;
    // The type is checked before the cast because it indexes the cache manager.
    if (type < 0 || type >= static_cast<int>(Resource::CacheType::Max)) return;
    Resource::CacheTable& table = Resource::cacheMgr()[static_cast<Resource::CacheType>(type)];
    // An asset already cached under this name is kept, so loading a texture shared by two parts
    // twice leaves the first in place.
    if (!table.ContainsKey(data.assetName)) table.Add(data.assetName, data.assetData, true);
}
