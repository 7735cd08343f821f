#include "base/net/body/CampaignBodies.h"

namespace Net::Body {

void A_CAMPAIGN::Chapter::Read(PacketRead& reader) {
    chapterID = reader.ReadInt32();
    clearStage = reader.ReadInt32();
    rewardFlag = reader.ReadByte();
}

void A_CAMPAIGN::Chapter::Write(PacketWriter& writer) const {
    writer.Serialize(chapterID);
    writer.Serialize(clearStage);
    writer.Serialize(rewardFlag);
}

void A_CAMPAIGN::Read(PacketRead& reader) { chapters = ReadList<Chapter>(reader); }

void A_CAMPAIGN::Write(PacketWriter& writer) const { WriteList(writer, chapters); }

void R_CAMPAIGN_STAGE::Read(PacketRead& reader) { chapterID = reader.ReadInt32(); }

void R_CAMPAIGN_STAGE::Write(PacketWriter& writer) const { writer.Serialize(chapterID); }

void A_CAMPAIGN_STAGE::Stage::Read(PacketRead& reader) {
    stageID = reader.ReadInt32();
    rewardFlag = reader.ReadByte();
    clearDate = reader.ReadDouble();
}

void A_CAMPAIGN_STAGE::Stage::Write(PacketWriter& writer) const {
    writer.Serialize(stageID);
    writer.Serialize(rewardFlag);
    writer.Serialize(clearDate);
}

void A_CAMPAIGN_STAGE::Read(PacketRead& reader) {
    chapterID = reader.ReadInt32();
    stages = ReadList<Stage>(reader);
}

void A_CAMPAIGN_STAGE::Write(PacketWriter& writer) const {
    writer.Serialize(chapterID);
    WriteList(writer, stages);
}

void R_CAMPAIGN_NEW_CHAPTER::Read(PacketRead& reader) { chapterIDs = ReadList<std::int32_t>(reader); }

void R_CAMPAIGN_NEW_CHAPTER::Write(PacketWriter& writer) const { WriteList(writer, chapterIDs); }

void A_CAMPAIGN_NEW_CHAPTER::Read(PacketRead& reader) { chapterIDs = ReadList<std::int32_t>(reader); }

void A_CAMPAIGN_NEW_CHAPTER::Write(PacketWriter& writer) const { WriteList(writer, chapterIDs); }

void R_CAMPAIGN_CHAPTER_REWARD::Read(PacketRead& reader) { chapterID = reader.ReadInt32(); }

void R_CAMPAIGN_CHAPTER_REWARD::Write(PacketWriter& writer) const { writer.Serialize(chapterID); }

void A_CAMPAIGN_CHAPTER_REWARD::Read(PacketRead& reader) {
    chapterID = reader.ReadInt32();
    itemID = reader.ReadInt32();
    count = reader.ReadInt32();
}

void A_CAMPAIGN_CHAPTER_REWARD::Write(PacketWriter& writer) const {
    writer.Serialize(chapterID);
    writer.Serialize(itemID);
    writer.Serialize(count);
}

void R_CAMPAIGN_STAGE_REWARD::Read(PacketRead& reader) { stageID = reader.ReadInt32(); }

void R_CAMPAIGN_STAGE_REWARD::Write(PacketWriter& writer) const { writer.Serialize(stageID); }

void A_CAMPAIGN_STAGE_REWARD::Read(PacketRead& reader) {
    stageID = reader.ReadInt32();
    rewardID = reader.ReadInt32();
    count = reader.ReadInt32();
}

void A_CAMPAIGN_STAGE_REWARD::Write(PacketWriter& writer) const {
    writer.Serialize(stageID);
    writer.Serialize(rewardID);
    writer.Serialize(count);
}

}  // namespace Net::Body
