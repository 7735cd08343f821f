/*
 * Finds the text of a server error number. Every overload with a message enumeration reduces it to
 * its name and ends in the one taking name, number and language, which tries its sources in turn.
 * Without a language argument, the current setting is read at each call.
 */
#include "tables/server/ResultTexts.h"

#include "tables/Utility.h"
#include "tables/server/PacketErrorStringTBL.h"
#include "tables/server/Result.h"
#include "tables/texts/AppString.h"

namespace Manage {

namespace {

constexpr int UnknownErrorText = 991001;

}  // namespace

std::string Utility::GetString(std::string_view messageName, int errorNo) {
    return GetString(messageName, errorNo, GameSetting::Language);
}

std::string Utility::GetString(std::string_view messageName, int errorNo, GameSetting::LANGUAGE language) {
    // The server's text of the message and number, else the built-in text with the number as id.
    std::string_view text = PacketErrorStringTBL::GetString(messageName, errorNo, language);
    // The error number doubles as a string id here, so number 5 without a server text shows
    // built-in text 5 if there is one.
    if (text.empty()) text = AppString::lstString().GetString(errorNo, language);
    // Copied into a string because the table's views end with its next Destroy.
    if (!text.empty()) return std::string(text);
    return GetStringFormat(UnknownErrorText, messageName, errorNo);
}

std::string Utility::GetString(Net::PROTOCOL_TYPE type, int errorNo) {
    return GetString(type, errorNo, GameSetting::Language);
}

std::string Utility::GetString(Net::PROTOCOL_TYPE type, int errorNo, GameSetting::LANGUAGE language) {
    return GetString(EnumName(type), errorNo, language);
}

std::string Utility::GetString(Net::PROTOCOL_TYPE_AX type, int errorNo) {
    return GetString(type, errorNo, GameSetting::Language);
}

std::string Utility::GetString(Net::PROTOCOL_TYPE_AX type, int errorNo, GameSetting::LANGUAGE language) {
    // Both enumerations share one table keyed by bare member name, so a name found in both would
    // get the same texts.
    return GetString(EnumName(type), errorNo, language);
}

// The code is looked up even when it is 0; success is not treated apart, and the client code plays
// no part.
std::string Utility::GetString(const Net::Result& result) {
    const int code = result.server();
    switch (result.serverType) {
        case Net::SERVER_TYPE::GSERVER:
            return GetString(static_cast<Net::PROTOCOL_TYPE>(result.packetNo), code);
        case Net::SERVER_TYPE::ASERVER:
            return GetString(static_cast<Net::PROTOCOL_TYPE_AX>(result.packetNo), code);
        // No enumeration names messages of other servers, so the tables are skipped and "-" stands
        // for the name.
        default:
            return GetStringFormat(UnknownErrorText, "-", code);
    }
}

}  // namespace Manage
