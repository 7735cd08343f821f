#pragma once

#include "appearance/PlayerParts.h"
#include "base/play/E_PLAYER_POSITION.h"
#include "base/values/Bit32Flag.h"
#include "engine/object/Ref.h"
#include "tables/parts/PartsType.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

// One part: its duty, kind, template id and scene object (which belongs to the model root).
struct PlayerParts::PartsUnit {
    PartsUnit() = default;
    PartsUnit(partsType type, int tID, Engine::GameObject* gObj);

    void DestroyObj();

    PartsRole role = PartsRole::common;
    partsType type = partsType::face;
    int tID = 0;
    Engine::Ref<Engine::GameObject> gObj;
};

// What a duty shows: the role set of a position and the hand.
struct PlayerParts::PartsFlag {
    PartsFlag(Vesk::Mechanism::E_PLAYER_POSITION position, bool isLeftHand);

    bool IsActive(PartsRole role) const { return flag.IsActive(static_cast<int>(role)); }

    Bit32Flag flag;
    Vesk::Mechanism::E_PLAYER_POSITION position = Vesk::Mechanism::E_PLAYER_POSITION::ePP_NONE;
    bool isLeftHand = false;
};

// A node of the parts tree.
class PlayerParts::IParts {
public:
    virtual ~IParts() = default;

    virtual void Inactive() = 0;
    virtual void Active(partsType type, bool value) = 0;
    // Whether something of this node is shown now.
    virtual bool Equip(const PartsFlag& flag) = 0;
    virtual void Gather(std::vector<PartsUnit>& parts) const = 0;
    virtual IParts* Find(int tID) = 0;
    virtual IParts* Find(partsType type) = 0;
    virtual void Destory() = 0;
};

// An ordered list of nodes; null entries stand for parts that were not built and are skipped.
class PlayerParts::PartsList : public IParts {
public:
    explicit PartsList(size_t capacity) { list.reserve(capacity); }

    void Inactive() override;
    void Active(partsType type, bool value) override;
    bool Equip(const PartsFlag& flag) override;
    void Gather(std::vector<PartsUnit>& parts) const override;
    IParts* Find(int tID) override;
    IParts* Find(partsType type) override;
    void Destory() override;

    IParts* Item(int index) const;
    void Add(std::unique_ptr<IParts> parts) { list.push_back(std::move(parts)); }
    void Clear() { list.clear(); }

    std::vector<std::unique_ptr<IParts>> list;
};

// One part object.
class PlayerParts::PartsBase : public IParts {
public:
    PartsBase(partsType type, int tID, Engine::GameObject* gObj) : unit(type, tID, gObj) {}

    PartsRole role() const { return unit.role; }
    partsType type() const { return unit.type; }
    int tID() const { return unit.tID; }
    Engine::GameObject* gObj() const { return unit.gObj.get(); }
    bool isValid() const { return gObj() != nullptr; }
    bool isActive() const;

    void Destory() override;
    void Inactive() override;
    void Active(partsType type, bool value) override;
    bool Equip(const PartsFlag& flag) override;
    void Gather(std::vector<PartsUnit>& parts) const override;
    IParts* Find(int tID) override;
    IParts* Find(partsType type) override;

    void _Active(bool value);
    // Shows the other node's object in place of this node's own.
    void _Switch(IParts* obj);

    PartsUnit unit;
};

// A bare hand with the gloves worn over it: the hand shows only while no glove does.
class PlayerParts::OverrapParts : public PartsBase {
public:
    OverrapParts(partsType type, int itID, Engine::GameObject* gObj, std::vector<std::unique_ptr<PartsBase>> parts);

    void Inactive() override;
    void Active(partsType type, bool value) override;
    bool Equip(const PartsFlag& flag) override;
    void Gather(std::vector<PartsUnit>& parts) const override;
    IParts* Find(int tID) override;
    IParts* Find(partsType type) override;

    PartsList list;
};

// The batting helmet with its two ear-flap variants; the variant follows the batting hand.
class PlayerParts::HelmetParts : public PartsBase {
public:
    HelmetParts(partsType type, int itID, Engine::GameObject* gObj, std::unique_ptr<PartsBase> helmetLeft,
                std::unique_ptr<PartsBase> helmetRight);

    bool Equip(const PartsFlag& flag) override;
    void Gather(std::vector<PartsUnit>& parts) const override;
    IParts* Find(int tID) override;
    IParts* Find(partsType type) override;

    helmetVar var = helmetVar::left;
    PartsList list{2};
};

// The pants with their three cuts and the batter's foot guards; the cut follows the shown guard.
class PlayerParts::PantsParts : public PartsBase {
public:
    PantsParts(partsType type, int itID, Engine::GameObject* gObj, std::unique_ptr<PartsBase> pantsOff,
               std::unique_ptr<PartsBase> pantsLeft, std::unique_ptr<PartsBase> pantsRight,
               std::unique_ptr<PartsBase> guardL, std::unique_ptr<PartsBase> guardR);

    void Inactive() override;
    void Active(partsType type, bool value) override;
    bool Equip(const PartsFlag& flag) override;
    void Gather(std::vector<PartsUnit>& parts) const override;
    IParts* Find(int tID) override;
    IParts* Find(partsType type) override;

    pantsVar var = pantsVar::off;
    PartsList list{3};
    std::unique_ptr<PartsBase> guardL;
    std::unique_ptr<PartsBase> guardR;
};

class PlayerParts::Utility {
public:
    static PartsRole TransPartsRole(partsType type);
    static Bit32Flag MakePartsFlag(Vesk::Mechanism::E_PLAYER_POSITION position);
};
