/*
 * Declares a page with two sets of widgets, one for pitchers and one for batters, of which Apply
 * fills and shows the one that fits the card. The private steps take their positions and pitches
 * from detailInfo, so they are of use only once Apply has stored it.
 */
#pragma once

#include "club/roster/PlayerDetailInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/player/PlayerDetailPage.h"

#include <vector>

class PlayerDetailBallItemUI;
class PlayerDetailBatterItemUI;
class PlayerDetailPosItemUI;
class PlayerDetailRecordGroupUI;
class PlayerDetailStatItemUI;

class PlayerBase;

namespace Engine {
class ScrollRect;
}
namespace Unit {
class UnitPlayerUI;
}

// The info page of the player detail box: the card's summary, the pitcher's or the batter's
// group and the card's record panel, made from its template under the group's root.
class PlayerDetailInfoGroupUI : public PlayerDetailPage {
public:
    // Order counts here: posItemUIs fill from the front, and ballItemUIs match the pitch slots by
    // index.
    struct PitcherGroupUI {
        std::vector<Engine::Ref<PlayerDetailStatItemUI>> statItemUIs;
        std::vector<Engine::Ref<PlayerDetailPosItemUI>> posItemUIs;
        std::vector<Engine::Ref<PlayerDetailBallItemUI>> ballItemUIs;
    };
    // Order is free here, since each stat item holds its statistic and each batter item its
    // position.
    struct BatterGroupUI {
        std::vector<Engine::Ref<PlayerDetailStatItemUI>> statItemUIs;
        std::vector<Engine::Ref<PlayerDetailBatterItemUI>> batterItemUIs;
    };

    void Refresh(const PlayerDetail::PlayerInfo& info) override;
    void Apply(const PlayerDetail::DetailInfo& info);

    Engine::Ref<Unit::UnitPlayerUI> playerBaseUI;
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::GameObject> goPitcherGroup;
    Engine::Ref<Engine::GameObject> goBatterGroup;
    Engine::Ref<Engine::GameObject> recordPrefab;
    Engine::Ref<Engine::GameObject> rootPitcher;
    Engine::Ref<Engine::GameObject> rootBatter;
    PitcherGroupUI pitcherGroupUI;
    BatterGroupUI batterGroupUI;
    // Null until an Apply finds both the record prefab and the root for the card's kind.
    Engine::Ref<PlayerDetailRecordGroupUI> recordUI;
    PlayerDetail::DetailInfo detailInfo;

private:
    // Static, as the items and the card both come in as arguments; pitchers and batters share it.
    static void ApplyStats(const std::vector<Engine::Ref<PlayerDetailStatItemUI>>& items, const PlayerBase& card);
    void ApplyPitcherPositions();
    void ApplyPitches();
    void ApplyBatterPositions();
};
