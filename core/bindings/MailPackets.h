#pragma once

#include "ui/mail/MailBoxUI.h"

// The mailbox bound to the game server: the four requests go out through GProtocol and the
// answers' pages sit in the page table in the forms the answer dispatch notifies them with.
class MailPackets {
public:
    static MailLinks Make();
    static MailBoxUI* Open(int pageNo = 1);
};
