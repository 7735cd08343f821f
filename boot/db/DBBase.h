#pragma once

#include <functional>
#include <string>
#include <utility>

// Makes the preference key of one field of a client-database record.
using GenerateKeyHandler = std::function<std::string(const std::string& uniqueKey, const std::string& fieldName)>;

// The base of a client-database record's data.
class DBBase {
public:
    virtual ~DBBase() = default;
};

// A preference key and the whole number stored under it.
struct IntDB {
    void Set(std::string newKey, int newValue) {
        key = std::move(newKey);
        value = newValue;
    }
    std::string key;
    int value = 0;
};

// A preference key and the floating-point number stored under it.
struct FloatDB {
    void Set(std::string newKey, float newValue) {
        key = std::move(newKey);
        value = newValue;
    }
    std::string key;
    float value = 0.0f;
};

// A preference key and the flag stored under it.
struct BoolDB {
    void Set(std::string newKey, bool newValue) {
        key = std::move(newKey);
        value = newValue;
    }
    std::string key;
    bool value = false;
};

// A preference key and the text stored under it.
struct StringDB {
    void Set(std::string newKey, std::string newValue) {
        key = std::move(newKey);
        value = std::move(newValue);
    }
    std::string key;
    std::string value;
};
