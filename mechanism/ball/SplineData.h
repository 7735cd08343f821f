#pragma once

#include <array>
#include <string_view>
#include <vector>

// The spline weight tables of the binary asset "SPLData": four position tables of 257 values
// and the n x n tables for n = 4 .. 10, each a little-endian float. Nothing in a match reads it.
class SplineData {
public:
    static constexpr int SPL_WEIGHT = 256;
    static constexpr size_t ByteSize = 5596;

    // Reads "SPLData" of the table group; false, logged, when it is missing or too short (the
    // tables then stay zero).
    bool Initialize();
    // Reads the tables from bytes laid out as the asset is.
    bool Read(const std::vector<unsigned char>& bytes, std::string_view source);
    // 0..3, else null.
    const std::vector<float>* GetPositionData(int index) const;
    // 4..10, else null.
    const std::vector<float>* GetRapGTable(int n) const;
    void Clear();

private:
    void Allocate();

    std::array<std::vector<float>, 4> SPPosition{};
    std::array<std::vector<float>, 7> rapGTable{};
};
