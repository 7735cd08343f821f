#include "base/net/body/CampaignBodies.h"

#include "base/net/body/BodyFields.h"

namespace Net::Body {

void A_CAMPAIGN::Chapter::Read(PacketRead& reader) { ReadFields(reader, chapterID, clearStage, rewardFlag); }
void A_CAMPAIGN::Chapter::Write(PacketWriter& writer) const { WriteFields(writer, chapterID, clearStage, rewardFlag); }

void A_CAMPAIGN::Read(PacketRead& reader) { ReadFields(reader, chapters); }
void A_CAMPAIGN::Write(PacketWriter& writer) const { WriteFields(writer, chapters); }

void R_CAMPAIGN_STAGE::Read(PacketRead& reader) { ReadFields(reader, chapterID); }
void R_CAMPAIGN_STAGE::Write(PacketWriter& writer) const { WriteFields(writer, chapterID); }

void A_CAMPAIGN_STAGE::Stage::Read(PacketRead& reader) { ReadFields(reader, stageID, rewardFlag, clearDate); }
void A_CAMPAIGN_STAGE::Stage::Write(PacketWriter& writer) const { WriteFields(writer, stageID, rewardFlag, clearDate); }

void A_CAMPAIGN_STAGE::Read(PacketRead& reader) { ReadFields(reader, chapterID, stages); }
void A_CAMPAIGN_STAGE::Write(PacketWriter& writer) const { WriteFields(writer, chapterID, stages); }

void R_CAMPAIGN_NEW_CHAPTER::Read(PacketRead& reader) { ReadFields(reader, chapterIDs); }
void R_CAMPAIGN_NEW_CHAPTER::Write(PacketWriter& writer) const { WriteFields(writer, chapterIDs); }

void A_CAMPAIGN_NEW_CHAPTER::Read(PacketRead& reader) { ReadFields(reader, chapterIDs); }
void A_CAMPAIGN_NEW_CHAPTER::Write(PacketWriter& writer) const { WriteFields(writer, chapterIDs); }

void R_CAMPAIGN_CHAPTER_REWARD::Read(PacketRead& reader) { ReadFields(reader, chapterID); }
void R_CAMPAIGN_CHAPTER_REWARD::Write(PacketWriter& writer) const { WriteFields(writer, chapterID); }

void A_CAMPAIGN_CHAPTER_REWARD::Read(PacketRead& reader) { ReadFields(reader, chapterID, itemID, count); }
void A_CAMPAIGN_CHAPTER_REWARD::Write(PacketWriter& writer) const { WriteFields(writer, chapterID, itemID, count); }

void R_CAMPAIGN_STAGE_REWARD::Read(PacketRead& reader) { ReadFields(reader, stageID); }
void R_CAMPAIGN_STAGE_REWARD::Write(PacketWriter& writer) const { WriteFields(writer, stageID); }

void A_CAMPAIGN_STAGE_REWARD::Read(PacketRead& reader) { ReadFields(reader, stageID, rewardID, count); }
void A_CAMPAIGN_STAGE_REWARD::Write(PacketWriter& writer) const { WriteFields(writer, stageID, rewardID, count); }

}  // namespace Net::Body
