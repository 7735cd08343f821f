#include "core/MainBottomPackets.h"

#include "core/MailPackets.h"
#include "core/RosterPackets.h"

MainBottomUI::Links MainBottomPackets::Make() {
    MainBottomUI::Links links;
    links.openPlayer = [] { RosterPackets::OpenHub(); };
    links.openMail = [] { MailPackets::Open(1); };
    // The item inventory is bound here once its box is in the client; until then the bar logs
    // the missing entry.
    return links;
}
