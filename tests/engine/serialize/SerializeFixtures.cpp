/*
 * Registers the fixture types with the serializer, each under a name string and with its fields as
 * pairs of key and member pointer. A derived type lists just its own fields: Runner adds laps and
 * leaves speed to Mover, as Jump leaves weight to Step. Watcher also logs its lifecycle calls to a
 * list read through Watcher::Log().
 */
#include "tests/engine/serialize/SerializeFixtures.h"

namespace SerializeTest {

// One list serves every Watcher and lives until the program ends. Nothing here empties it, so
// lines from earlier use stay ahead of new ones.
std::vector<std::string>& Watcher::Log() {
    static std::vector<std::string> log;
    return log;
}

// A reference that is empty when Awake runs is written as "null", so the line shows which links
// and children were in place by then, as in "Awake A target=B other=null children=2".
void Watcher::Awake() {
    Log().push_back("Awake " + gameObject()->name() + " target=" + (target ? target->name() : "null") +
                    " other=" + (other ? other->gameObject()->name() : "null") +
                    " children=" + std::to_string(transform()->childCount()));
}

void Watcher::OnEnable() { Log().push_back("OnEnable " + gameObject()->name()); }

}  // namespace SerializeTest

using namespace SerializeTest;

VESK_REGISTER_ENUM(Mood, "SerializeTest.Mood", {"Calm", Mood::Calm}, {"Angry", Mood::Angry}, {"Sleepy", Mood::Sleepy})

VESK_TYPE(Stats, "SerializeTest.Stats", void) {
    f.Field("power", &Stats::power);
    f.Field("tags", &Stats::tags);
    f.Field("anchor", &Stats::anchor);
}

VESK_TYPE(Sample, "SerializeTest.Sample", void) {
    f.Field("flag", &Sample::flag);
    f.Field("count", &Sample::count);
    f.Field("small", &Sample::small);
    f.Field("big", &Sample::big);
    f.Field("ratio", &Sample::ratio);
    f.Field("precise", &Sample::precise);
    f.Field("label", &Sample::label);
    f.Field("mood", &Sample::mood);
    f.Field("bare", &Sample::bare);
    f.Field("v2", &Sample::v2);
    f.Field("v3", &Sample::v3);
    f.Field("v4", &Sample::v4);
    f.Field("turn", &Sample::turn);
    f.Field("tint", &Sample::tint);
    f.Field("paint", &Sample::paint);
    f.Field("area", &Sample::area);
    f.Field("numbers", &Sample::numbers);
    f.Field("moods", &Sample::moods);
    f.Field("switches", &Sample::switches);
    f.Field("inner", &Sample::inner);
    f.Field("squad", &Sample::squad);
}

VESK_COMPONENT(Linker, "SerializeTest.Linker", Engine::MonoBehaviour) {
    f.Field("number", &Linker::number);
    f.Field("target", &Linker::target);
    f.Field("peer", &Linker::peer);
    f.Field("hand", &Linker::hand);
    f.Field("crowd", &Linker::crowd);
    f.Field("note", &Linker::note);
    f.Field("stats", &Linker::stats);
}

VESK_COMPONENT(Watcher, "SerializeTest.Watcher", Engine::MonoBehaviour) {
    f.Field("target", &Watcher::target);
    f.Field("other", &Watcher::other);
}

VESK_COMPONENT(Panel, "SerializeTest.Panel", Engine::MonoBehaviour) {}
VESK_COMPONENT(Banner, "SerializeTest.Banner", Panel) {}
VESK_COMPONENT(Board, "SerializeTest.Board", Engine::MonoBehaviour) { f.Field("steps", &Board::steps); }

VESK_COMPONENT(Mover, "SerializeTest.Mover", Engine::MonoBehaviour) { f.Field("speed", &Mover::speed); }

VESK_COMPONENT(Runner, "SerializeTest.Runner", Mover) { f.Field("laps", &Runner::laps); }

// The key is "code" though the member is code_. The member is private, so naming it here relies on
// VESK_SERIALIZED inside Vault.
VESK_COMPONENT_FIELDS(Vault, "SerializeTest.Vault", Engine::MonoBehaviour) { f.Field("code", &Vault::code_); }

VESK_COMPONENT(Sealed, "SerializeTest.Sealed", Engine::MonoBehaviour) { f.Field("code", &Sealed::code); }

VESK_TYPE(Step, "SerializeTest.Step", void) {
    // Step can be constructed in C++, so this call, not the class, marks it abstract for the
    // registry.
    f.Abstract();
    f.Field("weight", &Step::weight);
}

VESK_TYPE(Jump, "SerializeTest.Jump", Step) { f.Field("height", &Jump::height); }

VESK_TYPE(TwinA, "SerializeTestA.Twin", void) { f.Field("a", &TwinA::a); }
VESK_TYPE(TwinB, "SerializeTestB.Twin", void) { f.Field("b", &TwinB::b); }
