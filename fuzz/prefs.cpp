// The preference file read as the store reads it on first use after a start.
#include "engine/platform/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"

#include <filesystem>

namespace {

void Initialize() {
    std::filesystem::create_directories(Fuzz::Scratch() / "prefs");
    Engine::PlayerPrefs::SetFolder(Fuzz::Scratch() / "prefs");
}

int TestOneInput(const uint8_t* data, size_t size) {
    const auto file = Engine::PlayerPrefs::FilePath();
    std::filesystem::remove(file.string() + ".bad");
    Fuzz::WriteFile(file, {data, size});
    Engine::PlayerPrefs::Reload();
    Engine::PlayerPrefs::HasKey("Language");
    Engine::PlayerPrefs::GetInt("Language");
    Engine::PlayerPrefs::GetFloat("Volume");
    Engine::PlayerPrefs::GetString("Account");
    return 0;
}

const Fuzz::Registration registration{"prefs", Initialize, TestOneInput};

}  // namespace
