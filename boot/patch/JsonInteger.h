#pragma once

#include "engine/serialize/JsonInt.h"

#include <nlohmann/json.hpp>

#include <string>

// Reads the integer at `key` into `out`, leaving it as it is when the key is missing or null.
// nlohmann narrows silently, so a number that is not a whole number or does not fit T is a
// malformed file (a real is refused here, where JsonInt would cut it).
template <class T>
void ReadJsonInteger(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_number_integer()) {
        throw nlohmann::json::type_error::create(302, std::string("\"") + key + "\" is not an integer", &*it);
    }
    out = Engine::JsonInt<T>(*it, key);
}
