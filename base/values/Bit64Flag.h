#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

// A value-type set of 64 numbered flags in one word. An index counts only by its low six
// bits, so 64 names flag 0 and -1 names flag 63.
struct Bit64Flag {
    uint64_t value = 0;

    constexpr Bit64Flag() = default;
    constexpr explicit Bit64Flag(uint64_t bits) : value(bits) {}

    constexpr bool isActive() const { return value != 0; }
    constexpr void Active(int index) { value |= Mask(index); }
    constexpr void Active(std::span<const int> indexes) {
        for (int index : indexes) Active(index);
    }
    constexpr void Active(std::initializer_list<int> indexes) { Active(std::span(indexes.begin(), indexes.size())); }
    constexpr void Remove(int index) { value &= ~Mask(index); }
    constexpr void Clear() { value = 0; }
    constexpr bool IsActive(int index) const { return (value & Mask(index)) != 0; }
    constexpr bool operator[](int index) const { return IsActive(index); }
    constexpr bool Equals(Bit64Flag other) const { return value == other.value; }
    constexpr bool operator==(const Bit64Flag&) const = default;

private:
    static constexpr uint64_t Mask(int index) { return uint64_t{1} << (static_cast<uint32_t>(index) & 63u); }
};
