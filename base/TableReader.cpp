#include "base/TableReader.h"

#include "base/Format.h"
#include "base/NumberFastPath.h"
#include "base/NumberParse.h"
#include "core/AssetLoader.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <algorithm>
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

// A line is split 64 bytes at a time, one mask bit per byte, so a usual row is one window and
// the walk over its commas ends once, where the processor can foresee it.
constexpr std::ptrdiff_t Window = 64;

struct WindowMarks {
    std::uint64_t commas;
    std::uint64_t breaks;  // CR or LF
};

#if defined(__SSE2__)
inline WindowMarks Marks(const char* p) {
    WindowMarks marks{0, 0};
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const __m128i commas = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(','));
        const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                            _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
        marks.commas |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(commas))} << (16 * i);
        marks.breaks |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(breaks))} << (16 * i);
    }
    return marks;
}
#else
// Eight bytes at a time in a word; the lowest mark is the first byte only on a little-endian
// machine.
static_assert(std::endian::native == std::endian::little);

// The high bit of each byte of `marks` as one bit per byte, the first byte lowest.
inline std::uint64_t ByteBits(std::uint64_t marks) {
    return ((marks >> 7) * 0x0102040810204080ull) >> 56;
}

inline WindowMarks Marks(const char* p) {
    WindowMarks marks{0, 0};
    for (int i = 0; i < 8; ++i) {
        std::uint64_t word;
        std::memcpy(&word, p + 8 * i, sizeof word);
        using Text::FastPath::BytesEqual;
        marks.commas |= ByteBits(BytesEqual(word, ',')) << (8 * i);
        marks.breaks |= ByteBits(BytesEqual(word, '\n') | BytesEqual(word, '\r')) << (8 * i);
    }
    return marks;
}
#endif

// The text's last bytes, padded with zeros, which mark nothing; the text's end ends the line.
// Apart, so the usual window keeps no buffer on the stack.
[[gnu::noinline]] WindowMarks TailMarks(const char* p, const char* stop) {
    char tail[Window] = {};
    std::memcpy(tail, p, static_cast<size_t>(stop - p));
    WindowMarks marks = Marks(tail);
    marks.breaks |= std::uint64_t{1} << (stop - p);
    return marks;
}

}  // namespace

size_t* TextCells::Grow(size_t* at, size_t needed) {
    const size_t used = static_cast<size_t>(at - starts_.data());
    starts_.resize(std::max({starts_.size() * 2, used + needed, size_t{80}}));
    return starts_.data() + used;
}

std::optional<std::string_view> TextReader::ReadCells(TextCells& cells) {
    cells.count_ = 0;
    if (pos_ >= text_.size()) return std::nullopt;
    const char* const data = text_.data();
    const char* const stop = data + text_.size();
    const char* const begin = data + pos_;
    const char* p = begin;
    // Starts are written through a local pointer, with room for a window's before it is read: a
    // window starts at most Window cells, and the line's end takes one slot more.
    size_t* slot = cells.starts_.data();
    if (cells.starts_.size() < Window + 2) slot = cells.Grow(slot, Window + 2);
    *slot++ = 0;
    for (;;) {
        const WindowMarks marks = stop - p >= Window ? Marks(p) : TailMarks(p, stop);
        std::uint64_t commas = marks.commas;
        if (marks.breaks != 0) commas &= (marks.breaks & (~marks.breaks + 1)) - 1;  // the commas before the break
        // A comma at offset i of the window starts the next cell at i + 1 of it.
        const size_t next = static_cast<size_t>(p - begin) + 1;
        for (; commas != 0; commas &= commas - 1) {
            *slot++ = next + static_cast<unsigned>(std::countr_zero(commas));
        }
        if (marks.breaks != 0) {
            p += std::countr_zero(marks.breaks);
            break;
        }
        p += Window;
        if (static_cast<size_t>(cells.starts_.data() + cells.starts_.size() - slot) < Window + 1) {
            slot = cells.Grow(slot, Window + 1);
        }
    }
    const size_t length = static_cast<size_t>(p - begin);
    *slot++ = length + 1;
    cells.count_ = static_cast<size_t>(slot - cells.starts_.data()) - 1;
    // The view is made again from locals: read back from `cells`, the two words just stored
    // would stall as one wide load.
    const std::string_view line(begin, length);
    cells.line_ = line;
    // Every cell lies in the line, so what holds at its ends holds for every cell.
    const bool ahead8 = stop - p >= 8;
    cells.reach_ = {.ahead8 = ahead8, .behind16 = begin - data >= 16};
    cells.shortCells_ = Text::FastPath::WordReads && ahead8 ? 4 : 0;
    cells.wordCells_ = Text::FastPath::WordReads && ahead8 ? 8 : 0;
    SkipLineBreak(static_cast<size_t>(p - data));
    return line;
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
    // Text of the caller's: no file of ours, and its lines count from its start.
    file_.clear();
    lineNumber_ = 0;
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
