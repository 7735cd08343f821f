#include "boot/db/TestDB.h"

#include "engine/platform/PlayerPrefs.h"

#include <algorithm>

TestDB::TestDB(std::string key, GenerateKeyHandler generator) : uniqueKey(std::move(key)) {
    AddGenKey(std::move(generator));
    data.testValue_I.Set(GenKey("index"), 0);
    data.testValue_F.Set(GenKey("value"), 0.0f);
}

int TestDB::AddGenKey(GenerateKeyHandler handler) {
    if (!handler) return 0;
    genkey_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void TestDB::RemoveGenKey(int token) {
    std::erase_if(genkey_, [&](const auto& entry) { return entry.first == token; });
}

std::string TestDB::GenKey(const std::string& fieldName) const {
    return genkey_.empty() ? std::string() : genkey_.back().second(uniqueKey, fieldName);
}

void TestDB::Load(bool) {
    data.testValue_I.value = Engine::PlayerPrefs::GetInt(data.testValue_I.key, 0);
    data.testValue_F.value = Engine::PlayerPrefs::GetFloat(data.testValue_F.key, 0.0f);
}

void TestDB::Save(bool) {
    Engine::PlayerPrefs::SetInt(data.testValue_I.key, data.testValue_I.value);
    Engine::PlayerPrefs::SetFloat(data.testValue_F.key, data.testValue_F.value);
}

void TestDB::Clear(bool) {
    Engine::PlayerPrefs::DeleteKey(data.testValue_I.key);
    Engine::PlayerPrefs::DeleteKey(data.testValue_F.key);
}

void TestDB::Apply(const DBBase* record, bool) {
    if (const auto* other = dynamic_cast<const TestDBData*>(record)) data.Set(*other);
}
