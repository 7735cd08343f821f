// The files the account identifier is read from at a start: its own "account.json", the
// preference file "prefs.json", and a preference file an earlier run set aside as damaged
// ("prefs.json.bad"), which the identifier is taken back from when it is whole there. The first
// line names the file; the other two are absent. Whatever is read, the answer is an identifier
// that its own file then holds, or the text of a store that has the mark and no usable one.
#include "boot/service/AccountFile.h"
#include "boot/service/AuthKit.h"
#include "engine/platform/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"

#include <array>
#include <filesystem>
#include <string>

namespace {

const std::array<std::string, 3> Kinds = {"account.json", "prefs.json", "prefs.json.bad"};

void Initialize() {
    Engine::PlayerPrefs::SetFolder(Fuzz::Scratch() / "device");
}

int TestOneInput(const uint8_t* data, size_t size) {
    const Fuzz::Split split = Fuzz::SplitKind({data, size}, Kinds);
    const auto folder = Fuzz::Scratch() / "device";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Fuzz::WriteFile(folder / Kinds[split.kind], split.bytes);
    Engine::PlayerPrefs::Reload();
    const std::string uid = service::AuthKit().UID();
    if (service::AccountFile::IsIdentifier(uid) && service::AccountFile::Read().account.uid != uid) __builtin_trap();
    // A second start answers the same.
    Engine::PlayerPrefs::Reload();
    if (service::AuthKit().UID() != uid) __builtin_trap();
    return 0;
}

const Fuzz::Registration registration{"account_file", Initialize, TestOneInput};

}  // namespace
