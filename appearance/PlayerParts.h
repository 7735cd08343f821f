#pragma once

#include "base/EnumNames.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "tables/parts/PartsType.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

// A player's tree of part objects: every part of every duty built once under the model root,
// and shown or hidden by the duty the player takes. Owned by the player object of one model;
// the part objects belong to the model root.
class PlayerParts {
public:
    // A bit number in a 32-bit role set; none is never set.
    VESK_ENUM_NESTED(PartsRole, int, (none, -1), (common, 0), (offense, 1), (batter, 2), (runner, 3), (defense, 4),
                     (pitcher, 5), (infielder, 6), (infielder_1B, 7), (outfielder, 8), (catcher, 9))

    struct CardInfo;
    struct PartsSource;
    class Analyst;

    struct PartsUnit;
    struct PartsFlag;
    class IParts;
    class PartsList;
    class PartsBase;
    class OverrapParts;
    class HelmetParts;
    class PantsParts;
    class Utility;
    class Builder;

    PlayerParts();
    ~PlayerParts();
    PlayerParts(const PlayerParts&) = delete;
    PlayerParts& operator=(const PlayerParts&) = delete;

    // Builds the tree on the first successful call; every call then equips it for the duty.
    void Initialize(const PartsSource& partsSrc, bool leftHand, Vesk::Mechanism::E_PLAYER_POSITION playerRole,
                    Engine::GameObject* playerObject);
    void Initialize(int playerTID, int cardTID, int teamPartsTID, bool leftHand,
                    Vesk::Mechanism::E_PLAYER_POSITION playerRole, Engine::GameObject* playerObject);
    void Clear();

    void SwitchPartsRole(Vesk::Mechanism::E_PLAYER_POSITION role, bool isLeftHand);
    void SwitchBatter2Runner();
    void ActiveParts(partsType type, bool active);
    void ExceptActiveParts_Camera(Vesk::Mechanism::E_PLAYER_POSITION role, bool isLeftHand, bool active);
    void BothHandEquip(bool isBatter);
    void BatActive(bool isLeftHand);
    Engine::GameObject* BatObject(bool isLeftHand) const;
    // Empties the list (reserving room for a full tree once) and adds every unit with an object.
    void GatherParts(std::vector<PartsUnit>& parts) const;
    bool IsEquip(int TID) const;

    bool isBuilt() const { return list != nullptr; }

    std::unique_ptr<IParts> list;

private:
    void InitializeWith(const PartsSource& partsSrc, int failTID, bool leftHand,
                        Vesk::Mechanism::E_PLAYER_POSITION playerRole, Engine::GameObject* playerObject);
};
