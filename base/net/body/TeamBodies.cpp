/*
 * Reads and writes the team, badge and uniform messages. The bodies hold no logic of their own:
 * each passes Tie(), the field list its struct gives to VESK_FIELDS, to ReadTied or WriteTied, so
 * changing that list changes both directions together. The templates' methods are defined here and
 * not in the header, so each message built on a template also needs an explicit instantiation at
 * the end.
 */
#include "base/net/body/TeamBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

// N takes no part in the reading: it only sets Number and makes each message a type of its own, so
// all messages of one template share one layout.
template <PROTOCOL_TYPE N>
void IdRequest<N>::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
template <PROTOCOL_TYPE N>
void IdRequest<N>::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

template <PROTOCOL_TYPE N>
void IdCostRequest<N>::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
template <PROTOCOL_TYPE N>
void IdCostRequest<N>::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

template <PROTOCOL_TYPE N>
void FastProductRequest<N>::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
template <PROTOCOL_TYPE N>
void FastProductRequest<N>::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

template <PROTOCOL_TYPE N>
void IdMoneyAnswer<N>::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
template <PROTOCOL_TYPE N>
void IdMoneyAnswer<N>::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

template <PROTOCOL_TYPE N>
void DevelopmentAnswer<N>::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
template <PROTOCOL_TYPE N>
void DevelopmentAnswer<N>::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

template <PROTOCOL_TYPE N>
void FastProductAnswer<N>::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
template <PROTOCOL_TYPE N>
void FastProductAnswer<N>::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The state is a plain std::uint8_t in the struct, so no enum membership is asked for when it is
// read.
template <PROTOCOL_TYPE N>
void StateAnswer<N>::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
template <PROTOCOL_TYPE N>
void StateAnswer<N>::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// Answer only sets ResultByte. The fields are the same for both values, so the request and its
// answer go through the same code.
template <PROTOCOL_TYPE N, bool Answer>
void SlotEquipBody<N, Answer>::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
template <PROTOCOL_TYPE N, bool Answer>
void SlotEquipBody<N, Answer>::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

template <PROTOCOL_TYPE N, bool Answer>
void SlotUnequipBody<N, Answer>::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
template <PROTOCOL_TYPE N, bool Answer>
void SlotUnequipBody<N, Answer>::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

template <PROTOCOL_TYPE N, bool Answer>
void UniformEquipBody<N, Answer>::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
template <PROTOCOL_TYPE N, bool Answer>
void UniformEquipBody<N, Answer>::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// The two purchase messages are plain structs, so they need no instantiation below.
void R_UNIFORM_BUY::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_UNIFORM_BUY::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_UNIFORM_BUY::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_UNIFORM_BUY::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// These lines must stay below the definitions above, since an explicit instantiation only covers
// members already defined at that point. An alias added to the header without its line here
// compiles, but its Read and Write are not found when linking.
template struct IdRequest<PROTOCOL_TYPE::R_TEAM_DECK_OPEN>;
template struct IdRequest<PROTOCOL_TYPE::R_TEAM_BUFF_UPDATE>;
template struct IdRequest<PROTOCOL_TYPE::R_TEAM_UPGRADE_UPDATE>;
template struct IdCostRequest<PROTOCOL_TYPE::R_TEAM_BUFF_NEW>;
template struct IdCostRequest<PROTOCOL_TYPE::R_TEAM_UPGRADE_NEW>;
template struct IdCostRequest<PROTOCOL_TYPE::R_BADGE_EQUIP>;
template struct FastProductRequest<PROTOCOL_TYPE::R_TEAM_BUFF_FAST_PRODUCT>;
template struct FastProductRequest<PROTOCOL_TYPE::R_TEAM_UPGRADE_FAST_PRODUCT>;
template struct IdMoneyAnswer<PROTOCOL_TYPE::A_TEAM_DECK_OPEN>;
template struct IdMoneyAnswer<PROTOCOL_TYPE::A_BADGE_EQUIP>;
template struct DevelopmentAnswer<PROTOCOL_TYPE::A_TEAM_BUFF_NEW>;
template struct DevelopmentAnswer<PROTOCOL_TYPE::A_TEAM_UPGRADE_NEW>;
template struct FastProductAnswer<PROTOCOL_TYPE::A_TEAM_BUFF_FAST_PRODUCT>;
template struct FastProductAnswer<PROTOCOL_TYPE::A_TEAM_UPGRADE_FAST_PRODUCT>;
template struct StateAnswer<PROTOCOL_TYPE::A_TEAM_BUFF_UPDATE>;
template struct StateAnswer<PROTOCOL_TYPE::A_TEAM_UPGRADE_UPDATE>;
// The flag is part of the type and must match the header's alias: with true here,
// R_TEAM_BUFF_SLOT_EQUIP would still lack its methods.
template struct SlotEquipBody<PROTOCOL_TYPE::R_TEAM_BUFF_SLOT_EQUIP, false>;
template struct SlotEquipBody<PROTOCOL_TYPE::A_TEAM_BUFF_SLOT_EQUIP, true>;
template struct SlotUnequipBody<PROTOCOL_TYPE::R_TEAM_BUFF_SLOT_UNEQUIP, false>;
template struct SlotUnequipBody<PROTOCOL_TYPE::A_TEAM_BUFF_SLOT_UNEQUIP, true>;
template struct UniformEquipBody<PROTOCOL_TYPE::R_UNIFORM_EQUIP, false>;
template struct UniformEquipBody<PROTOCOL_TYPE::A_UNIFORM_EQUIP, true>;

}  // namespace Net::Body
