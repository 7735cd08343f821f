/*
 * Keeps one account as a small JSON object on disk and sorts what it finds there into sound,
 * missing or damaged. Read checks both fields before it reports Ok, and then narrows the file's
 * permissions; Write produces the same two keys, so the two must change together. Nothing is
 * cached: each call works out the path and goes to the disk again. SetAside is a separate step
 * that Read never takes itself, so the caller decides what happens to a damaged file.
 */
#include "boot/service/AccountFile.h"

#include "engine/log/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

namespace service {

namespace {

constexpr const char* UidKey = "UID";
constexpr const char* DidKey = "DID";

}  // namespace

std::filesystem::path AccountFile::Path() { return Engine::PlayerPrefs::FilePath().parent_path() / FileName; }

// The ranges are spelled out instead of using isalnum, whose answer depends on the locale. 64
// characters pass and 65 fail; "AB-12" fails on its dash.
bool AccountFile::IsIdentifier(std::string_view text) {
    return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

AccountFile::ReadResult AccountFile::Read() {
    ReadResult result;
    const Engine::AtomicFile::ReadResult read = Engine::AtomicFile::Read(Path());
    if (read.status == Engine::AtomicFile::ReadStatus::Missing) return result;
    // Set ahead of the checks so that each early return below reports Damaged; Ok is given once
    // both fields have passed. A file that exists but cannot be read counts as damaged too.
    result.status = Status::Damaged;
    if (read.status == Engine::AtomicFile::ReadStatus::Failed) {
        result.why = read.error;
        return result;
    }
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // so fails the test below like any other wrong root.
    const nlohmann::json root = nlohmann::json::parse(read.bytes, nullptr, false);
    const auto uid = root.is_object() ? root.find(UidKey) : root.end();
    const auto did = root.is_object() ? root.find(DidKey) : root.end();
    if (!root.is_object() || uid == root.end() || !uid->is_string() || !IsIdentifier(uid->get_ref<const std::string&>())) {
        result.why = "no account identifier in it";
        return result;
    }
    // The range is tested as long long before the cast to int: 2147483648 is refused rather than
    // wrapped to a negative number. A fraction or a quoted number is refused as well.
    if (did == root.end() || !did->is_number_integer() || did->get<long long>() < INT_MIN || did->get<long long>() > INT_MAX) {
        result.why = "no device number in it";
        return result;
    }
    result.status = Status::Ok;
    result.account = {uid->get<std::string>(), static_cast<int>(did->get<long long>())};
    KeepOwnerOnly();
    return result;
}

void AccountFile::KeepOwnerOnly() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::perms now = fs::status(Path(), ec).permissions();
    // The mask picks the group and other bits: 0644 leaves 0044 and goes on to be narrowed to
    // 0600, while 0600 leaves nothing and returns. If the permissions cannot be read, the file
    // stays as it is.
    if (ec || (now & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none) return;
    fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    Engine::Debug::LogWarning("[Auth] " + Path().string() + " was readable by others" +
                              (ec ? "; it could not be made owner-only: " + ec.message() : "; it is owner-only now"));
}

bool AccountFile::Write(const Account& account) {
    // A list of pairs that each start with a string becomes a JSON object, not an array.
    const nlohmann::json root = {{UidKey, account.uid}, {DidKey, account.did}};
    const auto path = Path();
    return Engine::AtomicFile::EnsureFolder(path.parent_path()) && Engine::AtomicFile::Write(path, root.dump() + "\n", 0600);
}

void AccountFile::SetAside(const std::string& why) {
    const auto path = Path();
    const auto bad = Engine::AtomicFile::SetAsidePath(path);
    std::error_code ec;
    std::filesystem::rename(path, bad, ec);
    Engine::Debug::LogError("[Auth] " + path.string() + " is unusable (" + why + ")" +
                            (ec ? "; it could not be moved aside: " + ec.message() : "; kept as " + bad.string()));
}

}  // namespace service
