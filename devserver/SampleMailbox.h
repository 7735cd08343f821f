#pragma once

#include "devserver/ServerTables.h"

#include <cstdint>

namespace DevServer {

class Store;

// The sample account's mailbox: six mails still to take, with items, money and a card (one kept
// without limit, one about to expire), a notice without attachments and one already received.
class SampleMailbox {
public:
    static constexpr int ExpiringSeconds = 120;

    // Runs inside the caller's transaction, for a club made just now.
    static void Seed(Store& store, const ServerTables& tables, std::int64_t userKey);
};

}  // namespace DevServer
