/*
 * Keeps typed preferences in one in-memory map, filled from a JSON file on first access and
 * written back on a save or a change of folder. Getters and setters lock the shared state, run
 * EnsureLoaded and then work on the map; changes mark it dirty, which lets SaveLocked skip
 * needless writes. An unusable file is renamed out of the way before the store starts empty, and
 * if the rename fails, saving is blocked. SalvageStrings works apart from the live map, on the
 * renamed files.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/log/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/serialize/HexDigit.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

namespace Engine {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

constexpr const char* FileName = "prefs.json";

struct PrefsState {
    std::recursive_mutex mutex;  // a log listener may read a preference while we log
    fs::path folder;
    bool loaded = false;
    bool dirty = false;
    // Set when a bad file could not be moved aside: saving would overwrite the only copy.
    bool blocked = false;
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> values;
};

PrefsState& Prefs() {
    static PrefsState state;
    return state;
}

fs::path PathOf(const PrefsState& s) {
    return (s.folder.empty() ? fs::path(Paths::persistentDataPath()) : s.folder) / FileName;
}

// The lead byte gives the sequence length, and each byte after it must have the form 10xxxxxx. For
// example 0xE2 >> 4 is 0xE, so two more bytes must follow; a lone 0x80 matches no pattern, gets
// length 0 and fails. The length is checked against the end of the text before reading ahead.
// Empty text passes.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    return true;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (char b : bytes) {
        // The cast matters where char is signed: 0xC3 would otherwise be negative and give a bad
        // index. With it the byte becomes "c3".
        hex += Digits[static_cast<unsigned char>(b) >> 4];
        hex += Digits[static_cast<unsigned char>(b) & 0xF];
    }
    return hex;
}

// Undoes ToHex: "c3" gives 12 * 16 + 3 = 195, the byte 0xC3. An odd length or a non-hex character
// fails the whole string rather than returning part of it.
std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigitValue(hex[i]);
        const int lo = HexDigitValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return bytes;
}

// JSON has no NaN or infinities; they are kept as text.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Widening to double is exact, so FloatFromJson narrows it back to the same float.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& j) {
    if (j.is_number()) return static_cast<float>(j.get<double>());
    if (!j.is_string()) return std::nullopt;
    const auto& text = j.get_ref<const std::string&>();
    if (text == "NaN") return NAN;
    if (text == "Infinity") return INFINITY;
    if (text == "-Infinity") return -INFINITY;
    return std::nullopt;
}

// Non-UTF-8 bytes cannot go into JSON text, so such strings are kept as hex.
Json ToJson(const Value& value) {
    // The single member's name records the kind, so the int 5 becomes {"int": 5} and stays
    // distinct from the float 5.
    if (const int* i = std::get_if<int>(&value)) return Json{{"int", *i}};
    if (const float* f = std::get_if<float>(&value)) return Json{{"float", FloatToJson(*f)}};
    const auto& s = std::get<std::string>(value);
    return IsValidUtf8(s) ? Json{{"string", s}} : Json{{"hex", ToHex(s)}};
}

std::optional<Value> FromJson(const Json& j) {
    if (!j.is_object() || j.size() != 1) return std::nullopt;
    const auto entry = j.begin();
    const std::string& kind = entry.key();
    const Json& v = entry.value();
    if (kind == "int" && v.is_number_integer()) {
        // Unsigned values are checked before the signed read below, where a number above the int64
        // range would wrap: 18446744073709551615 would turn into -1 and pass the range test.
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
        const auto n = v.get<std::int64_t>();
        if (n < INT_MIN || n > INT_MAX) return std::nullopt;
        return Value(static_cast<int>(n));
    }
    if (kind == "float") {
        if (auto f = FloatFromJson(v)) return Value(*f);
        return std::nullopt;
    }
    if (kind == "string" && v.is_string()) return Value(v.get<std::string>());
    if (kind == "hex" && v.is_string()) {
        if (auto bytes = FromHex(v.get_ref<const std::string&>())) return Value(std::move(*bytes));
    }
    return std::nullopt;
}

// An empty optional with the reason when the text is not a store we wrote.
std::optional<std::map<std::string, Value, std::less<>>> ParseStore(const std::string& text, std::string& why) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        why = "not valid JSON (torn or edited file)";
        return std::nullopt;
    }
    if (!root.is_object()) {
        why = "the top level is not an object";
        return std::nullopt;
    }
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [key, entry] : root.items()) {
        auto value = FromJson(entry);
        if (!value) {
            // One bad entry fails the whole store, so the file is set aside complete. Skipping the
            // entry would let the next save drop it for good.
            why = "the value of key \"" + key + "\" is not an int, float or string entry";
            return std::nullopt;
        }
        values.emplace(key, std::move(*value));
    }
    return values;
}

// The entries of a store's text that read whole, up to where the text stops being JSON.
std::map<std::string, Value, std::less<>> SalvageEntries(const std::string& text) {
    std::map<std::string, Value, std::less<>> values;
    bool topIsObject = false;
    std::optional<std::string> key;
    // Depth 0 is the top-level object, and depth 1 covers its keys and the values directly under
    // them. A key is remembered until its value closes: an object goes through FromJson, while a
    // plain value or array cannot be an entry and just clears the key. In {"a":{"int":1},"b":{"str
    // the object for a has closed and is kept; b never reaches object_end and is lost. A repeated
    // key keeps its last readable entry.
    const Json::parser_callback_t collect = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth == 0 && event == Json::parse_event_t::object_start) topIsObject = true;
        if (depth != 1 || !topIsObject) return true;
        if (event == Json::parse_event_t::key) {
            key = parsed.get<std::string>();
        } else if (event == Json::parse_event_t::object_end && key) {
            if (auto value = FromJson(parsed)) values.insert_or_assign(*key, std::move(*value));
            key.reset();
        } else if (event == Json::parse_event_t::value || event == Json::parse_event_t::array_end) {
            key.reset();
        }
        // Returning true keeps the parsed element; discarding inner values would leave FromJson an
        // empty object at object_end.
        return true;
    };
    // The parse stops at the damage; what it called back with before that is what is whole.
    const Json ignored = Json::parse(text, collect, false);
    return values;
}

// Moves the unusable file out of the way so that a later save can write a new one at its path. If
// the rename fails the file stays put, and blocked makes SaveLocked refuse until the next load
// clears it.
void SetAside(PrefsState& s, const fs::path& file, const std::string& why) {
    const fs::path bad = AtomicFile::SetAsidePath(file);
    std::error_code ec;
    fs::rename(file, bad, ec);
    if (ec) {
        s.blocked = true;
        Debug::LogError("[PlayerPrefs] " + file.string() + " is unusable (" + why + ") and could not be moved to " +
                        bad.string() + " (" + ec.message() + "); preferences will not be saved over it");
        return;
    }
    Debug::LogError("[PlayerPrefs] " + file.string() + " is unusable (" + why + "); kept as " + bad.string() +
                    ", starting with empty preferences");
}

void EnsureLoaded(PrefsState& s) {
    if (s.loaded) return;
    // Set before the file is read because SetAside logs: a log listener that reads a preference
    // re-enters here on the same thread and must find an empty, loaded store instead of starting a
    // second load.
    s.loaded = true;
    s.dirty = false;
    s.blocked = false;
    s.values.clear();
    const fs::path file = PathOf(s);
    AtomicFile::ReadResult read = AtomicFile::Read(file);
    if (read.status == AtomicFile::ReadStatus::Missing) return;
    std::string why = read.error;
    if (read.status == AtomicFile::ReadStatus::Ok) {
        if (auto values = ParseStore(read.bytes, why)) {
            s.values = std::move(*values);
            return;
        }
    }
    SetAside(s, file, why);
}

// A new value replaces the old one whatever its kind, so SetFloat on an int key makes GetInt
// return its default from then on. The store is marked dirty even if the value is unchanged.
void Put(std::string_view key, Value value) {
    PrefsState& s = Prefs();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    s.dirty = true;
}

// T must be exactly one of the kinds in Value, since no conversion is made: a float read of a
// stored int 3 gives the default, not 3.0. The result is copied out while the lock is held.
template <typename T>
T Get(std::string_view key, T defaultValue) {
    PrefsState& s = Prefs();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

// The caller must hold the mutex. A store that was not loaded or not changed counts as saved. On
// failure dirty stays set, so the next save tries again.
bool SaveLocked(PrefsState& s) {
    if (!s.loaded || !s.dirty) return true;
    const fs::path file = PathOf(s);
    if (s.blocked) {
        Debug::LogError("[PlayerPrefs] not saving: " + file.string() + " holds values that could not be read");
        return false;
    }
    Json root = Json::object();
    for (const auto& [key, value] : s.values) {
        if (!IsValidUtf8(key)) {
            Debug::LogError("[PlayerPrefs] key " + ToHex(key) + " (hex) is not UTF-8 text; not saved");
            continue;
        }
        root[key] = ToJson(value);
    }
    if (!AtomicFile::EnsureFolder(file.parent_path())) return false;
    if (!AtomicFile::Write(file, root.dump(1, '\t') + "\n", 0600)) return false;
    s.dirty = false;
    return true;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsState& s = Prefs();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& s = Prefs();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    // A missing key changes nothing, so it causes no write at the next save.
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = Prefs();
    std::lock_guard lock(s.mutex);
    // Loading comes first even though the values are about to go: without it SaveLocked would skip
    // the write and the next access would read the old values back. It also gets an unreadable
    // file set aside before it can be overwritten.
    EnsureLoaded(s);
    s.values.clear();
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    PrefsState& s = Prefs();
    std::lock_guard lock(s.mutex);
    return SaveLocked(s);
}

void PlayerPrefs::Reload() {
    PrefsState& s = Prefs();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.dirty = false;
    s.values.clear();
}

void PlayerPrefs::SetFolder(std::filesystem::path folder) {
    PrefsState& s = Prefs();
    std::lock_guard lock(s.mutex);
    // This must run before folder changes, because PathOf takes the save path from it.
    SaveLocked(s);
    s.folder = std::move(folder);
    s.loaded = false;
    s.dirty = false;
    s.values.clear();
}

std::filesystem::path PlayerPrefs::FilePath() {
    PrefsState& s = Prefs();
    std::lock_guard lock(s.mutex);
    return PathOf(s);
}

std::vector<std::string> PlayerPrefs::SalvageStrings(std::string_view key) {
    std::vector<std::string> found;
    // FilePath takes and releases the lock, so the files are read without holding it and the live
    // values are untouched. Unreadable files, and those where the key is absent or of another
    // kind, add nothing, so the result can be shorter than the list of files.
    for (const fs::path& bad : AtomicFile::SetAsideFiles(FilePath())) {
        const AtomicFile::ReadResult read = AtomicFile::Read(bad);
        if (read.status != AtomicFile::ReadStatus::Ok) continue;
        const auto values = SalvageEntries(read.bytes);
        const auto it = values.find(key);
        if (it == values.end()) continue;
        if (const auto* text = std::get_if<std::string>(&it->second)) found.push_back(*text);
    }
    return found;
}

}  // namespace Engine
