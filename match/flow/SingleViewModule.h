#pragma once

#include "match/flow/SinglePlayModule.h"

namespace Match {

// The single-player module of a watched match: both sides are the computer's.
class SingleViewModule : public SinglePlayModule {
public:
    using SinglePlayModule::SinglePlayModule;

    bool Initialize(GameManager* gm) override;
    void Destroy() override {}
    PlayModuleType GetModuleType() const override { return PlayModuleType::SingleView; }
    float CalcTimeScale(GameStateType state) override;
    void OnEnterReady2Hit() override;
    void OnUpdateReady2Hit() override;
};

}  // namespace Match
