#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The sample tables as the client reads them: UTF-8, comma-separated, LF line ends, no header
// row. Numbers have fixed decimals, so regenerating gives the same bytes on every machine.
namespace GenPlayers {

std::string Num(int value);
// `decimals` places, rounded half away from zero.
std::string Num(double value, int decimals);

class Csv {
public:
    void Row(std::initializer_list<std::string> cells);
    void Row(const std::vector<std::string>& cells);

    // False, with the reason on stderr, when the file cannot be written.
    bool Save(const std::filesystem::path& path) const;

private:
    std::string text_;
};

// A seeded generator whose sequence is the same everywhere (splitmix64; no library
// distributions, which differ between standard libraries).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // lo to hi, both included.
    int Range(int lo, int hi);
    // lo to hi in steps of 1/1000.
    double Real(double lo, double hi);
    bool Chance(int percent) { return Range(1, 100) <= percent; }

private:
    std::uint64_t state_;
};

}  // namespace GenPlayers
