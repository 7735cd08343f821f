/*
 * Builds the scene that the environment benchmarks run against: game objects carrying setters with
 * filled tables, and a setting with its list of time steps. The constructor does everything in a
 * fixed order: components and tables first, then one engine frame, then the time steps and the
 * search. The engine's object world is shared by the whole process and the destructor resets it,
 * so keep one stadium alive at a time.
 */
#pragma once

#include "engine/asset/Material.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "match/presentation/environment/EnvKey.h"
#include "match/presentation/environment/EnvSetting.h"
#include "match/presentation/stadium/Graphics_ActionSetter.h"
#include "match/presentation/stadium/Graphics_AmbientSetter.h"
#include "match/presentation/stadium/Graphics_LightMapSetter.h"
#include "match/presentation/stadium/Graphics_LightSetter.h"
#include "match/presentation/stadium/Graphics_ReflectionSetter.h"
#include "match/presentation/stadium/Graphics_RotationSetter.h"

#include <memory>
#include <random>
#include <string>

namespace Bench {

namespace G = Vesk::Models::Graphics;

inline constexpr int Times = 7;
inline constexpr int Periods = 2;

// A stadium of 21 setters of six kinds over two periods of seven time indexes, seeded values.
struct EnvStadium {
    EnvStadium() {
        // The fixed seed repeats the same table values on each run. The cases draw from one
        // generator in turn, so adding or moving a draw changes the values of all later setters.
        std::mt19937 rng(39);
        std::uniform_real_distribution<float> value(0.0f, 2.0f);
        const G::EnvKey setup(0, 0, Periods, Times);
        for (int i = 0; i < 21; ++i) {
            auto* go = Engine::GameObject::Create("Setter" + std::to_string(i));
            // Dealing 21 setters over six kinds gives four each of light, ambient and light map (i
            // = 0, 6, 12, 18 for lights) and three each of the others.
            switch (i % 6) {
                case 0: {
                    // The light has to be on the object before the frame below runs, since that is
                    // when the setter looks for it.
                    go->AddComponent<Engine::Light>();
                    auto* s = go->AddComponent<Graphics_LightSetter>();
                    s->table.Build(setup, nullptr);
                    for (auto& row : s->table.datas) row.intensity = value(rng);
                    break;
                }
                case 1: {
                    auto* s = go->AddComponent<Graphics_AmbientSetter>();
                    s->table.Build(setup, nullptr);
                    for (auto& row : s->table.datas) row.ambientColor = Engine::Color32(40, 60, 90, 255);
                    break;
                }
                case 2: {
                    std::vector<std::shared_ptr<Engine::Material>> mats;
                    for (int m = 0; m < 3; ++m) mats.push_back(std::make_shared<Engine::Material>("M", "Vesk Shader/Stadium"));
                    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(mats);
                    auto* s = go->AddComponent<Graphics_LightMapSetter>();
                    s->table.Build(setup, nullptr);
                    // Halved to bring the drawn 0 to 2 down to a blend of 0 to 1.
                    for (auto& row : s->table.datas) row.blend = value(rng) / 2.0f;
                    break;
                }
                case 3: {
                    go->AddComponent<Engine::ReflectionProbe>();
                    auto* s = go->AddComponent<Graphics_ReflectionSetter>();
                    s->table.Build(setup, nullptr);
                    for (auto& row : s->table.datas) row.intensity = value(rng);
                    break;
                }
                case 4: {
                    auto* s = go->AddComponent<Graphics_RotationSetter>();
                    s->table.Build(setup, nullptr);
                    // The draw of 0 to 2 becomes a turn of 0 to 180 degrees about the vertical
                    // axis.
                    for (auto& row : s->table.datas) row.value = Engine::Quaternion::Euler(0.0f, value(rng) * 90.0f, 0.0f);
                    break;
                }
                default: {
                    auto* s = go->AddComponent<Graphics_ActionSetter>();
                    s->table.Build(setup, nullptr);
                    // The listener keeps a pointer to this stadium, so the object must stay at its
                    // address: a copied or moved stadium would leave the count going to the old
                    // one.
                    for (auto& row : s->table.datas) row.onAction.AddListener([this] { ++fired; });
                    break;
                }
            }
        }
        Engine::Application::RunFrame();  // the setters start and find their targets
        for (int p = 0; p < Periods; ++p) {
            // Each period gets 14 steps at 0, 0.5, 1 and so on up to 6.5, which makes 28 in all,
            // each with 3.0f as its second value.
            for (int t = 0; t < Times * 2; ++t) setting.timeSteps.emplace_back(static_cast<float>(t) * 0.5f, 3.0f, p);
        }
        setting.Search();
    }
    // Runs before the members are destroyed, so the setting and the counter still exist while the
    // engine resets.
    ~EnvStadium() { Engine::Application::Reset(); }

    G::EnvSetting setting;
    long fired = 0;
};

}  // namespace Bench
