// The engine's scene list (scenes.json) read as the client reads it at start-up.
#include "base/settings/SceneList.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto path = Fuzz::Scratch() / "scenes.json";
    Fuzz::WriteFile(path, {data, size});
    SceneList::Read(path);
    return 0;
}
