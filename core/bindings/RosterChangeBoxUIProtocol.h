#pragma once

#include "engine/object/Ref.h"
#include "net/answers/PacketRegister.h"
#include "ui/roster/RosterChangeBoxUI.h"

// The roster-change box's two answer pages, registered under its slot for as long as the box
// keeps this protocol; dropping it clears the register.
class RosterChangeBoxUIProtocol : public IRosterChangeBoxProtocol {
public:
    // Clears the register: the slot's pages go, whoever registered them last.
    ~RosterChangeBoxUIProtocol() override { pk.Clear(); }
    explicit RosterChangeBoxUIProtocol(RosterChangeBoxUI& box);

    Engine::Ref<RosterChangeBoxUI> uiBox;
    PacketRegister pk;
};
