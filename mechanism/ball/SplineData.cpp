/*
 * Loads fixed-size float tables from a binary asset and hands them out by index. Initialize
 * fetches the bytes and passes them to Read, which sizes the tables, checks the length and fills
 * them in file order. The getters return pointers to the tables held here, not copies.
 */
#include "mechanism/ball/SplineData.h"

#include "base/Format.h"
#include "base/assets/AssetSource.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"

#include <bit>
#include <cstdint>

void SplineData::Allocate() {
    for (auto& table : SPPosition) table.assign(static_cast<size_t>(SPL_WEIGHT + 1), 0.0f);
    // The table for n sits in slot n - 4, so n = 5 has 25 values in slot 1.
    for (int n = 4; n <= 10; ++n) rapGTable[static_cast<size_t>(n - 4)].assign(static_cast<size_t>(n * n), 0.0f);
}

bool SplineData::Initialize() {
    Allocate();
    const auto asset = Assets::LoadAsset<Engine::TextAsset>("TBL", "SPLData");
    if (!asset) {
        Engine::Debug::LogError("Table open falied! >> file : TBL/SPLData");
        return false;
    }
    return Read(asset->bytes(), "SPLData");
}

bool SplineData::Read(const std::vector<unsigned char>& bytes, std::string_view source) {
    Allocate();
    // 4 * 257 position values and 16 + 25 + ... + 100 = 371 others make 1399 floats, or 5596
    // bytes. The reads below rely on this check; extra bytes are ignored.
    if (bytes.size() < ByteSize) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : {1} bytes, {2} expected", source, bytes.size(), ByteSize));
        return false;
    }
    size_t at = 0;
    auto fill = [&](std::vector<float>& table) {
        for (float& v : table) {
            // Low byte first, whatever the host's order; widening to unsigned before the shift
            // keeps the top byte out of a sign bit.
            const std::uint32_t word =
                static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
            v = std::bit_cast<float>(word);
            at += 4;
        }
    };
    for (auto& table : SPPosition) fill(table);
    for (auto& table : rapGTable) fill(table);
    return true;
}

const std::vector<float>* SplineData::GetPositionData(int index) const {
    if (index < 0 || index > 3 || SPPosition[static_cast<size_t>(index)].empty()) return nullptr;
    return &SPPosition[static_cast<size_t>(index)];
}

const std::vector<float>* SplineData::GetRapGTable(int n) const {
    if (n < 4 || n > 10 || rapGTable[static_cast<size_t>(n - 4)].empty()) return nullptr;
    return &rapGTable[static_cast<size_t>(n - 4)];
}

void SplineData::Clear() {
    // Emptied tables make both getters return null until the next Initialize or Read.
    for (auto& table : SPPosition) table.clear();
    for (auto& table : rapGTable) table.clear();
}
