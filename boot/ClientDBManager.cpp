#include "boot/ClientDBManager.h"

#include "core/TestDB.h"

ClientDBManager::ClientDBManager() { records_[0] = std::make_unique<TestDB>("TestDB", &ClientDBManager::GenerateKey); }

std::string ClientDBManager::GenerateKey(const std::string& uniqueKey, const std::string& fieldName) {
    return uniqueKey + "_" + fieldName;
}

IClientDB* ClientDBManager::record(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(records_.size())) return nullptr;
    return records_[static_cast<std::size_t>(slot)].get();
}
