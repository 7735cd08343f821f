/*
 * Reaches the bloom settings through the volume on the setter's own object and hands them to the
 * table and to BloomData. Only the volume is kept; bloom() follows it to the profile and the
 * settings on each use.
 */
#include "match/presentation/stadium/Graphics_BloomSetter.h"

#include "engine/object/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"

namespace G = Vesk::Models::Graphics;

Engine::Bloom* Graphics_BloomSetter::bloom() const {
    Engine::PostProcessProfile* profile = volume_ ? volume_->GetProfile() : nullptr;
    return profile ? profile->GetBloom() : nullptr;
}

void Graphics_BloomSetter::SetBloom(bool force) {
    // Without force, a search runs only while no bloom can be reached, and each failed one logs an
    // error.
    if (bloom() && !force) return;
    Engine::Bloom* found = nullptr;
    if (G::BloomData::GetBloom(gameObject(), found)) {
        volume_ = gameObject()->GetComponent<Engine::PostProcessVolume>();
    } else {
        volume_ = nullptr;
        Vesk::Log::Error(G::tag, "BloomSetter : The bloom of the post-processing volume was not found! : {0}", name());
    }
}

bool Graphics_BloomSetter::Ready() {
    SetBloom(false);
    const Engine::Bloom* settings = bloom();
    // Missing settings and settings switched off both answer false.
    return settings && settings->active;
}

bool Graphics_BloomSetter::ApplyRow(int key) { return table.Apply(bloom(), key); }

bool Graphics_BloomSetter::GetTarget(G::BloomData& record) { return G::BloomData::Get(bloom(), record); }

bool Graphics_BloomSetter::SetTarget(const G::BloomData& record) { return G::BloomData::Set(bloom(), record); }

VESK_COMPONENT(Graphics_BloomSetter, "Graphics_BloomSetter", G::EnvSetter) {
    f.Field("changeImmediately", &Graphics_BloomSetter::changeImmediately);
    f.Field("table", &Graphics_BloomSetter::table);
}
