#pragma once

#include "base/TableRow.h"
#include "base/TextSplit.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class TextAsset;
}

// Reads the lines of a UTF-8 text that it does not own: a leading byte-order mark is skipped,
// and LF, CR and CR LF all end a line. The text after the last line break is the last line.
class TextReader {
public:
    explicit TextReader(std::string_view text);

    // Nothing at the end of the text.
    std::optional<std::string_view> ReadLine();
    // The same line, split at every comma into `cells` in the same pass.
    std::optional<std::string_view> ReadCells(TextCells& cells);
    // Back to the first line.
    void Rewind() { pos_ = start_; }

private:
    // Steps past the line break at `end` (CR, LF or CR LF), or to the end of the text.
    void SkipLineBreak(size_t end) {
        if (end >= text_.size()) {
            pos_ = text_.size();
            return;
        }
        pos_ = end + 1;
        if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }

    std::string_view text_;
    size_t start_ = 0;
    size_t pos_ = 0;
};

// Kept inline: the row loop of every table runs it once a line.
inline std::optional<std::string_view> TextReader::ReadCells(TextCells& cells) {
    cells.count_ = 0;
    if (pos_ >= text_.size()) return std::nullopt;
    const char* const data = text_.data();
    const char* const stop = data + text_.size();
    const char* const begin = data + pos_;
    const char* p = begin;
    // Starts are written through a local pointer, with room for a window's before it is read: a
    // window starts at most Window cells, and the line's end takes one slot more.
    size_t* slot = cells.starts_.data();
    if (cells.starts_.size() < TextSplit::Window + 2) slot = cells.Grow(slot, TextSplit::Window + 2);
    *slot++ = 0;
    for (;;) {
        const TextSplit::WindowMarks marks = stop - p >= TextSplit::Window ? TextSplit::Marks(p) : TextSplit::TailMarks(p, stop);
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
        p += TextSplit::Window;
        if (static_cast<size_t>(cells.starts_.data() + cells.starts_.size() - slot) < TextSplit::Window + 1) {
            slot = cells.Grow(slot, TextSplit::Window + 1);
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

// The CSV reader of the design tables. A reader serves one file once: a table makes a new one
// for every load. No quoting: a line is split at every comma, empty cells kept, nothing trimmed;
// the rows end at the end of the text or at the first empty line. Rows are views into the
// asset's own bytes, valid until the next row is read or the reader closes.
class TableReader {
public:
    TableReader() = default;
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;
    ~TableReader() { Close(); }

    // The text asset `file` of the bundle group "TBL" through the asset loader; `path` names the
    // group in the error line only. False, with "Table open falied! >> file : {0}/{1}", when missing.
    bool Open(std::string_view path, std::string_view file);
    // The built-in resource at `path`; the error line is "Table open falied! >> file : {0}".
    bool Open(std::string_view path);
    // Adopts a reader over text the caller keeps alive. With an empty key: whether a reader was
    // given. With a key: whether the first line contains it.
    bool Open(std::optional<TextReader> reader, std::string_view key);
    // Reads text the caller keeps alive under a file name, which the rows' load errors give.
    void OpenText(std::string_view text, std::string_view file);

    // False when nothing is open, at the end of the text, or at an empty line; otherwise the cells.
    bool ReadLine(std::vector<std::string>& aryText);
    // The same, with the whole line.
    bool ReadLine(std::string& outText);
    // The next row as checked cells, or nothing where ReadLine gives false.
    std::optional<TableRow> NextRow() {
        if (!sr) return std::nullopt;
        auto line = sr->ReadCells(cells_);
        if (!line) return std::nullopt;
        ++lineNumber_;
        if (line->empty()) return std::nullopt;
        return TableRow(cells_, file_, lineNumber_);
    }

    // True, with the integer, when the first line is "Ver." and a number; otherwise the reader
    // starts again so that line is read as the first row, and the version is 0.
    // A "Ver." line without a number throws TableLoadError.
    bool ReadVersion(int& version);

    void Close();

    bool isOpen() const { return sr.has_value(); }
    const std::string& file() const { return file_; }
    // 1 for the first line of the text, version line included.
    int lineNumber() const { return lineNumber_; }

private:
    bool Adopt(std::shared_ptr<Engine::TextAsset> asset, std::string_view file);
    std::optional<std::string_view> NextLine();

    // The asset whose bytes `sr` reads in place: held, not copied, for the load.
    std::shared_ptr<Engine::TextAsset> ms;
    std::optional<TextReader> sr;  // over ms, or the caller's text
    std::string file_;
    int lineNumber_ = 0;
    TextCells cells_;  // NextRow's, reused so rows do not allocate
};
