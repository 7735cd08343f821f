/*
 * Carries the campaign messages of the game server, as requests and the answers to them. Each
 * struct names its server and message number as constants, and the fields handed to VESK_FIELDS
 * are what its Read and Write move, in that order. Answers that declare ResultByte come with a
 * result byte that is not one of their fields. A new body must also be added to the CampaignBodies
 * list at the end, because the catalogue of all bodies is joined from that list.
 */
#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"

#include <cstdint>
#include <vector>

// The campaign's chapters, stages and rewards.
namespace Net::Body {

// The whole campaign state; no fields.
struct R_CAMPAIGN {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_CAMPAIGN;

    // Nothing is taken from the reader, so its position stays where it was. With no fields there
    // is no VESK_FIELDS line either, and both methods can be empty here in the header.
    void Read(PacketRead&) {}
    void Write(PacketWriter&) const {}
    bool operator==(const R_CAMPAIGN&) const = default;
};

// Every chapter the server has opened, without a result byte.
struct A_CAMPAIGN {
    // ResultByte is left out here, not set to false, so generic code has to test whether the
    // member exists before it reads it.
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_CAMPAIGN;

    // An entry has its own Read and Write, which lets the whole list travel as one field of the
    // answer.
    struct Chapter {
        std::int32_t chapterID = 0;
        std::int32_t clearStage = 0;
        std::uint8_t rewardFlag = 0;  // not 0: the chapter reward was claimed

        void Read(PacketRead& reader);
        void Write(PacketWriter& writer) const;
        // chapterID and clearStage have the same type, so swapping them here would still compile
        // but exchange their values in the message.
        VESK_FIELDS(chapterID, clearStage, rewardFlag)
        bool operator==(const Chapter&) const = default;
    };
    // Order counts when two answers are compared: chapters 1, 2 and chapters 2, 1 are not equal.
    std::vector<Chapter> chapters;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(chapters)
    bool operator==(const A_CAMPAIGN&) const = default;
};

struct R_CAMPAIGN_STAGE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_CAMPAIGN_STAGE;

    std::int32_t chapterID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(chapterID)
    bool operator==(const R_CAMPAIGN_STAGE&) const = default;
};

// One chapter's cleared stages, without a result byte.
struct A_CAMPAIGN_STAGE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_CAMPAIGN_STAGE;

    struct Stage {
        std::int32_t stageID = 0;
        std::uint8_t rewardFlag = 0;  // 1: the stage reward was claimed
        // Whole days since the epoch of that format, with the time of day as the fraction: 2.25 is
        // 06:00 two days after it. The default 0 is the epoch itself.
        double clearDate = 0;         // OLE automation date

        void Read(PacketRead& reader);
        void Write(PacketWriter& writer) const;
        VESK_FIELDS(stageID, rewardFlag, clearDate)
        bool operator==(const Stage&) const = default;
    };
    // Names the chapter the stages belong to, since a Stage entry holds no chapter id of its own.
    std::int32_t chapterID = 0;
    std::vector<Stage> stages;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(chapterID, stages)
    bool operator==(const A_CAMPAIGN_STAGE&) const = default;
};

// The chapters the client sees opened and the server does not yet.
struct R_CAMPAIGN_NEW_CHAPTER {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_CAMPAIGN_NEW_CHAPTER;

    std::vector<std::int32_t> chapterIDs;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(chapterIDs)
    bool operator==(const R_CAMPAIGN_NEW_CHAPTER&) const = default;
};

// The chapters the server opened of those claimed.
struct A_CAMPAIGN_NEW_CHAPTER {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_CAMPAIGN_NEW_CHAPTER;
    static constexpr bool ResultByte = true;

    // May be shorter than the list in the request: if 3 and 4 were claimed and only 3 was opened,
    // it holds 3 alone. Take the opened chapters from here and not from what was asked.
    std::vector<std::int32_t> chapterIDs;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(chapterIDs)
    bool operator==(const A_CAMPAIGN_NEW_CHAPTER&) const = default;
};

struct R_CAMPAIGN_CHAPTER_REWARD {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_CAMPAIGN_CHAPTER_REWARD;

    std::int32_t chapterID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(chapterID)
    bool operator==(const R_CAMPAIGN_CHAPTER_REWARD&) const = default;
};

// The chapter's reward item, granted.
struct A_CAMPAIGN_CHAPTER_REWARD {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_CAMPAIGN_CHAPTER_REWARD;
    static constexpr bool ResultByte = true;

    std::int32_t chapterID = 0;
    std::int32_t itemID = 0;
    std::int32_t count = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(chapterID, itemID, count)
    bool operator==(const A_CAMPAIGN_CHAPTER_REWARD&) const = default;
};

struct R_CAMPAIGN_STAGE_REWARD {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_CAMPAIGN_STAGE_REWARD;

    // The stage is sent without its chapter, so a stage id has to be enough to find the stage.
    std::int32_t stageID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(stageID)
    bool operator==(const R_CAMPAIGN_STAGE_REWARD&) const = default;
};

// The stage's reward, granted: its id is an item, a card or nothing, by the stage's reward kind.
struct A_CAMPAIGN_STAGE_REWARD {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_CAMPAIGN_STAGE_REWARD;
    static constexpr bool ResultByte = true;

    std::int32_t stageID = 0;
    // The reward kind is not in the body, so a reader has to look it up by stageID before it can
    // tell an item id from a card id.
    std::int32_t rewardID = 0;
    std::int32_t count = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(stageID, rewardID, count)
    bool operator==(const A_CAMPAIGN_STAGE_REWARD&) const = default;
};

using CampaignBodies = BodyList<R_CAMPAIGN, A_CAMPAIGN, R_CAMPAIGN_STAGE, A_CAMPAIGN_STAGE, R_CAMPAIGN_NEW_CHAPTER,
                                A_CAMPAIGN_NEW_CHAPTER, R_CAMPAIGN_CHAPTER_REWARD, A_CAMPAIGN_CHAPTER_REWARD,
                                R_CAMPAIGN_STAGE_REWARD, A_CAMPAIGN_STAGE_REWARD>;

}  // namespace Net::Body
