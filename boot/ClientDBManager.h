#pragma once

#include "base/Singleton.h"
#include "boot/IClientDB.h"

#include <array>
#include <memory>
#include <string>

// The client's key-value database: two record slots, the test record in the first. Nothing
// starts it in this build.
class ClientDBManager : public Singleton<ClientDBManager> {
public:
    // "{0}_{1}" of the unique key and the field name.
    static std::string GenerateKey(const std::string& uniqueKey, const std::string& fieldName);

    IClientDB* record(int slot) const;

protected:
    ClientDBManager();

private:
    std::array<std::unique_ptr<IClientDB>, 2> records_;
};
