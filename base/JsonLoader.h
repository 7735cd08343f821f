#pragma once

#include "engine/log/Exception.h"

#include <nlohmann/json.hpp>

#include <string_view>

// A small wrapper around the JSON reader. Text that is not JSON, that parses to nothing, or
// that does not map onto T throws JsonLoaderError, which callers catch on their failure path.
class JsonLoader {
public:
    static nlohmann::json Load(std::string_view json);

    // T is filled by its from_json, keys mapped by name.
    template <class T>
    static T Load(std::string_view json) {
        const nlohmann::json tree = Load(json);
        try {
            return tree.get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw JsonLoaderError(e.what());
        }
    }

    class JsonLoaderError : public Engine::FormatException {
    public:
        [[gnu::always_inline]] explicit JsonLoaderError(
            std::string message, std::source_location where = std::source_location::current())
            : Engine::FormatException(std::move(message), where) {}
    };
};
