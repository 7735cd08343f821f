/*
 * Declares the bodies for listing, viewing, claiming and removing mails. The mailUID of an entry
 * in A_MAIL_LIST is the key for what follows: R_MAIL_VIEW sends one uid and R_MAIL_RECV a list of
 * them, while R_MAIL_REMOVE names no mail at all. Where a body has fields, its VESK_FIELDS list
 * sets their order for reading and writing alike.
 */
#pragma once

#include "base/net/MessageBody.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "base/net/PROTOCOL_TYPE_AX.h"
#include "base/net/body/Records.h"

#include <cstdint>
#include <string>
#include <vector>

// The mailbox. A mail is named by its uid.
namespace Net::Body {

// One mail of a page; the flags are 1 for yes.
struct MailEntry {
    // 64 bits wide here and in the view and claim bodies, unlike the 32-bit table ids. Held in 32
    // bits, 4294967297 would turn into 1 and name another mail.
    std::int64_t mailUID = 0;
    std::int32_t mailTID = 0;
    std::uint8_t canRemove = 0;
    std::uint8_t attached = 0;
    std::uint8_t unlimited = 0;
    std::int32_t remainSeconds = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    // The three flags share one type, so changing their order here would go unnoticed by the
    // compiler and swap their meanings.
    VESK_FIELDS(mailUID, mailTID, canRemove, attached, unlimited, remainSeconds)
    bool operator==(const MailEntry&) const = default;
};

struct R_MAIL_LIST {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_MAIL_LIST;

    std::int32_t pageNo = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(pageNo)
    bool operator==(const R_MAIL_LIST&) const = default;
};

// No result byte: the page is the answer. The second value is not used by the client.
struct A_MAIL_LIST {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_MAIL_LIST;

    std::int32_t pageNo = 0;
    // Read all the same, because mails comes after it: left out, its bytes would be taken for the
    // start of the list.
    std::int32_t total = 0;
    std::vector<MailEntry> mails;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(pageNo, total, mails)
    bool operator==(const A_MAIL_LIST&) const = default;
};

struct R_MAIL_VIEW {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_MAIL_VIEW;

    std::int64_t mailUID = 0;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(mailUID)
    bool operator==(const R_MAIL_VIEW&) const = default;
};

struct A_MAIL_VIEW {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_MAIL_VIEW;
    static constexpr bool ResultByte = true;

    std::int64_t mailUID = 0;
    // Counts days from 30 December 1899, with the time as a fraction of a day: 2.5 is noon on 1
    // January 1900. The default 0 is therefore a date too, not a mark for "none".
    double wroteDate = 0;  // OLE automation date
    std::string custom;
    std::vector<ContentEntry> contents;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(mailUID, wroteDate, custom, contents)
    bool operator==(const A_MAIL_VIEW&) const = default;
};

// The mails whose attachments are claimed, in one request.
struct R_MAIL_RECV {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_MAIL_RECV;

    // Order and repeats are kept as given, and operator== heeds both: the same uids in another
    // order make a different body.
    std::vector<std::int64_t> mailUIDs;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(mailUIDs)
    bool operator==(const R_MAIL_RECV&) const = default;
};

struct A_MAIL_RECV {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_MAIL_RECV;
    static constexpr bool ResultByte = true;

    std::vector<std::int64_t> mailUIDs;
    // One list for the whole claim. A ContentEntry holds no mail uid, so after claiming several
    // mails an entry cannot be traced to the one it came from.
    std::vector<ContentEntry> contents;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    VESK_FIELDS(mailUIDs, contents)
    bool operator==(const A_MAIL_RECV&) const = default;
};

// Removes the mails already read.
struct R_MAIL_REMOVE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::R_MAIL_REMOVE;

    // Declared although there is nothing to read, so this type offers the same two methods as the
    // other bodies in MailBodies.
    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    bool operator==(const R_MAIL_REMOVE&) const = default;
};

struct A_MAIL_REMOVE {
    static constexpr SERVER_TYPE Server = SERVER_TYPE::GSERVER;
    static constexpr PROTOCOL_TYPE Number = PROTOCOL_TYPE::A_MAIL_REMOVE;
    static constexpr bool ResultByte = true;

    void Read(PacketRead& reader);
    void Write(PacketWriter& writer) const;
    // With no members to compare, two of these bodies are equal in every case.
    bool operator==(const A_MAIL_REMOVE&) const = default;
};

using MailBodies =
    BodyList<R_MAIL_LIST, A_MAIL_LIST, R_MAIL_VIEW, A_MAIL_VIEW, R_MAIL_RECV, A_MAIL_RECV, R_MAIL_REMOVE,
             A_MAIL_REMOVE>;

}  // namespace Net::Body
