#pragma once

#include "base/Singleton.h"
#include "base/db/DataBase.h"
#include "engine/object/MonoBehaviour.h"

#include <cstdint>

// The game's user of the local SQL layer: the per-card game records. Nothing opens it in this build.
class GlobalDataBase : public Singleton<GlobalDataBase> {
public:
    static constexpr const char* DataBaseName = "Drav3_LocaL_DataBase";

    Vesk::DB::DataBaseManager& dbMgr() const { return Vesk::DB::DataBaseManager::Inst(); }
    // Creates the GameRecord table when it is missing, inside a transaction; refused unless the
    // database was registered before.
    void OnExec_CREATE_GAMERECORD();
    void OnExec_UPDATE_GAMERECORD() {}
    void OnReadDataBase(std::int32_t key, Vesk::DB::DataBaseReader& reader);

protected:
    GlobalDataBase() = default;
};

// The scene component of the local database; it has nothing to do of its own.
class DataBaseReturn : public Engine::MonoBehaviour {};
