/*
 * Builds rows of text in memory and writes them out in one go, and draws repeatable pseudo-random
 * numbers by stepping one 64-bit state.
 */
#include "tools/genplayers/Csv.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace GenPlayers {

std::string Num(int value) { return std::to_string(value); }

std::string Num(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    char buffer[64];
    // A small negative value rounds to -0.0, which would print as "-0.00"; the test against zero
    // turns it into "0.00".
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded == 0.0 ? 0.0 : rounded);
    return buffer;
}

void Csv::Row(std::initializer_list<std::string> cells) { Row(std::vector<std::string>(cells)); }

void Csv::Row(const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) text_ += ',';
        text_ += cells[i];
    }
    text_ += '\n';
}

bool Csv::Save(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text_;
    // Closing flushes the buffer, so a write that fails late still shows in the check below.
    out.close();
    if (!out) {
        std::cerr << "vesk-genplayers: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::Range(int lo, int hi) {
    // An empty or single-value range returns without drawing, so the sequence does not advance.
    if (hi <= lo) return lo;
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(Next() % span);
}

double Rng::Real(double lo, double hi) { return lo + (hi - lo) * Range(0, 1000) / 1000.0; }

}  // namespace GenPlayers
