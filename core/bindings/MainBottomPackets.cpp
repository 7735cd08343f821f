/*
 * Connects three bottom-bar entries to the roster hub, the first mail page and the item inventory,
 * ignoring the box pointers returned.
 */
#include "core/bindings/MainBottomPackets.h"

#include "core/bindings/ItemInvenPackets.h"
#include "core/bindings/MailPackets.h"
#include "core/bindings/RosterPackets.h"

MainBottomUI::Links MainBottomPackets::Make() {
    MainBottomUI::Links links;
    links.openPlayer = [] { RosterPackets::OpenHub(); };
    links.openMail = [] { MailPackets::Open(1); };
    links.openInven = [] { ItemInvenPackets::Open(); };
    return links;
}
