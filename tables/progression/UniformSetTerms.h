#pragma once

namespace TeamUniform {

// Whom a uniform's badge-set bonus reaches: a club's players (any club at 0 or less) of a
// position kind (0 nobody, 1 pitchers, 2 batters, 3 everyone).
class UniformSetTerms {
public:
    void SetTeamGroupTID(int value) { teamGroupTID_ = value; }
    void SetPositionType(int value) { positionType_ = value; }

    int teamGroupTID() const { return teamGroupTID_; }
    int positionType() const { return positionType_; }

private:
    int teamGroupTID_ = 0;
    int positionType_ = 0;
};

}  // namespace TeamUniform
