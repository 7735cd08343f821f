// The engine's scene list (scenes.json) read as the client reads it at start-up.
#include "base/settings/SceneList.h"
#include "fuzz/FuzzSupport.h"

namespace {

int TestOneInput(const uint8_t* data, size_t size) {
    const auto path = Fuzz::Scratch() / "scenes.json";
    Fuzz::WriteFile(path, {data, size});
    SceneList::Read(path);
    return 0;
}

const Fuzz::Registration registration{"scene_list", nullptr, TestOneInput};

}  // namespace
