#pragma once

#include "appearance/PartsItemTIDs.h"
#include "appearance/PartsSource.h"
#include "appearance/ResourceCaching.h"
#include "base/assets/AsyncAssetData.h"

#include <optional>
#include <string>
#include <vector>

class IAsyncAsset;

// Loads the part items of one source a few at a time, remembering how far it got; another source
// starts from its first TID. Match loads run synchronously, viewer screens asynchronously.
class ResourceCaching::PartsItemResc {
public:
    // The part TIDs of one team, player or part, and the team they are dressed for.
    class ISources {
    public:
        virtual ~ISources() = default;
        // Null when the source has no list.
        virtual const std::vector<int>* list() const = 0;
        virtual int count() const = 0;
        virtual int teamPartsTID() const = 0;
        virtual const std::string& teamRescPath() const = 0;
    };
    class Source;

    PartsItemResc() = default;

    void Load(const ISources* source, int loadCount);
    void LoadAsync(const ISources* source, IAsyncAsset& loader, const AsyncAssetData::dgOnAsyncLoadResult& onResult,
                   int loadCount);
    void LoadPartsPrefabRescAsync(int partTID, IAsyncAsset& loader, const AsyncAssetData::dgOnAsyncLoadResult& onResult);

    // A handler for LoadAsync: each loaded asset into the cache of its request's type, under its name.
    static void StoreLoaded(AsyncAssetData& data);

    int loadIndex() const { return _loadIndex; }
    int asyncLoadIndex() const { return _asyncLoadIndex; }

private:
    // True when the source is one to walk; switching sources starts again at its first TID.
    bool Follow(const ISources* source);
    void Request(IAsyncAsset& loader, std::string path, std::string file, int assetType,
                 const AsyncAssetData::dgOnAsyncLoadResult& onResult);

    const ISources* _loadSrc = nullptr;
    int _loadIndex = 0;
    int _asyncLoadIndex = 0;
};

// The fields every source holds.
class ResourceCaching::PartsItemResc::Source : public ISources {
public:
    const std::vector<int>* list() const override { return tids ? &tids->list : nullptr; }
    int count() const override { return tids ? static_cast<int>(tids->list.size()) : 0; }
    int teamPartsTID() const override { return teamPartsTID_; }
    const std::string& teamRescPath() const override { return teamRescPath_; }

    std::optional<PartsItemTIDs> tids;
    int teamPartsTID_ = 0;
    std::string teamRescPath_;

protected:
    void ForTeam(int teamPartsTID);
};

// One part.
class PartsItemOne : public ResourceCaching::PartsItemResc::Source {
public:
    explicit PartsItemOne(int partTID);
};

// Every part a team's players may wear in any role.
class PartsItemTeamSRCs : public ResourceCaching::PartsItemResc::Source {
public:
    explicit PartsItemTeamSRCs(const Match::TeamInfo* team);
};

// A card's own parts and the uniform's.
class PartsItemActorSRCs : public ResourceCaching::PartsItemResc::Source {
public:
    PartsItemActorSRCs(int cardTID, int teamPartsTID);
};

// The parts a batter shows.
class PartsItemBatterSRCs : public ResourceCaching::PartsItemResc::Source {
public:
    explicit PartsItemBatterSRCs(const PlayerParts::PartsSource& src);
};

// The parts a pitcher shows.
class PartsItemPitcherSRCs : public ResourceCaching::PartsItemResc::Source {
public:
    explicit PartsItemPitcherSRCs(const PlayerParts::PartsSource& src);
};
