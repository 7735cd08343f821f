/*
 * Indexes an enumeration's members by value and by name without copying them into sorted order.
 * The constructor sorts two lists of positions, and the exact lookups binary search those lists
 * and return a position in declaration order. Both the sort and the search by value must use Less,
 * or the search could miss members that exist.
 */
#include "base/EnumNames.h"

#include <algorithm>
#include <numeric>

EnumIndex::EnumIndex(const std::vector<std::uint64_t>& values, const std::vector<std::string_view>& names,
                     bool isUnsigned)
    : values_(values), names_(names), byValue_(values.size()), byName_(names.size()), isUnsigned_(isUnsigned) {
    std::iota(byValue_.begin(), byValue_.end(), std::size_t{0});
    std::iota(byName_.begin(), byName_.end(), std::size_t{0});
    // Stability keeps members with equal values in declaration order. With values 5, 2, 2 the
    // positions become 1, 2, 0, so a search for 2 returns position 1, the first declared.
    std::stable_sort(byValue_.begin(), byValue_.end(),
                     [this](std::size_t a, std::size_t b) { return Less(values_[a], values_[b]); });
    std::stable_sort(byName_.begin(), byName_.end(),
                     [this](std::size_t a, std::size_t b) { return names_[a] < names_[b]; });
}

bool EnumIndex::Less(std::uint64_t a, std::uint64_t b) const {
    // Signed values are stored as their bits, so -1 is the largest unsigned number; casting back
    // puts it before 0.
    return isUnsigned_ ? a < b : static_cast<std::int64_t>(a) < static_cast<std::int64_t>(b);
}

std::optional<std::size_t> EnumIndex::FindValue(std::uint64_t value) const {
    const auto it = std::lower_bound(byValue_.begin(), byValue_.end(), value,
                                     [this](std::size_t position, std::uint64_t v) { return Less(values_[position], v); });
    // The search gives the first entry not below the value, which may be a larger one, hence the
    // equality check.
    if (it == byValue_.end() || values_[*it] != value) return std::nullopt;
    return *it;
}

std::optional<std::size_t> EnumIndex::FindName(std::string_view name) const {
    const auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                                     [this](std::size_t position, std::string_view n) { return names_[position] < n; });
    if (it == byName_.end() || names_[*it] != name) return std::nullopt;
    return *it;
}

std::optional<std::size_t> EnumIndex::FindNameIgnoreCase(std::string_view name) const {
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    // byName_ is sorted with case, so it cannot serve here; a scan in declaration order returns
    // the first match.
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::string_view candidate = names_[i];
        if (candidate.size() == name.size() &&
            std::equal(candidate.begin(), candidate.end(), name.begin(), [&](char a, char b) { return fold(a) == fold(b); })) {
            return i;
        }
    }
    return std::nullopt;
}
