// The JSON files beside the assets that set up other assets (sprite sheets, atlases, fonts,
// sound and video clips, shaders, materials, cube maps, light probes), imported as the built-in
// folder imports them. The first line names the file (e.g. "fuzz.font.json").
#include "fuzz/FuzzSupport.h"

#include <array>
#include <string>
#include <vector>

namespace {

const std::array<std::string, 9> Kinds = {
    "fuzz.sprites.json", "fuzz.atlas.json", "fuzz.font.json",    "fuzz.clip.json",        "fuzz.video.json",
    "fuzz.shader.json",  "fuzz.mat.json",   "fuzz.cubemap.json", "fuzz.lightprobes.json",
};

// A texture for the sheet and the material to point at, and the sample sheet an atlas packs.
const std::vector<Fuzz::File>& Beside() {
    static const std::vector<Fuzz::File> files = {
        {"fuzz.png", Fuzz::SampleBytes("bundles/sample/icons.png")},
        {"icons.png", Fuzz::SampleBytes("bundles/sample/icons.png")},
        {"icons.sprites.json", Fuzz::SampleBytes("bundles/sample/icons.sprites.json")},
    };
    return files;
}

void Initialize() {
    Beside();
}

int TestOneInput(const uint8_t* data, size_t size) {
    const Fuzz::Split split = Fuzz::SplitKind({data, size}, Kinds);
    std::vector<Fuzz::File> files = Beside();
    files.push_back({Kinds[split.kind], Fuzz::Bytes(split.bytes)});
    Fuzz::ImportAll(files);
    return 0;
}

const Fuzz::Registration registration{"settings", Initialize, TestOneInput};

}  // namespace
