#pragma once

#include "engine/object/Ref.h"
#include "engine/render/PostProcessVolume.h"
#include "match/presentation/environment/BloomLerp.h"
#include "match/presentation/environment/BloomTable.h"
#include "match/presentation/stadium/FadingSetter.h"

// Fades the bloom of the post-processing volume on its own object. A bloom switched off in its
// profile is left alone.
class Graphics_BloomSetter
    : public Vesk::Models::Graphics::FadingSetter<Vesk::Models::Graphics::BloomData, Vesk::Models::Graphics::BloomTable,
                                                  Vesk::Models::Graphics::BloomLerp> {
public:
    bool drawsOnly() const override { return true; }
    void Start() override { SetBloom(true); }
    void SetBloom(bool force);
    // The bloom settings found, or null. Read through the volume each time: the profile owns
    // the settings and may replace them.
    Engine::Bloom* bloom() const;

protected:
    const char* kind() const override { return "Bloom"; }
    bool Ready() override;
    bool ApplyRow(int key) override;
    bool GetTarget(Vesk::Models::Graphics::BloomData& record) override;
    bool SetTarget(const Vesk::Models::Graphics::BloomData& record) override;
    void FindTarget() override { SetBloom(false); }

private:
    Engine::Ref<Engine::PostProcessVolume> volume_;
};
