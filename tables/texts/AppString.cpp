#include "tables/texts/AppString.h"

#include "base/Format.h"
#include "base/TableLoadError.h"
#include "engine/log/Debug.h"
#include "tables/texts/StringTBL.h"

#include <cstdint>
#include <mutex>
#include <unordered_set>

namespace {

// The texts found missing since the built-in list was last loaded (every login start), by id and
// language. A screen that asks again every frame says it once, and the later lookups of the miss
// cost no line. Lookups may come from any thread.
class Misses {
public:
    static Misses& Inst() {
        static Misses misses;
        return misses;
    }
    bool First(int id, GameSetting::LANGUAGE language) {
        const std::int64_t key = (static_cast<std::int64_t>(id) << 8) | (static_cast<std::int64_t>(language) & 0xFF);
        const std::lock_guard lock(mutex_);
        return seen_.insert(key).second;
    }
    void Forget() {
        const std::lock_guard lock(mutex_);
        seen_.clear();
    }

private:
    std::mutex mutex_;
    std::unordered_set<std::int64_t> seen_;
};

}  // namespace

StringList& AppString::lstString() {
    static StringList list("AppStringTBL", false);
    return list;
}

bool AppString::Initialize() {
    StringList& list = lstString();
    list.Clear();
    Misses::Inst().Forget();
    bool loaded = false;
    try {
        loaded = list.Load("AppStringTBL");
    } catch (const TableLoadError& e) {
        // The built-in texts are read before anything can show an error screen, so a bad row
        // is reported like a missing file; the rows before it stay.
        Engine::Debug::LogError(e.what());
    }
    if (!loaded) {
        Engine::Debug::LogError("[TBL] AppStringTBL load failed!");
        return false;
    }
    Engine::Debug::Log(Text::Format("[TBL] Table load complete! : {0}", list.ToString()));
    return true;
}

void AppString::Destroy() {
    lstString().Clear();
    Misses::Inst().Forget();
}

std::string_view AppString::GetString(int id, GameSetting::LANGUAGE language) {
    std::string_view text = StringTBL::GetString(id, language);
    if (text.empty()) text = lstString().GetString(id, language);
    // Every text by id passes here: a text the content lacks is logged, not only shown as digits.
    if (text.empty() && Misses::Inst().First(id, language)) {
        Engine::Debug::LogWarning(Text::Format("[String] text({0},{1}) is missing", id, static_cast<int>(language)));
    }
    return text;
}

std::string_view AppString::GetPlayerString(int id, StringPlayerType type, GameSetting::LANGUAGE language) {
    return StringPlayerTBL::GetString(id, type, language);
}
