/*
 * Registers the layouts of the mail messages: list, view, claim and remove. The catalogue test
 * writes each value, compares the bytes and reads them back. Mail ids take eight bytes, while page
 * numbers, kinds of mail and content ids take four. The list answer is the one answer here without
 * a result byte.
 */
#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/MailBodies.h"

namespace MailBodiesTestLocal {

namespace {

using namespace Net;
using BodyCases::Case;

const Case<Body::R_MAIL_LIST> list{"R_MAIL_LIST", {.pageNo = 1}, "01000000"};
// No result byte. Mail 0x100000002 of kind 3 with an attachment, 3600 s (0xe10) left.
const Case<Body::A_MAIL_LIST> page{"A_MAIL_LIST",
                                   {.pageNo = 1,
                                    .total = 12,
                                    .mails = {{.mailUID = 0x100000002LL,
                                               .mailTID = 3,
                                               .canRemove = 0,
                                               .attached = 1,
                                               .unlimited = 0,
                                               .remainSeconds = 3600}}},
                                   "01000000 0c000000 01 0200000001000000 03000000 00 01 00 100e0000"};
// An empty page still carries its number, the total and a zero count: 4 + 4 + 1 = 9 bytes.
const Case<Body::A_MAIL_LIST> emptyPage{"A_MAIL_LIST empty", {.pageNo = 3, .total = 0, .mails = {}},
                                        "03000000 00000000 00"};

// The id needs more than 32 bits, so a body that cut it to an int32 would fail. The low half
// 02000000 comes first, then the high half 01000000.
const Case<Body::R_MAIL_VIEW> view{"R_MAIL_VIEW", {.mailUID = 0x100000002LL}, "0200000001000000"};
// Sent at OLE date 46000.0; the custom text "hi" as UTF-16; one item content of 101 (0x65).
const Case<Body::A_MAIL_VIEW> viewed{
    "A_MAIL_VIEW",
    {.mailUID = 77, .wroteDate = 46000.0, .custom = "hi", .contents = {{.kind = 5, .contentID = 101, .count = 1}}},
    "00 4d00000000000000 000000000076e640 0400 6800 6900 01 05 65000000 01000000"};
// An empty text keeps its two-byte count, 0000, and the last 00 is the number of contents. That
// text count is in bytes, not characters: "hi" above has 0400.
const Case<Body::A_MAIL_VIEW> viewedBare{"A_MAIL_VIEW bare",
                                         {.mailUID = 77, .wroteDate = 46000.0, .custom = "", .contents = {}},
                                         "00 4d00000000000000 000000000076e640 0000 00"};

// Two mails: 17 bytes.
const Case<Body::R_MAIL_RECV> claim{"R_MAIL_RECV", {.mailUIDs = {7, 9}}, "02 0700000000000000 0900000000000000"};
// Item 1001 (0x3e9) five times, card 200 (0xc8) once.
const Case<Body::A_MAIL_RECV> claimed{"A_MAIL_RECV",
                                      {.mailUIDs = {7},
                                       .contents = {{.kind = 5, .contentID = 1001, .count = 5},
                                                    {.kind = 4, .contentID = 200, .count = 1}}},
                                      "00 01 0700000000000000 02 05 e9030000 05000000 04 c8000000 01000000"};
// Result byte, then one zero count for the mails and one for the contents.
const Case<Body::A_MAIL_RECV> claimedNothing{"A_MAIL_RECV nothing", {.mailUIDs = {}, .contents = {}}, "00 00 00"};

// The request has no fields, so its number is the whole message and reading it must consume
// nothing.
const Case<Body::R_MAIL_REMOVE> remove{"R_MAIL_REMOVE", {}, ""};
const Case<Body::A_MAIL_REMOVE> removed{"A_MAIL_REMOVE", {}, "00"};

}  // namespace

}  // namespace MailBodiesTestLocal
