#pragma once

#include "boot/service/AccountFile.h"
#include "boot/service/Services.h"

namespace service {

// The account identifier and the platform ids, read afresh at every call.
class AuthKit : public IAuth {
public:
    static constexpr std::string_view AuthorizedKey = "isAuthorized";
    static constexpr std::string_view DIDKey = "DID";
    static constexpr std::string_view UIDKey = "UID";

    // The account identifier. Its own file (AccountFile) is read first; the preference store
    // keeps a copy under the three keys. An installation from before that file has it only in
    // the store and gets the file at its first call. With neither, an identifier still whole in
    // a preference file set aside as damaged is taken back; only when none is left is a new one
    // made, and that first call wipes the whole store, then writes the three keys. Empty when
    // the store has the mark but no "UID". The identifier is the account's credential and is
    // never logged.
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

private:
    // The store's copy made to match the file's, so a store that lost it holds it again.
    static void KeepInStore(const AccountFile::Account& account);
    static std::string Recovered(const std::string& uid);
    static std::string NewAccount();
    static void KeepInFile(const AccountFile::Account& account);
    static void Store(const AccountFile::Account& account);
};

}  // namespace service
