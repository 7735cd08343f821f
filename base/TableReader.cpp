#include "base/TableReader.h"

#include "base/Format.h"
#include "base/NumberParse.h"
#include "core/AssetLoader.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// Fills `cells` reusing the strings it already holds, so a reader's buffer stops allocating
// once it has seen its widest row.
void SplitCells(std::string_view line, std::vector<std::string>& cells) {
    size_t count = 0;
    const auto put = [&](std::string_view cell) {
        if (count < cells.size()) {
            cells[count].assign(cell);
        } else {
            cells.emplace_back(cell);
        }
        ++count;
    };
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        put(line.substr(start, comma - start));
        start = comma + 1;
    }
    put(line.substr(start));
    cells.resize(count);
}

std::string BytesOf(const Engine::TextAsset& asset) {
    const auto& bytes = asset.bytes();
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

TextReader::TextReader(std::string_view text) : text_(text) {
    if (text_.starts_with(Bom)) start_ = Bom.size();
    pos_ = start_;
}

std::optional<std::string_view> TextReader::ReadLine() {
    if (pos_ >= text_.size()) return std::nullopt;
    const size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) {
        std::string_view line = text_.substr(pos_);
        pos_ = text_.size();
        return line;
    }
    std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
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
    return Adopt(BytesOf(*asset), file);
}

bool TableReader::Open(std::string_view path) {
    auto asset = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!asset) {
        Engine::Debug::LogError(Text::Format("Table open falied! >> file : {0}", path));
        return false;
    }
    const size_t slash = path.rfind('/');
    return Adopt(BytesOf(*asset), slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool TableReader::Open(std::optional<TextReader> reader, std::string_view key) {
    Close();
    sr = reader;
    if (key.empty()) return sr.has_value();
    auto line = NextLine();
    return line && line->find(key) != std::string_view::npos;
}

bool TableReader::Adopt(std::string bytes, std::string_view file) {
    Close();
    ms = std::move(bytes);
    sr.emplace(*ms);
    file_ = file;
    return true;
}

std::optional<std::string_view> TableReader::NextLine() {
    if (!sr) return std::nullopt;
    auto line = sr->ReadLine();
    if (line) ++lineNumber_;
    return line;
}

bool TableReader::ReadLine(std::vector<std::string>& aryText) {
    auto line = NextLine();
    if (!line || line->empty()) {
        aryText.clear();
        return false;
    }
    SplitCells(*line, aryText);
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
    if (!ReadLine(cells_)) return std::nullopt;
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
