/*
 * Finds or makes the account identifier and answers for the platform ids in the SDK's user record.
 * UID tries the sources in a fixed order: the account file, the marked preference store, strings
 * salvaged from damaged stores, and last a new account. Whichever source answers, the other copy
 * is brought into line where it can be, so the next call normally ends at the file. The file is
 * written before the store on the paths that write both.
 */
#include "boot/service/AuthKit.h"

#include "boot/sdk/KsSDK.h"
#include "engine/asset/Guid.h"
#include "engine/log/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>

namespace service {

using Engine::PlayerPrefs;
using Vesk::Platform::KsSDK;

std::string AuthKit::NewIdentifier() {
    std::string text = Engine::Guid::NewGuid().ToString();
    // A GUID's text has 36 characters, four of them dashes, so 32 remain, within the limit of 64
    // that AccountFile::IsIdentifier sets.
    std::erase(text, '-');
    // The parameter is unsigned char because toupper is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

int AuthKit::NewDeviceNumber() {
    std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    // Both bounds are inclusive, so the result always has six digits.
    return std::uniform_int_distribution<int>(100000, 999998)(generator);
}

std::string AuthKit::UID() {
    const AccountFile::ReadResult kept = AccountFile::Read();
    if (kept.status == AccountFile::Status::Ok) {
        KeepInStore(kept.account);
        return kept.account.uid;
    }
    // Moved away before any path below writes a new file, which would otherwise replace the
    // damaged bytes. The search then goes on as if the file were missing.
    if (kept.status == AccountFile::Status::Damaged) AccountFile::SetAside(kept.why);
    if (PlayerPrefs::HasKey(AuthorizedKey)) {
        // Text that fails the check is still returned, but gets no file: Read would report such a
        // file as damaged at the next call.
        std::string uid = PlayerPrefs::GetString(UIDKey);
        // An installation from before the identifier had its own file.
        if (AccountFile::IsIdentifier(uid)) KeepInFile({uid, PlayerPrefs::GetInt(DIDKey)});
        return uid;
    }
    // A store without the mark: a new installation, or a store whose file was set aside as
    // damaged, whose identifier would otherwise be replaced and its club left on the server.
    for (const std::string& uid : PlayerPrefs::SalvageStrings(UIDKey)) {
        if (AccountFile::IsIdentifier(uid)) return Recovered(uid);
    }
    return NewAccount();
}

void AuthKit::KeepInStore(const AccountFile::Account& account) {
    // Mark and identifier are compared, not the device number. The early return spares a save of
    // the store on every UID call.
    if (PlayerPrefs::HasKey(AuthorizedKey) && PlayerPrefs::GetString(UIDKey) == account.uid) return;
    Engine::Debug::LogWarning("[Auth] the preference store did not hold the account identifier of " +
                              AccountFile::Path().string() + "; it does again");
    Store(account);
}

std::string AuthKit::Recovered(const std::string& uid) {
    Engine::Debug::LogWarning("[Auth] the account identifier was taken back from the preference file set aside as damaged");
    // The salvage yields the identifier alone, so the device number is drawn anew.
    const AccountFile::Account account{uid, NewDeviceNumber()};
    KeepInFile(account);
    Store(account);
    return uid;
}

std::string AuthKit::NewAccount() {
    // A new installation: whatever the store holds is dropped.
    PlayerPrefs::DeleteAll();
    // Made after the wipe, and stored after it too: DeleteAll would otherwise take the three keys
    // along.
    const AccountFile::Account account{NewIdentifier(), NewDeviceNumber()};
    KeepInFile(account);
    Store(account);
    return account.uid;
}

// A failed write is logged and not passed on; the caller still stores the identifier in the
// preferences, from where a later UID call tries the file again.
void AuthKit::KeepInFile(const AccountFile::Account& account) {
    if (!AccountFile::Write(account)) Engine::Debug::LogError("[Auth] the account identifier could not be kept in its own file");
}

void AuthKit::Store(const AccountFile::Account& account) {
    PlayerPrefs::SetInt(AuthorizedKey, 1);
    PlayerPrefs::SetInt(DIDKey, account.did);
    PlayerPrefs::SetString(UIDKey, account.uid);
    // Written now: the store is otherwise saved only at a clean quit.
    if (!PlayerPrefs::Save()) Engine::Debug::LogError("[Auth] the account identifier could not be saved in the store");
}

std::string AuthKit::DeviceID() { return Engine::Platform::deviceUniqueIdentifier(); }

// Without a user record the id is empty, which PlatformInfoList::SetStatus takes as not linked.
// The Apple and Facebook ids follow the same rule.
std::string AuthKit::GooglePlayID() {
    const auto user = KsSDK::getUser();
    return user ? user->googlePlayID : std::string();
}

std::string AuthKit::AppleID() {
    const auto user = KsSDK::getUser();
    return user ? user->appleID : std::string();
}

std::string AuthKit::FacebookID() {
    const auto user = KsSDK::getUser();
    return user ? user->facebookID : std::string();
}

}  // namespace service
