// Game-server answers of the login, the four bulk loads, the player cards, the rosters and the
// season, the match server's season events and the mechanism records it relays in a versus match, each
// a message number, a body length and the body, read by the client's own readers into the
// club's managers, with the sample design tables loaded as at login.
#include "base/assets/AssetSource.h"
#include "core/app/AppTables.h"
#include "core/assets/AssetLoader.h"
#include "engine/asset/TextAsset.h"
#include "engine/loop/Application.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/harness/AnswerFuzz.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

void Initialize() {
    // The tables read through the asset source, as in the playing client.
    Assets::Bind(&AssetLoader::Source());
    Engine::Application::Reset();
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VESK_SOURCE_DIR) + "/data/bundles/tbl")) {
        if (entry.path().extension() != ".csv") continue;
        const std::string name = entry.path().stem().string();
        AssetLoader::resc().AddResc("TBL/" + name,
                                    std::make_shared<Engine::TextAsset>(name, Fuzz::Text(Fuzz::SampleBytes("bundles/tbl/" + name + ".csv"))));
    }
    AppTables::Initialize();
}

int TestOneInput(const uint8_t* data, size_t size) {
    Net::FuzzAnswerBytes({data, size});
    return 0;
}

const Fuzz::Registration registration{"answer", Initialize, TestOneInput};

}  // namespace
