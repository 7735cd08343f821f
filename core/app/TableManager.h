#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"

#include <string>
#include <vector>

// The registry of design tables. The position in the list is the load order; the tables are
// singletons that outlive the registry, which only points at them.
class TableManager : public Singleton<TableManager>, public ITable {
public:
    // False for a missing table, and for one already registered (logged).
    bool Register(ITable* table);
    // Loads every table in list order with one success or failure line each. A table whose load
    // throws is logged and the exception goes on to the caller; the tables after it stay empty.
    bool Initialize() override;
    // Empties every table and the list: the next load registers them again.
    void Destroy() override;
    std::string ToString() const override;

    bool isValid() const { return !lstTable.empty(); }
    const std::vector<ITable*>& tables() const { return lstTable; }

protected:
    TableManager() = default;

private:
    std::vector<ITable*> lstTable;
};
