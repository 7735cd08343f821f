#include "boot/db/ClientDBManager.h"

#include "boot/db/TestDB.h"

ClientDBManager::ClientDBManager() {
    db_[static_cast<std::size_t>(EClientDB::TestDB)] = std::make_unique<TestDB>("TestDB", &ClientDBManager::GenerateKey);
}

std::string ClientDBManager::GenerateKey(const std::string& uniqueKey, const std::string& fieldName) {
    return uniqueKey + "_" + fieldName;
}

IClientDB* ClientDBManager::GetDB(EClientDB eDB) const {
    const int slot = static_cast<int>(eDB);
    if (slot < 0 || slot >= static_cast<int>(EClientDB::total)) return nullptr;
    return db_[static_cast<std::size_t>(slot)].get();
}

void ClientDBManager::Load(bool flag) {
    ForEach([&](IClientDB& store) { store.Load(flag); });
}

void ClientDBManager::Save(bool flag) {
    ForEach([&](IClientDB& store) { store.Save(flag); });
}

void ClientDBManager::Clear(bool flag) {
    ForEach([&](IClientDB& store) { store.Clear(flag); });
}

void ClientDBManager::Load(EClientDB eDB, bool flag) {
    if (IClientDB* store = GetDB(eDB)) store->Load(flag);
}

void ClientDBManager::Save(EClientDB eDB, bool flag) {
    if (IClientDB* store = GetDB(eDB)) store->Save(flag);
}

void ClientDBManager::Clear(EClientDB eDB, bool flag) {
    if (IClientDB* store = GetDB(eDB)) store->Clear(flag);
}

void ClientDBManager::Apply(EClientDB eDB, const DBBase* data, bool flag) {
    if (IClientDB* store = GetDB(eDB)) store->Apply(data, flag);
}

void ClientDBManager::Apply(EClientDB eDB, const std::vector<const DBBase*>& lst, bool flag) {
    if (IClientDB* store = GetDB(eDB)) store->Apply(lst, flag);
}

void ClientDBManager::OverLay(const DBBase* data, bool flag) {
    ForEach([&](IClientDB& store) { store.OverLay(data, flag); });
}

void ClientDBManager::OverLay(EClientDB eDB, const DBBase* data, bool flag) {
    if (IClientDB* store = GetDB(eDB)) store->OverLay(data, flag);
}
