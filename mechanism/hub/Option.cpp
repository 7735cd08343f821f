/*
 * Loads behaviour switches from a text resource with one flag name per line and answers whether a
 * given switch is on. Initialize empties the map and fills it through FindFolder, OpenFile,
 * ReadLine and CloseFile, so flags set by hand before it are lost.
 */
#include "mechanism/hub/Option.h"

#include "base/Format.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/platform/Paths.h"

#include <filesystem>
#include <system_error>

namespace Vesk::Mechanism {

void Option::Initialize() {
    dic_CatchFlag.clear();
    LoadData();
    ReadEveryFlag();
}

// A flag that was never added counts as off, and the lookup does not insert it.
bool Option::GetFlag(Flag flag) const {
    const auto it = dic_CatchFlag.find(flag);
    return it != dic_CatchFlag.end() && it->second;
}

void Option::Additional_Set_Flag() const { ReadEveryFlag(); }

void Option::ReadEveryFlag() const {
    for (int i = 0; i < static_cast<int>(Flag::Max); ++i) static_cast<void>(GetFlag(static_cast<Flag>(i)));
}

void Option::LoadData() {
    if (!FindFolder()) return;
    if (!OpenFile("Mechanism_Option_Flag/Option_Flag")) return;
    std::string line;
    while (ReadLine(line)) {
        // A line that names no Flag is skipped.
        if (const auto flag = EnumParse<Flag>(line)) AddFlag(*flag, true);
    }
    CloseFile();
}

bool Option::FindFolder() {
    const std::string folder = Text::Format("{0}/{1}/{2}/{3}", Engine::Paths::dataPath(), "Resource_InBuild",
                                            "Resources", "Mechanism_Option_Flag");
    // With the error code, a missing folder yields false instead of an exception.
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

bool Option::OpenFile(const std::string& path) {
    const auto asset = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!asset) return false;
    ms = asset->text();
    sr.emplace(ms);
    return true;
}

bool Option::ReadLine(std::string& outText) {
    if (!sr) return false;
    const auto line = sr->ReadLine();
    // A blank line ends the reading just as the end of the text does, so names below it are not
    // loaded.
    if (!line || line->empty()) return false;
    outText.assign(*line);
    return true;
}

bool Option::CloseFile() {
    sr.reset();
    ms.clear();
    return true;
}

}  // namespace Vesk::Mechanism
