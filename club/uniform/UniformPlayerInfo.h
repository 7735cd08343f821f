#pragma once

class PlayerBase;

namespace TeamUniform {

class UniformSetTerms;

// A uniform's terms or a card seen against them: a team group and a position kind
// (1 pitchers, 2 batters, 3 everyone, 0 nobody).
class ITermsInfo {
public:
    virtual ~ITermsInfo() = default;

    virtual int teamGroupTID() const = 0;
    virtual int positionType() const = 0;
};

// A card as the uniform terms see it: its team group, and 1 for a pitcher, else 2. Holds the
// card for one call only.
class PlayerInfo : public ITermsInfo {
public:
    explicit PlayerInfo(const PlayerBase* card);

    int teamGroupTID() const override { return teamGroupTID_; }
    int positionType() const override { return positionType_; }

    const PlayerBase* player = nullptr;

private:
    int teamGroupTID_ = 0;
    int positionType_ = 2;
};

// Whether the card meets the uniform's terms: the team group when the terms name one (above
// 0), then the position.
bool IsSatisfy(const UniformSetTerms& terms, const ITermsInfo& info);
// Position 0 matches nobody, 3 everyone, any other value only its own kind.
bool IsPosition(const UniformSetTerms& terms, const ITermsInfo& info);

}  // namespace TeamUniform
