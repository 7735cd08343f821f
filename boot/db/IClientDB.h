#pragma once

#include "boot/db/DBBase.h"

#include <vector>

// A record of the client's key-value database, stored in the preference store. The flags are
// accepted and not used by the records of this build.
class IClientDB {
public:
    virtual ~IClientDB() = default;

    // The key generator's handlers; the last one added makes the keys. Add answers a token for Remove.
    virtual int AddGenKey(GenerateKeyHandler handler) = 0;
    virtual void RemoveGenKey(int token) = 0;
    virtual void Load(bool flag) = 0;
    virtual void Save(bool flag) = 0;
    virtual void Clear(bool flag) = 0;
    virtual void Apply(const DBBase* record, bool flag) = 0;
    virtual void Apply(const std::vector<const DBBase*>& records, bool flag) = 0;
    virtual void OverLay(const DBBase* record, bool flag) = 0;
};
