#pragma once

#include "boot/db/DBBase.h"
#include "boot/db/IClientDB.h"

#include <string>
#include <utility>
#include <vector>

// The test pair of the client database: a whole number "index" and a real "value".
class TestDBData : public DBBase {
public:
    void Set(const TestDBData& other) {
        testValue_I = other.testValue_I;
        testValue_F = other.testValue_F;
    }

    IntDB testValue_I;
    FloatDB testValue_F;
};

// The one record kind of the client database; its keys come from the key generator.
class TestDB : public IClientDB {
public:
    TestDB(std::string uniqueKey, GenerateKeyHandler generator);

    int AddGenKey(GenerateKeyHandler handler) override;
    void RemoveGenKey(int token) override;
    void Load(bool flag) override;
    void Save(bool flag) override;
    void Clear(bool flag) override;
    // Only a TestDBData is taken over; another kind is ignored.
    void Apply(const DBBase* record, bool flag) override;
    void Apply(const std::vector<const DBBase*>&, bool) override {}
    void OverLay(const DBBase*, bool) override {}

    // The key of a field by the last generator added; empty without one.
    std::string GenKey(const std::string& fieldName) const;

    std::string uniqueKey;
    TestDBData data;

private:
    std::vector<std::pair<int, GenerateKeyHandler>> genkey_;
    int nextToken_ = 1;
};
