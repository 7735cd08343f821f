#pragma once

#include "engine/object/Ref.h"
#include "net/answers/ScreenAnswerSource.h"
#include "ui/roster/RosterChangeBoxUI.h"

// The roster-change box's two answer pages, registered under its slot for as long as the box
// keeps this protocol; dropping it takes them out.
class RosterChangeBoxUIProtocol : public IRosterChangeBoxProtocol {
public:
    ~RosterChangeBoxUIProtocol() override { answers.Clear(); }
    explicit RosterChangeBoxUIProtocol(RosterChangeBoxUI& box);

    Engine::Ref<RosterChangeBoxUI> uiBox;
    ScreenAnswers answers{Net::ScreenAnswerSource::Shared(), UI::RosterChangeBoxUI};
};
