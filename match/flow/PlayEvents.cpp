/*
 * Reports each event as a text line to the running match's tap and then passes it to the
 * mechanism's event manager. The two steps are independent: without a match the mechanism still
 * gets the event, and without an event manager the tap still gets its line.
 */
#include "match/flow/PlayEvents.h"

#include "base/Format.h"
#include "match/hub/GameManager.h"
#include "match/hub/Instance.h"
#include "mechanism/hub/Instance.h"

namespace Match {

namespace {

// The line is made only for a tap that listens: a match runs without one, and its events come
// every step.
template <class MakeLine>
void Tell(MakeLine&& makeLine) {
    const GameManager* mgr = Instance::gameMgr();
    // The line is built and consumed within this call, which is why the callers' lambdas can
    // capture their parameters by reference.
    if (mgr && mgr->eventTap()) mgr->eventTap()(makeLine());
}

Vesk::Mechanism::EventManager* Events() { return Vesk::Mechanism::Instance::EVENT_MANAGER(); }

}  // namespace

void PlayEvents::Defense(Vesk::Mechanism::DEFENSE_EVENT_TYPE type, int param) {
    Tell([&] { return Text::Format("Defense.{0}({1})", EnumName(type), param); });
    if (auto* events = Events()) events->OnEvent_Defense(type, param);
}

void PlayEvents::Offense(Vesk::Mechanism::OFFENSE_EVENT_TYPE type, int param) {
    Tell([&] { return Text::Format("Offense.{0}({1})", EnumName(type), param); });
    if (auto* events = Events()) events->OnEvent_Offense(type, param);
}

void PlayEvents::Judge(Vesk::Mechanism::JUDGE_EVENT_TYPE type, Vesk::Mechanism::MBaseType base, bool flag) {
    Tell([&] { return "Judge." + EnumName(type) + "(" + EnumName(base) + "," + (flag ? "1" : "0") + ")"; });
    if (auto* events = Events()) events->OnEvent_Judgement(type, base, flag);
}

// Each flag becomes one digit, defense first: dControl and oAi set, the rest clear, reads
// "ControlType(100,010)".
void PlayEvents::ControlType(bool dControl, bool dAi, bool dAuto, bool oControl, bool oAi, bool oAuto) {
    auto bit = [](bool b) { return b ? std::string("1") : std::string("0"); };
    Tell([&] {
        return "ControlType(" + bit(dControl) + bit(dAi) + bit(dAuto) + "," + bit(oControl) + bit(oAi) + bit(oAuto) + ")";
    });
    if (auto* events = Events()) events->OnSetup_ControlType(dControl, dAi, dAuto, oControl, oAi, oAuto);
}

void PlayEvents::ParameterVector(Engine::Vector3 value) {
    // The line shows x and y only; the event manager receives z as well.
    Tell([&] { return Text::Format("Vector({0},{1})", value.x, value.y); });
    if (auto* events = Events()) events->SetEventParamterVector(value);
}

}  // namespace Match
