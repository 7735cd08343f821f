#pragma once

#include "boot/service/Services.h"

namespace service {

// The account identifier and the platform ids, read afresh at every call.
class AuthKit : public IAuth {
public:
    static constexpr std::string_view AuthorizedKey = "isAuthorized";
    static constexpr std::string_view DIDKey = "DID";
    static constexpr std::string_view UIDKey = "UID";

    // The account identifier, made on a store without "isAuthorized": that first call wipes the
    // whole store, then writes the three keys. Empty when the store has the mark but no "UID".
    // The identifier is the account's credential and is never logged.
    std::string UID() override;
    std::string DeviceID() override;
    std::string GooglePlayID() override;
    std::string AppleID() override;
    std::string FacebookID() override;

    // 32 upper-case hexadecimal digits of a new random GUID.
    static std::string NewIdentifier();
    // A number in [100000, 999999) from a clock-seeded generator of its own, so the engine's
    // seeded stream, which a watched match replays, is left alone.
    static int NewDeviceNumber();
};

}  // namespace service
