#pragma once

#include "base/text/NumberParse.h"
#include "engine/serialize/EnumNames.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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

// The part of a table that does not depend on the enumeration: the members' orders by value and
// by name, built and searched in one source. Every header that declares an enumeration builds
// its table inline, so a sort written in the template was compiled again for each enumeration in
// each unit that included it.
class EnumIndex {
public:
    // Values as their underlying bits; `isUnsigned` says how they compare.
    EnumIndex(const std::vector<std::uint64_t>& values, const std::vector<std::string_view>& names, bool isUnsigned);

    // The position in declaration order of the first member with that value, or of that name.
    std::optional<std::size_t> FindValue(std::uint64_t value) const;
    std::optional<std::size_t> FindName(std::string_view name) const;
    // Member names are ASCII identifiers, so an ASCII case fold is the whole of it.
    std::optional<std::size_t> FindNameIgnoreCase(std::string_view name) const;

private:
    bool Less(std::uint64_t a, std::uint64_t b) const;

    std::vector<std::uint64_t> values_;  // declaration order
    std::vector<std::string_view> names_;
    std::vector<std::size_t> byValue_;   // positions, stable by value
    std::vector<std::size_t> byName_;
    bool isUnsigned_;
};

// The table of one enumeration, over the member list its macro keeps as a constant array.
template <class E>
class EnumTable {
public:
    using Underlying = std::underlying_type_t<E>;

    EnumTable(std::string_view typeName, std::span<const EnumEntry<E>> entries)
        : typeName_(typeName), entries_(entries), index_(Bits(entries), Names(entries), std::is_unsigned_v<Underlying>) {}

    std::string_view TypeName() const { return typeName_; }
    std::span<const EnumEntry<E>> Entries() const { return entries_; }

    const EnumEntry<E>* FindValue(E value) const { return At(index_.FindValue(Bits(value))); }
    const EnumEntry<E>* FindName(std::string_view name) const { return At(index_.FindName(name)); }
    const EnumEntry<E>* FindNameIgnoreCase(std::string_view name) const { return At(index_.FindNameIgnoreCase(name)); }

    static Underlying Raw(E value) { return static_cast<Underlying>(value); }

private:
    static std::uint64_t Bits(E value) { return static_cast<std::uint64_t>(Raw(value)); }
    static std::vector<std::uint64_t> Bits(std::span<const EnumEntry<E>> entries) {
        std::vector<std::uint64_t> bits(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) bits[i] = Bits(entries[i].value);
        return bits;
    }
    static std::vector<std::string_view> Names(std::span<const EnumEntry<E>> entries) {
        std::vector<std::string_view> names(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) names[i] = entries[i].name;
        return names;
    }
    const EnumEntry<E>* At(std::optional<std::size_t> position) const {
        return position ? &entries_[*position] : nullptr;
    }

    std::string_view typeName_;
    std::span<const EnumEntry<E>> entries_;  // declaration order
    EnumIndex index_;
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

// Made where it is first asked for, so a unit that only names its enumerations builds no list.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    // Never destroyed, as the table it lists.
    static const std::vector<E>& values = *[] {
        auto* out = new std::vector<E>();
        for (const EnumEntry<E>& e : EnumTableOf<E>().Entries()) out->push_back(e.value);
        return out;
    }();
    return values;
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
        static constexpr ::EnumEntry<Name> entries[] = {VESK_ENUM_FOR_EACH(VESK_ENUM_ENTRY, Name, __VA_ARGS__)}; \
        /* never destroyed: objects torn down at exit still name their values */                   \
        static const ::EnumTable<Name>& table = *new ::EnumTable<Name>(#Name, entries);             \
        return table;                                                                                \
    }

#define VESK_ENUM(Name, Type, ...)                                                    \
    enum class Name : Type { VESK_ENUM_FOR_EACH(VESK_ENUM_DECLARE, Name, __VA_ARGS__) }; \
    inline VESK_ENUM_TABLE(Name, __VA_ARGS__)

#define VESK_ENUM_NESTED(Name, Type, ...)                                             \
    enum class Name : Type { VESK_ENUM_FOR_EACH(VESK_ENUM_DECLARE, Name, __VA_ARGS__) }; \
    friend VESK_ENUM_TABLE(Name, __VA_ARGS__)
