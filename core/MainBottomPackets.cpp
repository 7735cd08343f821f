/*
 * Fills the bottom menu's links with lambdas that capture nothing; no box opens until its link is
 * called.
 */
#include "core/MainBottomPackets.h"

#include "core/ItemInvenPackets.h"
#include "core/MailPackets.h"
#include "core/RosterPackets.h"

MainBottomUI::Links MainBottomPackets::Make() {
    MainBottomUI::Links links;
    links.openPlayer = [] { RosterPackets::OpenHub(); };
    links.openMail = [] { MailPackets::Open(1); };
    links.openInven = [] { ItemInvenPackets::Open(); };
    return links;
}
