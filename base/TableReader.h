#pragma once

#include "base/TableRow.h"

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
    void SkipLineBreak(size_t end);

    std::string_view text_;
    size_t start_ = 0;
    size_t pos_ = 0;
};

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
