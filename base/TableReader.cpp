#include "base/TableReader.h"

#include "base/Format.h"
#include "base/NumberParse.h"
#include "core/AssetLoader.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif


namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

std::string_view BytesOf(const Engine::TextAsset& asset) {
    const auto& bytes = asset.bytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

TextReader::TextReader(std::string_view text) : text_(text) {
    if (text_.starts_with(Bom)) start_ = Bom.size();
    pos_ = start_;
}

void TextReader::SkipLineBreak(size_t end) {
    if (end >= text_.size()) {
        pos_ = text_.size();
        return;
    }
    pos_ = end + 1;
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

std::optional<std::string_view> TextReader::ReadLine() {
    if (pos_ >= text_.size()) return std::nullopt;
    const size_t begin = pos_;
    size_t end = begin;
    while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
    SkipLineBreak(end);
    return text_.substr(begin, end - begin);
}

namespace {

#if defined(__SSE2__)
// Sixteen bytes at a time, one mask bit per byte.
constexpr std::ptrdiff_t Block = 16;
constexpr int BitsPerByte = 1;
using BlockMask = unsigned;

// The bytes of the block at `p` where a cell or a line may end: a comma, a CR or a LF.
inline BlockMask Separators(const char* p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')),
                                      _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
}
#else
// Eight bytes at a time in a word, the high bit of each byte as its mark; the lowest mark is
// the first byte only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);
constexpr std::ptrdiff_t Block = 8;
constexpr int BitsPerByte = 8;
using BlockMask = std::uint64_t;

constexpr std::uint64_t Ones = 0x0101010101010101ull;
constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Full;

// The high bit of every byte of `word` that equals `c`, exactly (no borrow between bytes).
inline std::uint64_t BytesEqual(std::uint64_t word, unsigned char c) {
    const std::uint64_t x = word ^ (Ones * c);
    return ~(((x & Low7) + Low7) | x | Low7);
}

inline BlockMask Separators(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return BytesEqual(word, ',') | BytesEqual(word, '\n') | BytesEqual(word, '\r');
}
#endif

}  // namespace

std::optional<std::string_view> TextReader::ReadCells(std::vector<std::string_view>& cells) {
    cells.clear();
    if (pos_ >= text_.size()) return std::nullopt;
    const char* const data = text_.data();
    const char* const stop = data + text_.size();
    const char* const begin = data + pos_;
    const char* cell = begin;
    const char* p = begin;
    // One pass, a block at a time: a comma closes a cell, the first CR or LF the line.
    while (stop - p >= Block) {
        for (BlockMask hits = Separators(p); hits != 0; hits &= hits - 1) {
            const char* at = p + std::countr_zero(hits) / BitsPerByte;
            if (*at != ',') {
                p = at;
                goto lineEnd;
            }
            cells.emplace_back(cell, static_cast<size_t>(at - cell));
            cell = at + 1;
        }
        p += Block;
    }
    for (; p != stop; ++p) {
        const char c = *p;
        if (c == ',') {
            cells.emplace_back(cell, static_cast<size_t>(p - cell));
            cell = p + 1;
        } else if (c == '\n' || c == '\r') {
            break;
        }
    }
lineEnd:
    cells.emplace_back(cell, static_cast<size_t>(p - cell));
    SkipLineBreak(static_cast<size_t>(p - data));
    return std::string_view(begin, static_cast<size_t>(p - begin));
}

bool TableReader::Open(std::string_view path, std::string_view file) {
    // While the game runs, tables come from the bundle group; the tools read the built-ins.
    auto asset = Engine::Application::isPlaying()
                     ? AssetLoader::LoadAsset<Engine::TextAsset>("TBL", file)
                     : Engine::Resources::Load<Engine::TextAsset>(Text::Format("{0}/{1}", path, file));
    if (!asset) {
        Engine::Debug::LogError(Text::Format("Table open falied! >> file : {0}/{1}", path, file));
        return false;
    }
    return Adopt(std::move(asset), file);
}

bool TableReader::Open(std::string_view path) {
    auto asset = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!asset) {
        Engine::Debug::LogError(Text::Format("Table open falied! >> file : {0}", path));
        return false;
    }
    const size_t slash = path.rfind('/');
    return Adopt(std::move(asset), slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool TableReader::Open(std::optional<TextReader> reader, std::string_view key) {
    Close();
    sr = reader;
    if (key.empty()) return sr.has_value();
    auto line = NextLine();
    return line && line->find(key) != std::string_view::npos;
}

bool TableReader::Adopt(std::shared_ptr<Engine::TextAsset> asset, std::string_view file) {
    Close();
    ms = std::move(asset);
    sr.emplace(BytesOf(*ms));
    file_ = file;
    lineNumber_ = 0;
    return true;
}

std::optional<std::string_view> TableReader::NextLine() {
    if (!sr) return std::nullopt;
    auto line = sr->ReadLine();
    if (line) ++lineNumber_;
    return line;
}

bool TableReader::ReadLine(std::vector<std::string>& aryText) {
    aryText.clear();
    auto row = NextRow();
    if (!row) return false;
    for (size_t col = 0; col < row->size(); ++col) aryText.emplace_back(row->View(col));
    return true;
}

bool TableReader::ReadLine(std::string& outText) {
    outText.clear();
    auto line = NextLine();
    if (!line || line->empty()) return false;
    outText.assign(*line);
    return true;
}

std::optional<TableRow> TableReader::NextRow() {
    if (!sr) return std::nullopt;
    auto line = sr->ReadCells(cells_);
    if (!line) return std::nullopt;
    ++lineNumber_;
    if (line->empty()) return std::nullopt;
    return TableRow(cells_, file_, lineNumber_);
}

bool TableReader::ReadVersion(int& version) {
    version = 0;
    auto line = NextLine();
    if (line && line->starts_with("Ver.")) {
        auto number = Text::ParseInt(line->substr(4));
        if (!number) {
            throw TableLoadError(Text::Format("[TBL] {0} line {1}: the version line \"{2}\" has no number", file_,
                                        lineNumber_, *line));
        }
        version = *number;
        return true;
    }
    // Not a version line: read it again as the first row.
    if (sr) sr->Rewind();
    lineNumber_ = 0;
    return false;
}

void TableReader::Close() {
    sr.reset();
    ms.reset();
}
