#include "core/MainBottomPackets.h"

#include "core/MailPackets.h"

MainBottomUI::Links MainBottomPackets::Make() {
    MainBottomUI::Links links;
    links.openMail = [] { MailPackets::Open(1); };
    // The roster hub and the item inventory are bound here once their boxes are in the client;
    // until then the bar logs the missing entry.
    return links;
}
