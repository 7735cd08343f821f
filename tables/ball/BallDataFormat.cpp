/*
 * Converts pitch records between memory and a text of one value per line. Reading goes through a
 * LineCursor that counts lines, so a failure can name the line it stopped at. The layout has no
 * separators: each record's point count alone decides how many lines belong to it, so reader and
 * writer must agree on order and count exactly. A broken layout therefore ends the read, while a
 * record that merely has bad values can be skipped.
 */
#include "tables/ball/BallDataFormat.h"

#include "base/Format.h"
#include "base/TableReader.h"
#include "base/text/NumberParse.h"
#include "engine/log/Debug.h"

#include <charconv>
#include <optional>

using Engine::Vector3;

namespace {

// Hands out the lines of the text with their numbers, for the error lines.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : reader_(text) {}

    std::optional<std::string_view> Next() {
        auto line = reader_.ReadLine();
        // Counts only lines really handed out, so at the end of the text line() stays at the last
        // one read.
        if (line) ++line_;
        return line;
    }
    std::optional<int> Int() {
        auto line = Next();
        // A missing line and one that is no integer both come back as nullopt, so callers need a
        // single test.
        return line ? Text::ParseInt(*line) : std::nullopt;
    }
    std::optional<float> Float() {
        auto line = Next();
        return line ? Text::ParseFloat(*line) : std::nullopt;
    }
    int line() const { return line_; }

private:
    TextReader reader_;
    int line_ = 0;
};

bool ReadPoints(LineCursor& in, int count, std::vector<Vector3>& points) {
    points.clear();
    for (int i = 0; i < count; ++i) {
        const auto x = in.Float();
        // Each coordinate is read only if the one before it was, which leaves the line count at
        // the line that failed. A z therefore implies x and y.
        const auto y = x ? in.Float() : std::nullopt;
        const auto z = y ? in.Float() : std::nullopt;
        if (!z) return false;
        points.push_back({*x, *y, *z});
    }
    return true;
}

// Fills `record`; false at the first line that does not fit the layout.
bool ReadRecord(LineCursor& in, BallData& record) {
    const auto tid = in.Int();
    if (!tid) return false;
    record.TID = *tid;
    const auto name = in.Next();
    if (!name) return false;
    record.dataName = std::string(*name);
    const auto count = in.Int();
    // A count of 0 to 2 still fits the layout and passes here; Invalid refuses it later, if
    // validation is on.
    if (!count || *count < 0) return false;
    record.count = *count;
    if (!ReadPoints(in, *count, *record.SPMax) || !ReadPoints(in, *count, *record.SPMin)) return false;
    float* values[] = {&record.inTime, &record.outTime, &record.minSpeed, &record.maxSpeed, &record.throwSpeedRatio};
    for (float* value : values) {
        const auto v = in.Float();
        if (!v) return false;
        *value = *v;
    }
    return true;
}

std::string Number(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    return std::string(buffer, result.ptr);
}

void AppendPoints(std::string& out, const std::vector<Vector3>& points, int count) {
    for (int i = 0; i < count; ++i) {
        // Missing points are written as zeros and surplus ones dropped, because the reader expects
        // exactly count points: a count of 4 with 3 points stored adds a fourth of 0, 0, 0.
        const Vector3 p = i < static_cast<int>(points.size()) ? points[static_cast<size_t>(i)] : Vector3::zero;
        out += Number(p.x) + "\n" + Number(p.y) + "\n" + Number(p.z) + "\n";
    }
}

}  // namespace

std::string BallDataFormat::Invalid(const BallData& record) {
    if (record.count < 3) return Text::Format("{0} points", record.count);
    // Written as "not above" so that NaN is refused too; pitching divides by these.
    if (!(record.minSpeed > 0.0f) || !(record.maxSpeed > 0.0f)) {
        return Text::Format("speed {0}..{1}", record.minSpeed, record.maxSpeed);
    }
    if (!(record.throwSpeedRatio > 0.0f)) return Text::Format("speed ratio {0}", record.throwSpeedRatio);
    return {};
}

bool BallDataFormat::Read(std::string_view text, std::string_view source, std::vector<BallData>& out, bool validate) {
    LineCursor in(text);
    const auto version = in.Int();
    const auto total = version ? in.Int() : std::nullopt;
    if (!total || *total < 0) {
        Engine::Debug::LogError(Text::Format("[TBL] {0} : header unreadable at line {1}", source, in.line()));
        return false;
    }
    bool clean = true;
    for (int n = 0; n < *total; ++n) {
        // Must be a new object on each pass: it brings its own point arrays, and the move below
        // hands those over to the list.
        BallData record;
        if (!ReadRecord(in, record)) {
            Engine::Debug::LogError(
                Text::Format("[TBL] {0} : record {1} unreadable at line {2}", source, n, in.line()));
            return false;
        }
        if (const std::string why = validate ? Invalid(record) : std::string(); !why.empty()) {
            Engine::Debug::LogError(Text::Format("[TBL] {0} : BallData({1}) rejected, {2}", source, record.TID, why));
            clean = false;
            // The record's lines are already consumed, so the cursor stands at the next record's
            // id and reading can go on.
            continue;
        }
        out.push_back(std::move(record));
    }
    return clean;
}

std::string BallDataFormat::Write(const std::vector<BallData>& records) {
    std::string out = "1\n" + std::to_string(records.size()) + "\n";
    for (const BallData& r : records) {
        std::string name = r.dataName;
        for (char& c : name) {
            // A line break inside the name would push every later value down one line.
            if (c == '\n' || c == '\r') c = ' ';
        }
        out += std::to_string(r.TID) + "\n" + name + "\n" + std::to_string(r.count) + "\n";
        AppendPoints(out, *r.SPMax, r.count);
        AppendPoints(out, *r.SPMin, r.count);
        for (float v : {r.inTime, r.outTime, r.minSpeed, r.maxSpeed, r.throwSpeedRatio}) out += Number(v) + "\n";
    }
    return out;
}
