#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The member names of one enumeration, in declaration order, so that field values can be
// written and read by name. Values outside the table still travel as numbers.
class EnumNames {
public:
    EnumNames() = default;
    EnumNames(std::string typeName, std::vector<std::pair<std::string, std::int64_t>> members)
        : typeName_(std::move(typeName)), members_(std::move(members)) {}

    const std::string& typeName() const { return typeName_; }
    const std::vector<std::pair<std::string, std::int64_t>>& members() const { return members_; }

    std::optional<std::int64_t> ValueOf(std::string_view name) const {
        for (const auto& [n, v] : members_) {
            if (n == name) return v;
        }
        return std::nullopt;
    }
    // The first member with that value (aliases share values; the first is the main name).
    const std::string* NameOf(std::int64_t value) const {
        for (const auto& [n, v] : members_) {
            if (v == value) return &n;
        }
        return nullptr;
    }

private:
    std::string typeName_;
    std::vector<std::pair<std::string, std::int64_t>> members_;
};

}  // namespace Engine
