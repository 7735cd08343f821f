#pragma once

#include "base/play/MBaseType.h"
#include "mechanism/defense/DefenseSubManagers.h"

namespace Vesk::Mechanism {

class DefenseManager;
class DPlayer;

// Decides when a fielder is charged with an error: a juggle or fumble that cost the best play
// (or a double play) possible before it, and a missed throw with a runner heading for its base.
// One per defence manager; the record lives from RecordBeforeError to the next Reset.
class DErrorJudgeManager : public IDErrorJudgeManager {
public:
    explicit DErrorJudgeManager(DefenseManager& dm) : dManager(&dm) {}

    void Reset() override;
    void RecordBeforeError(DPlayer* target) override;
    void Judge(DPlayer* target) override;
    void ThrowErrorJudge(DPlayer* target, MBaseType Base) override;

    DPlayer* targetPlayer() const { return targetPlayer_; }
    MBaseType targetBase() const { return targetBase_; }
    bool b21DoublePossible() const { return b21DoublePossible_; }
    bool b41DoublePossible() const { return b41DoublePossible_; }

private:
    struct BestPlay {
        MBaseType base = MBaseType::None;
        bool b21Double = false;
        bool b41Double = false;
    };
    BestPlay SelectBest() const;

    DefenseManager* dManager;
    DPlayer* targetPlayer_ = nullptr;
    bool b21DoublePossible_ = false;
    bool b41DoublePossible_ = false;
    MBaseType targetBase_ = MBaseType::None;
};

}  // namespace Vesk::Mechanism
