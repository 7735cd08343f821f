#pragma once

#include "club/roster/GameMode.h"

#include <string>
#include <vector>

namespace Match {

// The base of per-mode display values of a match (a mode name and one value per side). Nothing
// in this build derives from it; the base shows the editor mode with empty texts.
class GameModeInfo {
public:
    virtual ~GameModeInfo() = default;

    virtual void Apply(const std::vector<std::string>& /*params*/) {}
    virtual GameMode GetGameMode() const { return GameMode::Editor; }
    virtual std::string GetModeString() const { return {}; }
    virtual std::string GetValueString(bool /*isAway*/) const { return {}; }

    std::string modeString() const { return GetModeString(); }
    std::string awayString() const { return GetValueString(true); }
    std::string homeString() const { return GetValueString(false); }
    int awayValue() const { return awayValue_; }
    int homeValue() const { return homeValue_; }

protected:
    void SetAwayValue(int value) { awayValue_ = value; }
    void SetHomeValue(int value) { homeValue_ = value; }

private:
    int awayValue_ = 0;
    int homeValue_ = 0;
};

}  // namespace Match
