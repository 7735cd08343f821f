#pragma once

#include "base/Singleton.h"
#include "boot/db/IClientDB.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The slots of the client's key-value stores.
enum class EClientDB : int { TestDB = 0, InGameMissionDB = 1, total = 2 };

// The client's key-value stores, one per slot; the test store in the first, the second empty.
// An operation on an empty slot or a value outside the slots does nothing. Nothing starts it in
// this build.
class ClientDBManager : public Singleton<ClientDBManager> {
public:
    // "{0}_{1}" of the unique key and the field name.
    static std::string GenerateKey(const std::string& uniqueKey, const std::string& fieldName);

    void Load(bool flag);
    void Save(bool flag);
    void Clear(bool flag);
    void Load(EClientDB eDB, bool flag);
    void Save(EClientDB eDB, bool flag);
    void Clear(EClientDB eDB, bool flag);
    void Apply(EClientDB eDB, const DBBase* data, bool flag);
    void Apply(EClientDB eDB, const std::vector<const DBBase*>& lst, bool flag);
    void OverLay(const DBBase* data, bool flag);
    void OverLay(EClientDB eDB, const DBBase* data, bool flag);

    // Null for an empty slot or a value outside the slots.
    IClientDB* GetDB(EClientDB eDB) const;
    IClientDB* record(int slot) const { return GetDB(static_cast<EClientDB>(slot)); }

protected:
    ClientDBManager();

private:
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& store : db_) {
            if (store) f(*store);
        }
    }

    std::array<std::unique_ptr<IClientDB>, static_cast<std::size_t>(EClientDB::total)> db_;
};
