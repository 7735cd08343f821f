#pragma once

#include "base/play/E_PLAYER_POSITION.h"
#include "match/hub/MatchParts.h"
#include "tables/presentation/IngameDirectionConditionTBL.h"
#include "tables/presentation/IngameDirectionType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Match {

class IDirectionStage;
class IPresentationWatcher;
class Player;

// Plays the in-game cut-scenes of one match: picks a group of the type's rows whose conditions
// hold, drawn by weight, and plays it row by row on the stage. One per match, owned by the
// match manager; the stage belongs to the match flow and outlives the direction.
class GameDirection : public IGameDirection {
public:
    using Row = IngameDirectionConditionData;
    // An integer in [min, max); the engine's seeded random when not given.
    using RandomRange = std::function<int(int, int)>;

    // The watcher, when given, hears each direction before it plays.
    explicit GameDirection(IDirectionStage* stage, RandomRange random = {}, IPresentationWatcher* watcher = nullptr);

    void Initialize() override { Clear(); }
    void Clear() override;
    // Every frame: the queued direction starts once the one playing has run its time.
    void Update() override;

    // Seconds the direction lasts; 0 when nothing plays. Mirror has no effect. A request made in
    // the frame another direction started would hide that one before it is seen: it waits in the
    // queue instead (0 now) and plays when the other has run its time.
    float PlayDirection(IngameDirectionType type, bool mirror, Vesk::Mechanism::E_PLAYER_POSITION position,
                        bool Link) override;
    float PlayDirection(const std::vector<const Row*>& rows, Vesk::Mechanism::E_PLAYER_POSITION position);
    bool isDirectionCondition(int condition, int value) const;
    Player* GetDirectionTargetPlayer(int targetType, Vesk::Mechanism::E_PLAYER_POSITION position, bool& isPitcher);
    void PlayDirectionMotion(int targetType, Vesk::Mechanism::E_PLAYER_POSITION position, const std::string& motion,
                             DirectionSetPositionType setPosType, DirectionPlayerPartsType partsType);

    bool hasNextDirection() const override { return nextDirectionType != IngameDirectionType::None; }
    bool holdsPlay() const override {
        return (hasNextDirection() && nextWaits_) || (playingWaited_ && directionPlayTime <= directionTime);
    }
    void PlayNextDirection(bool mirror, Vesk::Mechanism::E_PLAYER_POSITION pos, bool link) override {
        directionTime = PlayDirection(nextDirectionType, mirror, pos, link);
    }

    float directionPlayTime = 0.0f;
    float directionTime = 0.0f;
    IngameDirectionType nextDirectionType = IngameDirectionType::None;
    int curDirectionMainBattingOrder = -1;
    std::function<void(IngameDirectionType)> Callback_PlayDirection;

private:
    float Play(IngameDirectionType type, Vesk::Mechanism::E_PLAYER_POSITION position, bool link);
    void Queue(IngameDirectionType type, Vesk::Mechanism::E_PLAYER_POSITION position, bool link, bool waits);
    bool RowPasses(const Row& row, int scoreType, int diff) const;
    // The batting order `back` places before the main batter, wrapping round the nine.
    Player* EarlierBatter(int back);

    IDirectionStage* stage_;
    RandomRange random_;
    IPresentationWatcher* watcher_;
    // How the queued direction plays: a row's follower is linked and about nobody; a request
    // that waited keeps its own player and link.
    Vesk::Mechanism::E_PLAYER_POSITION nextPosition_ = Vesk::Mechanism::E_PLAYER_POSITION::TOTAL;
    bool nextLinked_ = true;
    bool nextWaits_ = false;     // the queued one is a request that waited, not a row's follower
    bool playingWaited_ = false;  // the running one is such a request
    int startedFrame_ = -1;
};

}  // namespace Match
