/*
 * Feeds table loads from text that stays where it is: opening a source sets up a TextReader over
 * its bytes, and lines or rows are then handed out in order. For an asset, the reader holds a
 * shared pointer to it for as long as those views are in use. Each way of opening closes the
 * previous source first and restarts the line count. ReadVersion has to come before any row is
 * read, since it may rewind to the first line.
 */
#include "base/TableReader.h"

#include "base/Format.h"
#include "base/assets/AssetSource.h"
#include "base/text/NumberParse.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

std::string_view BytesOf(const Engine::TextAsset& asset) {
    const auto& bytes = asset.bytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

TextReader::TextReader(std::string_view text) : text_(text) {
    // Rewind returns to start_, so the mark stays skipped on a second pass as well.
    if (text_.starts_with(Bom)) start_ = Bom.size();
    pos_ = start_;
}

std::optional<std::string_view> TextReader::ReadLine() {
    // Text that ends in a line break gives no extra empty line; an empty line in the middle comes
    // back as an empty view, not as nothing.
    if (pos_ >= text_.size()) return std::nullopt;
    const size_t begin = pos_;
    size_t end = begin;
    while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
    // Moves pos_ past the break: for "a\r\nb", end is 1 and pos_ becomes 3.
    SkipLineBreak(end);
    return text_.substr(begin, end - begin);
}

size_t* TextCells::Grow(size_t* at, size_t needed) {
    // Taken before the resize, which may move the storage and leave `at` dangling; callers must go
    // on with the returned pointer.
    const size_t used = static_cast<size_t>(at - starts_.data());
    // With 80 slots, 70 used and 20 needed, this is max(160, 90, 80) = 160.
    starts_.resize(std::max({starts_.size() * 2, used + needed, size_t{80}}));
    return starts_.data() + used;
}

namespace TextSplit {

// Apart, so the usual window keeps no buffer on the stack.
WindowMarks TailMarks(const char* p, const char* stop) {
    // The zero padding matches neither a comma nor a line break.
    char tail[Window] = {};
    std::memcpy(tail, p, static_cast<size_t>(stop - p));
    WindowMarks marks = Marks(tail);
    // The end of the text counts as a break, so the loop in ReadCells stops there. With "12,34"
    // left, bit 5 is set; a real break earlier still wins, as the lowest bit is taken.
    marks.breaks |= std::uint64_t{1} << (stop - p);
    return marks;
}

}  // namespace TextSplit

bool TableReader::Open(std::string_view path, std::string_view file) {
    // While the game runs, tables come from the bundle group; the tools read the built-ins.
    auto asset = Engine::Application::isPlaying()
                     ? Assets::LoadAsset<Engine::TextAsset>("TBL", file)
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
    // The key check uses up the first line, so the next read gives the second.
    auto line = NextLine();
    return line && line->find(key) != std::string_view::npos;
}

void TableReader::OpenText(std::string_view text, std::string_view file) {
    Close();
    sr.emplace(text);
    file_ = file;
    lineNumber_ = 0;
}

bool TableReader::Adopt(std::shared_ptr<Engine::TextAsset> asset, std::string_view file) {
    // Must come before ms is set, because Close resets it.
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
    // Copies, so the cells outlive the next read.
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
    // The reader goes before the asset whose bytes it views.
    sr.reset();
    ms.reset();
}
