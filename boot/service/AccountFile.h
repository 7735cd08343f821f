#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace service {

// The account identifier's own small file, "account.json" beside the preference file: the
// identifier and the device number, written atomically and owner-only. The preference file
// holds every setting of the app and is rewritten often; a damage or reset of it must not take
// the account, and with it the club on the server, along.
class AccountFile {
public:
    static constexpr std::string_view FileName = "account.json";

    struct Account {
        std::string uid;
        int did = 0;
    };
    enum class Status { Ok, Missing, Damaged };
    struct ReadResult {
        Status status = Status::Missing;
        Account account;
        std::string why;  // what is wrong with a damaged file
    };

    static std::filesystem::path Path();
    // A sound file that others can read is made owner-only on the way.
    static ReadResult Read();
    // False, with the error logged, when the file could not be written.
    static bool Write(const Account& account);
    // Moves a damaged file aside ("account.json.bad", or the first free "account.json.bad.N")
    // with an error line saying why; the bytes stay for whoever can still read them.
    static void SetAside(const std::string& why);

    // One to 64 ASCII letters and digits: an identifier made here (32 upper-case hexadecimal
    // digits) or one an older installation kept. Text damaged into anything else is none.
    static bool IsIdentifier(std::string_view text);

private:
    // The identifier is the account's credential: a file others can read is closed to them.
    static void KeepOwnerOnly();
};

}  // namespace service
