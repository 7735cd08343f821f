#pragma once

#include "match/flow/SingleViewModule.h"

namespace Match {

// The module of a watched campaign match: the viewed module with the players' skills, which are
// refreshed at every state entry and applied before each pitch.
class CampaignSingleViewModule : public SingleViewModule {
public:
    using SingleViewModule::SingleViewModule;

    PlayModuleType GetModuleType() const override { return PlayModuleType::CampaignSingleView; }
    void OnEnter(GameStateType state) override;
    void OnEnterThrowWait() override;
};

}  // namespace Match
