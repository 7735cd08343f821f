#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>

// Reads the integer at `key` into `out`, leaving it as it is when the key is missing or null.
// nlohmann narrows silently (and a float out of the target's range is undefined behaviour), so a
// number that is not an integer or does not fit T is a malformed file.
template <class T>
void ReadJsonInteger(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_number_integer()) {
        throw nlohmann::json::type_error::create(302, std::string("\"") + key + "\" is not an integer", &*it);
    }
    const bool fits = it->is_number_unsigned() ? std::in_range<T>(it->template get<std::uint64_t>())
                                               : std::in_range<T>(it->template get<std::int64_t>());
    if (!fits) throw nlohmann::json::out_of_range::create(406, std::string("\"") + key + "\" is out of range", &*it);
    out = it->is_number_unsigned() ? static_cast<T>(it->template get<std::uint64_t>())
                                   : static_cast<T>(it->template get<std::int64_t>());
}
