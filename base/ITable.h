#pragma once

#include <string>

// The shape every design table shares, and the table registry too. Tables are singletons
// that live for the whole run; only their contents come and go.
class ITable {
public:
    virtual ~ITable() = default;

    // The class name and the row count, e.g. "CommonSlangTBL(12)"; the {0} of every table log line.
    virtual std::string ToString() const = 0;
    // Loads the table; false when its file could not be read. A malformed row throws.
    virtual bool Initialize() = 0;
    // Empties the table; the object itself stays.
    virtual void Destroy() = 0;
};
