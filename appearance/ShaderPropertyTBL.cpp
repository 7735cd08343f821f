/*
 * Loads a versioned table of shader slot flags and answers how many texture, color and value slots
 * a shader uses. LoadData reads the version, picks the matching converter into convert_, then
 * passes each row through ReadRow. ReadRow depends on that order, because the converter's slot
 * counts decide where each group of columns starts. The count queries share one lookup, GetData,
 * and tally the flags of the row it finds.
 */
#include "appearance/ShaderPropertyTBL.h"

#include <algorithm>
#include <array>
#include <vector>

namespace G = Vesk::Models::Graphics;

namespace {

// A flag is set only by the integer 1; any other integer clears it. Flags travel as chars
// because vector<bool> has no contiguous storage for the converters.
std::vector<char> ReadFlags(const TableRow& row, size_t firstCol, int count) {
    // A count of 0 gives an empty list; it must not be negative, since the cast would turn it into
    // a huge size.
    std::vector<char> flags(static_cast<size_t>(count));
    for (size_t i = 0; i < flags.size(); ++i) flags[i] = row.Int(firstCol + i) == 1 ? 1 : 0;
    return flags;
}

template <size_t N>
void SetFlags(std::array<bool, N>& target, const std::array<char, N>& converted) {
    std::copy(converted.begin(), converted.end(), target.begin());
}

template <class Array>
int CountSet(const Array& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

}  // namespace

const ShaderProperty* ShaderPropertyTBL::GetData(std::string_view shaderName) {
    return FindRowOrLog(rows(), shaderName, Inst(), missFormat);
}

int ShaderPropertyTBL::GetTextureCount(std::string_view shaderName) {
    const ShaderProperty* row = GetData(shaderName);
    // A result of 0 can mean a missing shader or one with no texture flag set; callers that must
    // tell them apart need GetData.
    return row ? CountSet(row->textures) : 0;
}

int ShaderPropertyTBL::GetColorCount(std::string_view shaderName) {
    const ShaderProperty* row = GetData(shaderName);
    return row ? CountSet(row->colors) : 0;
}

int ShaderPropertyTBL::GetFloatValueCount(std::string_view shaderName) {
    const ShaderProperty* row = GetData(shaderName);
    return row ? CountSet(row->values) : 0;
}

ShaderProperty ShaderPropertyTBL::ReadRow(const TableRow& row) const {
    ShaderProperty d;
    d.name = row.Text(0);
    // Without a converter the column groups have no known widths, so only the name is filled.
    if (!convert_) return d;
    const int t = convert_->shaderTextureCount();
    const int c = convert_->shaderColorCount();
    const int v = convert_->shaderValueCount();
    const auto textures = ReadFlags(row, 1, t);
    // The groups lie end to end after the name: with t = 4 and c = 3, textures take columns 1 to
    // 4, colors 5 to 7, and values start at 8.
    const auto colors = ReadFlags(row, 1 + static_cast<size_t>(t), c);
    const auto values = ReadFlags(row, 1 + static_cast<size_t>(t + c), v);
    std::array<char, G::TextureCount> tex{};
    std::array<char, G::ColorCount> col{};
    std::array<char, G::ValueCount> val{};
    // A refused conversion leaves that group clear.
    if (convert_->ConvertShaderTexture<char>(textures, tex, 0)) SetFlags(d.textures, tex);
    if (convert_->ConvertShaderColor<char>(colors, col, 0)) SetFlags(d.colors, col);
    if (convert_->ConvertShaderValue<char>(values, val, 0)) SetFlags(d.values, val);
    return d;
}

bool ShaderPropertyTBL::LoadData(std::string_view folder, std::string_view file) {
    TableReader reader;
    if (!reader.Open(folder, file)) return false;
    int version = 0;
    reader.ReadVersion(version);
    convert_ = G::GetShaderConvert(version);
    // By now convert_ has already been replaced, so a version without a converter leaves it null.
    if (!convert_) return false;
    return ReadOpenTableRows(
        reader, policy,
        [&](const TableRow& row) {
            ShaderProperty d = ReadRow(row);
            // The key is copied out first because the next call moves the row, and argument
            // evaluation has no fixed order to rely on.
            const std::string key = KeyOf(d);
            AddKeyedRow(rows_, key, std::move(d), row, policy, *this);
        },
        [] {});
}
