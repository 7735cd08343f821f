/*
 * Reads the maintenance notice from JSON and answers two questions about it: the text for a
 * language and the seconds left. Parsing either yields a whole record or none.
 */
#include "ui/message/MaintanceData.h"

#include "engine/log/Debug.h"
#include "engine/platform/DateTime.h"
#include "engine/serialize/JsonInt.h"

#include <nlohmann/json.hpp>

namespace CFG {

std::optional<MaintanceData> MaintanceData::Parse(std::string_view json) {
    try {
        const nlohmann::json doc = nlohmann::json::parse(json);
        // Thrown as the JSON library's own exception type, so that a valid non-object such as [1]
        // ends in the same handler as broken syntax.
        if (!doc.is_object()) throw nlohmann::json::type_error::create(302, "not an object", nullptr);
        MaintanceData data;
        data.utc_time = doc.value("utc_time", std::string());
        // A missing list leaves the record without texts; a list that is not an array makes
        // get_ref throw, which rejects the whole text.
        if (const auto list = doc.find("maintanceList"); list != doc.end()) {
            for (const nlohmann::json& entry : list->get_ref<const nlohmann::json::array_t&>()) {
                data.Add(static_cast<GameSetting::LANGUAGE>(Engine::JsonInt(entry, "language", 0)), entry.value("text", std::string()));
            }
        }
        return data;
    } catch (const nlohmann::json::exception& e) {
        Engine::Debug::LogError(std::string("[CONFIG] maintenance file unreadable: ") + e.what());
        return std::nullopt;
    }
}

std::string MaintanceData::getText(GameSetting::LANGUAGE language) const {
    // Entries keep the file's order, so of two for one language the earlier wins.
    for (const Maintance& entry : maintanceList) {
        if (entry.language == language) return entry.text;
    }
    return {};
}

std::optional<double> MaintanceData::getRemainSecond() const {
    const std::optional<Engine::DateTime> end =
        Engine::DateTime::ParseExact(utc_time, "yyyyMMddHHmmss", Engine::DateTimeKind::Utc);
    if (!end) return std::nullopt;
    // 90 seconds before the end gives 90, ten seconds after it gives -10.
    return (*end - Engine::DateTime::UtcNow()).TotalSeconds();
}

}  // namespace CFG
