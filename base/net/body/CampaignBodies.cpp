/*
 * Reads and writes the campaign messages, each method passing its struct's Tie() list to ReadTied
 * or WriteTied. The wire order is therefore set by that list and not here, and changing it shifts
 * both directions together. The field's type picks the form: a vector carries a count, a
 * std::array does not.
 */
#include "base/net/body/CampaignBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

// A nested record has its own pair, so it can be read or written as one entry of a list.
void A_CAMPAIGN::Chapter::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_CAMPAIGN::Chapter::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

// Fields are assigned one at a time, so a body cut short throws with the earlier fields already
// overwritten.
void A_CAMPAIGN::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_CAMPAIGN::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_CAMPAIGN_STAGE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_CAMPAIGN_STAGE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_CAMPAIGN_STAGE::Stage::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_CAMPAIGN_STAGE::Stage::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_CAMPAIGN_STAGE::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_CAMPAIGN_STAGE::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_CAMPAIGN_NEW_CHAPTER::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_CAMPAIGN_NEW_CHAPTER::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_CAMPAIGN_NEW_CHAPTER::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_CAMPAIGN_NEW_CHAPTER::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_CAMPAIGN_CHAPTER_REWARD::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_CAMPAIGN_CHAPTER_REWARD::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_CAMPAIGN_CHAPTER_REWARD::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void A_CAMPAIGN_CHAPTER_REWARD::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void R_CAMPAIGN_STAGE_REWARD::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
void R_CAMPAIGN_STAGE_REWARD::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

void A_CAMPAIGN_STAGE_REWARD::Read(PacketRead& reader) { ReadTied(reader, Tie()); }
// Write is const, so Tie() has to give const references here, as WriteTied's parameter requires.
void A_CAMPAIGN_STAGE_REWARD::Write(PacketWriter& writer) const { WriteTied(writer, Tie()); }

}  // namespace Net::Body
