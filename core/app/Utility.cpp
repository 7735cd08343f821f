// Manage::Utility: server error texts, by message and by reply.
#include "core/app/Utility.h"

#include "net/Result.h"
#include "tables/server/PacketErrorStringTBL.h"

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
    if (text.empty()) text = AppString::lstString().GetString(errorNo, language);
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
    return GetString(EnumName(type), errorNo, language);
}

std::string Utility::GetString(const Net::Result& result) {
    const int code = result.server();
    switch (result.serverType) {
        case Net::SERVER_TYPE::GSERVER:
            return GetString(static_cast<Net::PROTOCOL_TYPE>(result.packetNo), code);
        case Net::SERVER_TYPE::ASERVER:
            return GetString(static_cast<Net::PROTOCOL_TYPE_AX>(result.packetNo), code);
        default:
            return GetStringFormat(UnknownErrorText, "-", code);
    }
}

std::string Utility::GetPitchReleaseResultString(Match::PitchRelease release) {
    const int value = static_cast<int>(release);
    return value >= 0 && value <= 3 ? GetString(910256 - value) : GetString(0);
}

}  // namespace Manage
