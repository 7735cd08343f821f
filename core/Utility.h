#pragma once

#include "core/AppString.h"
#include "core/Format.h"
#include "core/GameSetting.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "tables/StringPlayerTBL.h"

#include <string>
#include <string_view>

namespace Net {
class Result;
}

namespace Manage {

// Every text a user sees, by numeric string id: the downloaded "String" table, then the
// built-in "AppStringTBL", then the id's digits, so a missing text never leaves a blank.
class Utility {
public:
    Utility() = delete;

    static std::string GetString(int id);
    static std::string GetString(int id, GameSetting::LANGUAGE language);

    // The text of the id used as a composite format ({0}, {1,5}, {0:n0}, {{ }}). A text whose
    // placeholders do not fit the arguments is logged and comes back unformatted.
    template <class... Args>
    static std::string GetStringFormat(int id, const Args&... args) {
        const std::string_view text = AppString::GetString(id, GameSetting::Language);
        if (text.empty()) return Text::Format(std::to_string(id), args...);
        return Text::Format(text, args...);
    }

    // Server error texts by message name and error number, then the built-in text of the
    // number, then text 991001 with the name and the number.
    static std::string GetString(std::string_view messageName, int errorNo);
    static std::string GetString(std::string_view messageName, int errorNo, GameSetting::LANGUAGE language);
    static std::string GetString(Net::PROTOCOL_TYPE type, int errorNo);
    static std::string GetString(Net::PROTOCOL_TYPE type, int errorNo, GameSetting::LANGUAGE language);
    static std::string GetString(Net::PROTOCOL_TYPE_AX type, int errorNo);
    static std::string GetString(Net::PROTOCOL_TYPE_AX type, int errorNo, GameSetting::LANGUAGE language);
    // The text of a result's server code under its message's name.
    static std::string GetString(const Net::Result& result);

    // In the name language; an empty slot falls back to the Korean name, then to the digits.
    static std::string GetPlayerString(int id, StringPlayerType type);
    static std::string GetRandomStringTip();
    static std::string GetLanguageName(GameSetting::LANGUAGE language);
};

}  // namespace Manage
