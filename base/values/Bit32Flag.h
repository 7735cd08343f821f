/*
 * Packs numbered flags into one word. Setting, clearing and testing by index all go through Mask,
 * so they agree on which bit a number means.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

// A value-type set of 32 numbered flags in one word. An index counts only by its low five
// bits, so 32 names flag 0 and -1 names flag 31.
struct Bit32Flag {
    uint32_t value = 0;

    constexpr Bit32Flag() = default;
    // Takes the whole word, not a flag number: Bit32Flag(5) holds flags 0 and 2.
    constexpr explicit Bit32Flag(int bits) : value(static_cast<uint32_t>(bits)) {}
    constexpr explicit Bit32Flag(uint32_t bits) : value(bits) {}
    constexpr explicit Bit32Flag(std::span<const int> indexes) { Active(indexes); }

    constexpr bool isActive() const { return value != 0; }
    constexpr void Active(int index) { value = Attach(value, index); }
    constexpr void Active(std::span<const int> indexes) {
        for (int index : indexes) Active(index);
    }
    constexpr void Active(std::initializer_list<int> indexes) { Active(std::span(indexes.begin(), indexes.size())); }
    constexpr void Remove(int index) { value = Detach(value, index); }
    constexpr void Clear() { value = 0; }
    constexpr bool IsActive(int index) const { return (value & Mask(index)) != 0; }
    constexpr bool operator[](int index) const { return IsActive(index); }
    constexpr bool Equals(Bit32Flag other) const { return value == other.value; }
    constexpr bool operator==(const Bit32Flag&) const = default;

    // Attach and Detach work on a bare word and return the result: Attach(1, 3) is 9.
    static constexpr uint32_t Attach(uint32_t bits, int index) { return bits | Mask(index); }
    static constexpr uint32_t Detach(uint32_t bits, int index) { return bits & ~Mask(index); }

private:
    // Masking keeps the shift within 0 to 31, as a shift by 32 or more is undefined: index 33
    // gives 2.
    static constexpr uint32_t Mask(int index) { return uint32_t{1} << (static_cast<uint32_t>(index) & 31u); }
};
