#pragma once

#include "base/MoneyType.h"
#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/body/Records.h"

#include <cstdint>

// Team buffs and decks, the upgrade tree, badges and uniforms. Several messages share a layout:
// each layout is one template, and each message its own type of it, named as the message.
namespace Net::Body {

// A team buff, a rune or a deck by its table id.
template <PROTOCOL_TYPE N>
struct IdRequest {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = N;

    std::int32_t id = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(id)
    bool operator==(const IdRequest&) const = default;
};

// A purchase by table id, paid in the money kind named (the kind tells a development from a
// purchase at once).
template <PROTOCOL_TYPE N>
struct IdCostRequest {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = N;

    std::int32_t id = 0;
    MoneyType costType = MoneyType::Gold;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(id, costType)
    bool operator==(const IdCostRequest&) const = default;
};

// A running development finished with money (item 0, count 0) or shortened by speed-up items.
template <PROTOCOL_TYPE N>
struct FastProductRequest {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = N;

    std::int32_t id = 0;
    std::int32_t itemTID = 0;
    std::int32_t itemCount = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(id, itemTID, itemCount)
    bool operator==(const FastProductRequest&) const = default;
};

// A deck or badge paid for: its id and the money left of the kind paid.
template <PROTOCOL_TYPE N>
struct IdMoneyAnswer {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = N;
    static constexpr bool ResultByte = true;

    std::int32_t id = 0;
    MoneyTotal money;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(id, money)
    bool operator==(const IdMoneyAnswer&) const = default;
};

// A development started: the money left and the seconds it runs (0 for a purchase at once).
template <PROTOCOL_TYPE N>
struct DevelopmentAnswer {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = N;
    static constexpr bool ResultByte = true;

    std::int32_t id = 0;
    MoneyTotal money;
    std::int32_t seconds = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(id, money, seconds)
    bool operator==(const DevelopmentAnswer&) const = default;
};

// A development sped up: the items used (0 and 0 when finished with money), the money left and
// the seconds still to run.
template <PROTOCOL_TYPE N>
struct FastProductAnswer {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = N;
    static constexpr bool ResultByte = true;

    std::int32_t id = 0;
    ItemEntry item;
    MoneyTotal money;
    std::int32_t seconds = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(id, item, money, seconds)
    bool operator==(const FastProductAnswer&) const = default;
};

// A development taken: its new state (a buff's BuffState; a rune's, which the client does not
// read) and the seconds left.
template <PROTOCOL_TYPE N>
struct StateAnswer {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = N;
    static constexpr bool ResultByte = true;

    std::int32_t id = 0;
    std::uint8_t state = 0;
    std::int32_t seconds = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(id, state, seconds)
    bool operator==(const StateAnswer&) const = default;
};

// A team buff put into one of a roster's four slots; the answer repeats it.
template <PROTOCOL_TYPE N, bool Answer>
struct SlotEquipBody {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = N;
    static constexpr bool ResultByte = Answer;

    std::int32_t buffTID = 0;
    std::uint8_t rosterNo = 0;
    std::uint8_t slotIndex = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(buffTID, rosterNo, slotIndex)
    bool operator==(const SlotEquipBody&) const = default;
};

// A roster's slot emptied; the answer repeats it.
template <PROTOCOL_TYPE N, bool Answer>
struct SlotUnequipBody {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = N;
    static constexpr bool ResultByte = Answer;

    std::uint8_t rosterNo = 0;
    std::uint8_t slotIndex = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(rosterNo, slotIndex)
    bool operator==(const SlotUnequipBody&) const = default;
};

// A roster put into a uniform (0: the club's own); the answer repeats it.
template <PROTOCOL_TYPE N, bool Answer>
struct UniformEquipBody {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = N;
    static constexpr bool ResultByte = Answer;

    std::int32_t uniformTID = 0;
    std::uint8_t rosterNo = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(uniformTID, rosterNo)
    bool operator==(const UniformEquipBody&) const = default;
};

using R_TEAM_DECK_OPEN = IdRequest<PROTOCOL_TYPE::R_TEAM_DECK_OPEN>;
using A_TEAM_DECK_OPEN = IdMoneyAnswer<PROTOCOL_TYPE::A_TEAM_DECK_OPEN>;
using R_TEAM_BUFF_NEW = IdCostRequest<PROTOCOL_TYPE::R_TEAM_BUFF_NEW>;
using A_TEAM_BUFF_NEW = DevelopmentAnswer<PROTOCOL_TYPE::A_TEAM_BUFF_NEW>;
using R_TEAM_UPGRADE_NEW = IdCostRequest<PROTOCOL_TYPE::R_TEAM_UPGRADE_NEW>;
using A_TEAM_UPGRADE_NEW = DevelopmentAnswer<PROTOCOL_TYPE::A_TEAM_UPGRADE_NEW>;
using R_TEAM_BUFF_FAST_PRODUCT = FastProductRequest<PROTOCOL_TYPE::R_TEAM_BUFF_FAST_PRODUCT>;
using A_TEAM_BUFF_FAST_PRODUCT = FastProductAnswer<PROTOCOL_TYPE::A_TEAM_BUFF_FAST_PRODUCT>;
using R_TEAM_UPGRADE_FAST_PRODUCT = FastProductRequest<PROTOCOL_TYPE::R_TEAM_UPGRADE_FAST_PRODUCT>;
using A_TEAM_UPGRADE_FAST_PRODUCT = FastProductAnswer<PROTOCOL_TYPE::A_TEAM_UPGRADE_FAST_PRODUCT>;
using R_TEAM_BUFF_UPDATE = IdRequest<PROTOCOL_TYPE::R_TEAM_BUFF_UPDATE>;
using A_TEAM_BUFF_UPDATE = StateAnswer<PROTOCOL_TYPE::A_TEAM_BUFF_UPDATE>;
using R_TEAM_UPGRADE_UPDATE = IdRequest<PROTOCOL_TYPE::R_TEAM_UPGRADE_UPDATE>;
using A_TEAM_UPGRADE_UPDATE = StateAnswer<PROTOCOL_TYPE::A_TEAM_UPGRADE_UPDATE>;
using R_TEAM_BUFF_SLOT_EQUIP = SlotEquipBody<PROTOCOL_TYPE::R_TEAM_BUFF_SLOT_EQUIP, false>;
using A_TEAM_BUFF_SLOT_EQUIP = SlotEquipBody<PROTOCOL_TYPE::A_TEAM_BUFF_SLOT_EQUIP, true>;
using R_TEAM_BUFF_SLOT_UNEQUIP = SlotUnequipBody<PROTOCOL_TYPE::R_TEAM_BUFF_SLOT_UNEQUIP, false>;
using A_TEAM_BUFF_SLOT_UNEQUIP = SlotUnequipBody<PROTOCOL_TYPE::A_TEAM_BUFF_SLOT_UNEQUIP, true>;
using R_BADGE_EQUIP = IdCostRequest<PROTOCOL_TYPE::R_BADGE_EQUIP>;
using A_BADGE_EQUIP = IdMoneyAnswer<PROTOCOL_TYPE::A_BADGE_EQUIP>;
using R_UNIFORM_EQUIP = UniformEquipBody<PROTOCOL_TYPE::R_UNIFORM_EQUIP, false>;
using A_UNIFORM_EQUIP = UniformEquipBody<PROTOCOL_TYPE::A_UNIFORM_EQUIP, true>;

// A uniform bought with one of its purchase options (its duration value).
struct R_UNIFORM_BUY {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_UNIFORM_BUY;

    std::int32_t uniformTID = 0;
    std::int32_t timeVal = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(uniformTID, timeVal)
    bool operator==(const R_UNIFORM_BUY&) const = default;
};

// The uniform held: ownership 2 without a time limit, the money left and the seconds it is held
// for (negative: for ever).
struct A_UNIFORM_BUY {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_UNIFORM_BUY;
    static constexpr bool ResultByte = true;
    static constexpr std::uint8_t Unlimited = 2;
    static constexpr std::uint8_t Limited = 1;

    std::int32_t uniformTID = 0;
    std::uint8_t ownership = 0;
    MoneyTotal money;
    std::int32_t seconds = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(uniformTID, ownership, money, seconds)
    bool operator==(const A_UNIFORM_BUY&) const = default;
};

using TeamBodies =
    BodyList<R_TEAM_DECK_OPEN, A_TEAM_DECK_OPEN, R_TEAM_BUFF_NEW, A_TEAM_BUFF_NEW, R_TEAM_UPGRADE_NEW, A_TEAM_UPGRADE_NEW,
             R_TEAM_BUFF_FAST_PRODUCT, A_TEAM_BUFF_FAST_PRODUCT, R_TEAM_UPGRADE_FAST_PRODUCT, A_TEAM_UPGRADE_FAST_PRODUCT,
             R_TEAM_BUFF_UPDATE, A_TEAM_BUFF_UPDATE, R_TEAM_UPGRADE_UPDATE, A_TEAM_UPGRADE_UPDATE, R_TEAM_BUFF_SLOT_EQUIP,
             A_TEAM_BUFF_SLOT_EQUIP, R_TEAM_BUFF_SLOT_UNEQUIP, A_TEAM_BUFF_SLOT_UNEQUIP, R_BADGE_EQUIP, A_BADGE_EQUIP,
             R_UNIFORM_BUY, A_UNIFORM_BUY, R_UNIFORM_EQUIP, A_UNIFORM_EQUIP>;

}  // namespace Net::Body
