/*
 * Gives a result its readable forms; the packet number is named through the enum of the server it
 * came from, since each server has its own numbering, and other servers give "-".
 */
#include "net/Result.h"

#include "base/Format.h"
#include "core/Utility.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PROTOCOL_TYPE_AX.h"

namespace Net {

std::string Result::packetName() const {
    switch (serverType) {
        case SERVER_TYPE::GSERVER:
            return Text::Format("PROTOCOL_TYPE.{0}", static_cast<PROTOCOL_TYPE>(packetNo));
        case SERVER_TYPE::ASERVER:
            return Text::Format("PROTOCOL_TYPE_AX.{0}", static_cast<PROTOCOL_TYPE_AX>(packetNo));
        default:
            return "-";
    }
}

std::string Result::ToString() const { return Manage::Utility::GetString(*this); }

}  // namespace Net
