#pragma once

#include "base/text/NumberParse.h"
#include "engine/serialize/EnumNames.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Member names of an enumeration, both ways, from one table made by one macro:
//
//     VESK_ENUM(MoneyType, int, (Gold, 0), (Cash, 1), (Charge, 100), (Max))
//
// declares `enum class MoneyType : int { Gold = 0, Cash = 1, Charge = 100, Max }` and its table.
// A member is `(Name, value)` or `(Name)` for the next value. Inside a class use VESK_ENUM_NESTED.
// Then (global functions, found for every such enumeration):
//     EnumName(MoneyType::Cash)            -> "Cash"; an undefined value gives its number, "7"
//     EnumParse<MoneyType>("Cash")         -> MoneyType::Cash; a decimal number gives that value;
//                                             names are case-sensitive unless ignoreCase
//     EnumValues<MoneyType>()              -> every member in declaration order
// Members that share a value are all parsed; the first declared one names the value.

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
class EnumTable {
public:
    using Underlying = std::underlying_type_t<E>;

    EnumTable(std::string_view typeName, std::initializer_list<EnumEntry<E>> entries)
        : typeName_(typeName), entries_(entries), byValue_(entries), byName_(entries) {
        for (const EnumEntry<E>& e : entries_) values_.push_back(e.value);
        std::stable_sort(byValue_.begin(), byValue_.end(),
                         [](const EnumEntry<E>& a, const EnumEntry<E>& b) { return Raw(a.value) < Raw(b.value); });
        std::stable_sort(byName_.begin(), byName_.end(),
                         [](const EnumEntry<E>& a, const EnumEntry<E>& b) { return a.name < b.name; });
    }

    std::string_view TypeName() const { return typeName_; }
    const std::vector<EnumEntry<E>>& Entries() const { return entries_; }
    const std::vector<E>& Values() const { return values_; }

    const EnumEntry<E>* FindValue(E value) const {
        const auto it = std::lower_bound(byValue_.begin(), byValue_.end(), Raw(value),
                                         [](const EnumEntry<E>& e, Underlying v) { return Raw(e.value) < v; });
        return it != byValue_.end() && it->value == value ? &*it : nullptr;
    }

    const EnumEntry<E>* FindName(std::string_view name) const {
        const auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                                         [](const EnumEntry<E>& e, std::string_view n) { return e.name < n; });
        return it != byName_.end() && it->name == name ? &*it : nullptr;
    }

    // Member names are ASCII identifiers, so an ASCII case fold is the whole of it.
    const EnumEntry<E>* FindNameIgnoreCase(std::string_view name) const {
        const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
        for (const EnumEntry<E>& e : entries_) {
            if (e.name.size() == name.size() &&
                std::equal(e.name.begin(), e.name.end(), name.begin(),
                           [&](char a, char b) { return fold(a) == fold(b); })) {
                return &e;
            }
        }
        return nullptr;
    }

    static Underlying Raw(E value) { return static_cast<Underlying>(value); }

private:
    std::string_view typeName_;
    std::vector<EnumEntry<E>> entries_;  // declaration order
    std::vector<EnumEntry<E>> byValue_;
    std::vector<EnumEntry<E>> byName_;
    std::vector<E> values_;
};

// An enumeration declared with VESK_ENUM: its table is found by argument-dependent lookup.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { VeskEnumTable(e) } -> std::same_as<const EnumTable<E>&>;
};

template <NamedEnum E>
const EnumTable<E>& EnumTableOf() {
    return VeskEnumTable(E{});
}

template <NamedEnum E>
std::optional<std::string_view> EnumTryName(E value) {
    const EnumEntry<E>* entry = EnumTableOf<E>().FindValue(value);
    return entry ? std::optional<std::string_view>(entry->name) : std::nullopt;
}

template <NamedEnum E>
std::string EnumName(E value) {
    if (const auto name = EnumTryName(value)) return std::string(*name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
bool EnumIsDefined(E value) {
    return EnumTableOf<E>().FindValue(value) != nullptr;
}

template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = false) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    const char first = text.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        const auto number = Text::ParseInteger<std::underlying_type_t<E>>(text);
        return number ? std::optional<E>(static_cast<E>(*number)) : std::nullopt;
    }
    const EnumTable<E>& table = EnumTableOf<E>();
    const EnumEntry<E>* entry = ignoreCase ? table.FindNameIgnoreCase(text) : table.FindName(text);
    return entry ? std::optional<E>(entry->value) : std::nullopt;
}

template <NamedEnum E>
const std::vector<E>& EnumValues() {
    return EnumTableOf<E>().Values();
}

template <NamedEnum E>
std::string_view EnumTypeName() {
    return EnumTableOf<E>().TypeName();
}

// The same table in the engine's form, for serialized fields of this enumeration.
template <NamedEnum E>
Engine::EnumNames ToEngineEnumNames() {
    std::vector<std::pair<std::string, std::int64_t>> members;
    for (const EnumEntry<E>& e : EnumTableOf<E>().Entries()) {
        members.emplace_back(std::string(e.name), static_cast<std::int64_t>(e.value));
    }
    return Engine::EnumNames(std::string(EnumTypeName<E>()), std::move(members));
}

// The macro machinery: a FOR_EACH that rescans enough times for well over a thousand members.
#define VESK_ENUM_PARENS ()
#define VESK_ENUM_EXPAND(...) VESK_ENUM_EXPAND4(VESK_ENUM_EXPAND4(VESK_ENUM_EXPAND4(VESK_ENUM_EXPAND4(__VA_ARGS__))))
#define VESK_ENUM_EXPAND4(...) VESK_ENUM_EXPAND3(VESK_ENUM_EXPAND3(VESK_ENUM_EXPAND3(VESK_ENUM_EXPAND3(__VA_ARGS__))))
#define VESK_ENUM_EXPAND3(...) VESK_ENUM_EXPAND2(VESK_ENUM_EXPAND2(VESK_ENUM_EXPAND2(VESK_ENUM_EXPAND2(__VA_ARGS__))))
#define VESK_ENUM_EXPAND2(...) VESK_ENUM_EXPAND1(VESK_ENUM_EXPAND1(VESK_ENUM_EXPAND1(VESK_ENUM_EXPAND1(__VA_ARGS__))))
#define VESK_ENUM_EXPAND1(...) VESK_ENUM_EXPAND0(VESK_ENUM_EXPAND0(VESK_ENUM_EXPAND0(VESK_ENUM_EXPAND0(__VA_ARGS__))))
#define VESK_ENUM_EXPAND0(...) __VA_ARGS__
#define VESK_ENUM_FOR_EACH(macro, type, ...) \
    __VA_OPT__(VESK_ENUM_EXPAND(VESK_ENUM_FOR_EACH_STEP(macro, type, __VA_ARGS__)))
#define VESK_ENUM_FOR_EACH_STEP(macro, type, member, ...) \
    macro(type, member) __VA_OPT__(VESK_ENUM_FOR_EACH_AGAIN VESK_ENUM_PARENS(macro, type, __VA_ARGS__))
#define VESK_ENUM_FOR_EACH_AGAIN() VESK_ENUM_FOR_EACH_STEP

#define VESK_ENUM_DECLARE(type, member) VESK_ENUM_DECLARE_I member,
#define VESK_ENUM_DECLARE_I(name, ...) name __VA_OPT__(= __VA_ARGS__)
#define VESK_ENUM_ENTRY(type, member) VESK_ENUM_ENTRY_I(type, VESK_ENUM_NAME_OF member)
#define VESK_ENUM_ENTRY_I(type, name) VESK_ENUM_ENTRY_II(type, name)
#define VESK_ENUM_ENTRY_II(type, name) {type::name, #name},
#define VESK_ENUM_NAME_OF(name, ...) name

#define VESK_ENUM_TABLE(Name, ...)                                                                   \
    const ::EnumTable<Name>& VeskEnumTable(Name) {                                                   \
        static const ::EnumTable<Name> table(#Name, {VESK_ENUM_FOR_EACH(VESK_ENUM_ENTRY, Name, __VA_ARGS__)}); \
        return table;                                                                                \
    }

#define VESK_ENUM(Name, Type, ...)                                                    \
    enum class Name : Type { VESK_ENUM_FOR_EACH(VESK_ENUM_DECLARE, Name, __VA_ARGS__) }; \
    inline VESK_ENUM_TABLE(Name, __VA_ARGS__)

#define VESK_ENUM_NESTED(Name, Type, ...)                                             \
    enum class Name : Type { VESK_ENUM_FOR_EACH(VESK_ENUM_DECLARE, Name, __VA_ARGS__) }; \
    friend VESK_ENUM_TABLE(Name, __VA_ARGS__)
