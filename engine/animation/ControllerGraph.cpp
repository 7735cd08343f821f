/*
 * Compiles a controller's JSON document into the flat tables of a ControllerGraph, which refer to
 * each other by index, and answers lookups on them. Build makes the graph, GraphBuilder fills it
 * with parameters, then clips, then layers, and Index derives the hash tables and any-state groups
 * from the result. The order matters: states look up clips and parameters as they are read, and
 * transitions need every machine and state to have its index. Bad entries are logged and the rest
 * still loads; only a document that is not an object gives no graph.
 */
#include "engine/animation/ControllerGraph.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationJson.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace Engine {

namespace ControllerGraphLocal {

namespace {

// Eight bytes a step where the name hash takes one: for lookups that then compare the name.
int QuickNameHash(std::string_view text) {
    const size_t n = text.size();
    // The length goes into the start value because short texts are packed into one word below,
    // where a leading zero byte would otherwise leave no trace.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    auto mix = [&h](std::uint64_t word) { h = (h ^ word) * 0xFF51AFD7ED558CCDull; };
    std::uint64_t word = 0;
    if (n >= 8) {
        for (size_t i = 0; i + 8 <= n; i += 8) {
            // Copied with memcpy because the text may start at any address. The word takes the
            // machine's byte order, so the hash is for tables built at run time, not for stored
            // data.
            std::memcpy(&word, text.data() + i, 8);
            mix(word);
        }
        // The last eight bytes, overlapping the words before when n is not a multiple of eight.
        std::memcpy(&word, text.data() + n - 8, 8);
    } else {
        for (size_t i = 0; i < n; ++i) word = (word << 8) | static_cast<unsigned char>(text[i]);
    }
    // Mixes the word left by either branch. For 11 bytes the loop took bytes 0 to 7 and this takes
    // 3 to 10; for exactly 8 the same word is mixed twice, which does no harm to a hash.
    mix(word);
    // The upper half is kept because a multiplication carries low bits upwards, so these bits
    // depend on more of the input.
    return static_cast<int>(static_cast<std::uint32_t>(h >> 32));
}

using Json = nlohmann::json;
using namespace AnimationJson;

// A transition read but not yet placed in the graph's tables. Its conditions travel with it, and
// def.conditions gets its range only in Append.
struct PendingTransition {
    AnimatorTransitionDef def;
    std::vector<AnimatorCondition> conditions;
};

// What a transition list may hold: entry transitions have no timing, any-state ones no exit.
enum class TransitionList { State, Machine, Entry, AnyState };

// The match is exact, case included. An unknown name gives no value, and the caller logs it with
// the place in the document.
std::optional<AnimatorControllerParameterType> ParameterType(std::string_view name) {
    if (name == "Float") return AnimatorControllerParameterType::Float;
    if (name == "Int") return AnimatorControllerParameterType::Int;
    if (name == "Bool") return AnimatorControllerParameterType::Bool;
    if (name == "Trigger") return AnimatorControllerParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionMode(std::string_view name) {
    if (name == "If") return AnimatorConditionMode::If;
    if (name == "IfNot") return AnimatorConditionMode::IfNot;
    if (name == "Greater") return AnimatorConditionMode::Greater;
    if (name == "Less") return AnimatorConditionMode::Less;
    if (name == "Equals") return AnimatorConditionMode::Equals;
    if (name == "NotEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Whether a value holds an object or asset reference text anywhere.
bool NamesObjects(const Json& value) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // A search limited to position 0 tests for a prefix: "path:A" counts, "my path:A" does
        // not.
        return text.rfind("path:", 0) == 0 || text.rfind("asset:", 0) == 0;
    }
    if (value.is_structured()) {
        // Walks arrays and objects alike; for an object this visits the values, so a key that
        // looks like a reference does not count.
        for (const Json& item : value) {
            if (NamesObjects(item)) return true;
        }
    }
    return false;
}

// A bool or trigger takes If and IfNot, a float Greater and Less, and an int the two orderings as
// well as Equals and NotEqual.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using T = AnimatorControllerParameterType;
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot: return type == T::Bool || type == T::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less: return type == T::Float || type == T::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual: return type == T::Int;
    }
    return false;
}

// Builds the graph in two passes: every machine and state first (so transitions may point
// anywhere), then defaults, transitions and behaviours.
class GraphBuilder {
public:
    // Holds the graph by reference, and Run stores pointers into the document, so both must
    // outlive the building.
    GraphBuilder(ControllerGraph& graph, std::string source) : g_(graph), source_(std::move(source)) {}

    void Run(const Json& doc) {
        CheckKeys(doc, {"name", "parameters", "clips", "layers"}, source_);
        ReadParameters(doc);
        ReadClips(doc);
        ReadLayers(doc);
    }

private:
    // What the second pass needs of a machine or state: its place in the document, the names
    // directly under it and the behaviours it declares itself. States use the same type and leave
    // children empty.
    struct MachineSource {
        const Json* doc = nullptr;
        std::vector<std::pair<std::string, AnimatorTarget>> children;
        std::vector<int> ownBehaviours;
    };

    void ReadParameters(const Json& doc) {
        const Json* list = List(doc, "parameters", source_);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& p = (*list)[i];
            const std::string at = source_ + ", parameters[" + std::to_string(i) + "]";
            if (!p.is_object()) {
                Debug::LogError(at + ": must be an object; skipped");
                continue;
            }
            CheckKeys(p, {"name", "type", "default"}, at);
            AnimatorControllerParameter param;
            std::string type;
            if (!ReadString(p, "name", param.name, at) || !ReadString(p, "type", type, at)) continue;
            const auto kind = ParameterType(type);
            // An unknown type is refused here, so the dereference of kind below has a value.
            if (param.name.empty() || !kind) {
                Debug::LogError(at + ": needs a 'name' and a 'type' of Float, Int, Bool or Trigger; skipped");
                continue;
            }
            param.type = *kind;
            param.nameHash = AnimatorNameHash(param.name);
            const std::string pat = source_ + ", parameter " + Quoted(param.name);
            bool ok = true;
            switch (param.type) {
                case AnimatorControllerParameterType::Float: ok = ReadFloat(p, "default", param.defaultFloat, pat); break;
                case AnimatorControllerParameterType::Int: ok = ReadInt(p, "default", param.defaultInt, pat); break;
                case AnimatorControllerParameterType::Bool: ok = ReadBool(p, "default", param.defaultBool, pat); break;
                case AnimatorControllerParameterType::Trigger:
                    if (p.contains("default")) Debug::LogError(pat + ": a trigger has no default; ignored");
                    break;
            }
            if (!ok) continue;
            // Checked against the accepted parameters only. A skipped entry takes no index, so if
            // the first of three entries is refused, the third becomes parameter 1, not 2.
            if (ParameterIndex(param.name) >= 0) {
                Debug::LogError(pat + ": declared twice; the second is skipped");
                continue;
            }
            g_.parameters.push_back(std::move(param));
        }
    }

    void ReadClips(const Json& doc) {
        const Json* list = List(doc, "clips", source_);
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            auto clip = AnimationClip::FromJson((*list)[i], source_ + ", clips[" + std::to_string(i) + "]");
            if (!clip) continue;
            bool twice = false;
            // FindClip goes by name and returns the first match, so a second clip of the same name
            // could never be reached by a state.
            for (const auto& c : g_.clips) twice = twice || c->name() == clip->name();
            if (twice) {
                Debug::LogError(source_ + ", clip " + Quoted(clip->name()) + ": declared twice; the second is skipped");
                continue;
            }
            g_.clips.push_back(std::move(clip));
        }
    }

    void ReadLayers(const Json& doc) {
        const Json* list = List(doc, "layers", source_);
        if (!list || list->empty()) {
            Debug::LogError(source_ + ": has no layers");
            return;
        }
        for (size_t i = 0; i < list->size(); ++i) ReadLayer((*list)[i], source_ + ", layers[" + std::to_string(i) + "]");
        // The second pass. AddMachine adds a parent before its children, so an outer machine's
        // any-state transitions come before those of the machines inside it.
        for (int m = 0; m < static_cast<int>(g_.machines.size()); ++m) CompleteMachine(m);
        for (int s = 0; s < static_cast<int>(g_.states.size()); ++s) CompleteState(s);
        for (int l = 0; l < static_cast<int>(g_.layers.size()); ++l) {
            // Any-state transitions of all the layer's machines are held back until here because a
            // layer refers to them by one range, which must be an unbroken run in the table.
            g_.layers[static_cast<size_t>(l)].anyStateTransitions = Append(anyState_[static_cast<size_t>(l)]);
        }
        // Must come last: it reads the behaviours that CompleteMachine and CompleteState recorded
        // for each machine and state.
        MakeBehaviourSlots();
    }

    void ReadLayer(const Json& doc, const std::string& at) {
        if (!doc.is_object()) {
            Debug::LogError(at + ": must be an object; skipped");
            return;
        }
        CheckKeys(doc, {"name", "weight", "ikPass", "stateMachine"}, at);
        AnimatorLayerDef layer;
        if (!ReadString(doc, "name", layer.name, at) || !ReadFloat(doc, "weight", layer.defaultWeight, at) ||
            !ReadBool(doc, "ikPass", layer.ikPass, at)) {
            return;
        }
        if (!ValidName(layer.name, at + ": the layer")) return;
        // Layer names begin every full path, so two layers of one name could give different states
        // the same path and the same hash.
        for (const auto& l : g_.layers) {
            if (l.name == layer.name) {
                Debug::LogError(at + ": a second layer named " + Quoted(layer.name) + "; skipped");
                return;
            }
        }
        const auto machine = doc.find("stateMachine");
        // Checked before anything is added, so a refused layer leaves no machines or states behind
        // in the tables.
        if (machine == doc.end() || !machine->is_object() || !HoldsState(*machine)) {
            Debug::LogError(source_ + ", layer " + Quoted(layer.name) + ": its state machine has no state; skipped");
            return;
        }
        if (g_.layers.empty()) layer.defaultWeight = 1.0f;  // the first layer always plays in full
        // Counts accepted layers only. anyState_ grows in the same step, which keeps its lists at
        // the same indices as the layers.
        const int index = static_cast<int>(g_.layers.size());
        g_.layers.push_back(layer);
        anyState_.emplace_back();
        // The top machine takes the layer's name, whatever name its own document gives. AddMachine
        // adds no layers, so back() is still this one.
        g_.layers.back().stateMachine = AddMachine(*machine, layer.name, index, -1);
    }

    // Looks only at the shape: a filled 'states' array here or in any machine below is enough. Its
    // entries may still be refused later, and AddMachine then reports a machine left empty.
    static bool HoldsState(const Json& machine) {
        if (const auto s = machine.find("states"); s != machine.end() && s->is_array() && !s->empty()) return true;
        if (const auto m = machine.find("stateMachines"); m != machine.end() && m->is_array()) {
            for (const Json& child : *m) {
                if (child.is_object() && HoldsState(child)) return true;
            }
        }
        return false;
    }

    bool ValidName(const std::string& name, const std::string& what) const {
        // The dot separates the parts of a path, so Walk would split a name such as "Run.Fast" and
        // never find it whole.
        if (name.empty() || name.find('.') != std::string::npos) {
            Debug::LogError(what + " needs a name without '.' (" + Quoted(name) + "); skipped");
            return false;
        }
        return true;
    }

    // Adds a machine, its states and, by recursion, the machines inside it, and returns its index.
    // The tables grow during the recursion and may move, so entries are reached by index each time
    // and no reference is kept across the calls.
    int AddMachine(const Json& doc, const std::string& name, int layer, int parent) {
        const int index = static_cast<int>(g_.machines.size());
        AnimatorStateMachineDef def;
        def.name = name;
        // A machine "Move" under the top machine of layer "Base" gets "Base.Move"; a parent of -1
        // marks the top machine.
        def.fullPath = parent < 0 ? name : g_.machines[static_cast<size_t>(parent)].fullPath + "." + name;
        def.fullPathHash = AnimatorNameHash(def.fullPath);
        def.layer = layer;
        def.parent = parent;
        // Added before its children, which read the parent's path from the table. Its source entry
        // goes in at the same time, so both lists share their indices.
        g_.machines.push_back(def);
        machineSources_.push_back({&doc, {}, {}});
        const std::string at = MachineAt(index);
        CheckKeys(doc,
                  {"name", "defaultState", "states", "stateMachines", "entryTransitions", "anyStateTransitions",
                   "behaviours", "transitions"},
                  at);
        if (parent < 0 && doc.contains("transitions")) {
            Debug::LogError(at + ": the top state machine has no parent to leave to; its 'transitions' are ignored");
        }
        // States go into the list of children before machines; CompleteMachine relies on that when
        // it picks the first child as the default.
        if (const Json* states = List(doc, "states", at)) {
            for (size_t i = 0; i < states->size(); ++i) AddState((*states)[i], index, at + ", states[" + std::to_string(i) + "]");
        }
        if (const Json* machines = List(doc, "stateMachines", at)) {
            for (size_t i = 0; i < machines->size(); ++i) {
                const Json& child = (*machines)[i];
                const std::string cat = at + ", stateMachines[" + std::to_string(i) + "]";
                if (!child.is_object()) {
                    Debug::LogError(cat + ": must be an object; skipped");
                    continue;
                }
                std::string childName;
                if (!ReadString(child, "name", childName, cat) || !ValidName(childName, cat + ": the state machine")) continue;
                // Tested before the recursion, so that a machine with a taken name adds nothing at
                // all.
                if (!FreeChildName(index, childName, cat)) continue;
                const int childIndex = AddMachine(child, childName, layer, index);
                // Looked up again by index, because the call above may have moved machineSources_.
                machineSources_[static_cast<size_t>(index)].children.emplace_back(
                    childName, AnimatorTarget{AnimatorTargetKind::StateMachine, childIndex});
            }
        }
        if (machineSources_[static_cast<size_t>(index)].children.empty()) {
            Debug::LogError(at + ": holds no state; nothing can play in it");
        }
        return index;
    }

    // States and machines share one set of names within their parent, since a path part may mean
    // either.
    bool FreeChildName(int machine, const std::string& name, const std::string& at) const {
        for (const auto& [n, target] : machineSources_[static_cast<size_t>(machine)].children) {
            if (n == name) {
                Debug::LogError(at + ": " + Quoted(name) + " is already a name in " + MachineAt(machine) + "; skipped");
                return false;
            }
        }
        return true;
    }

    void AddState(const Json& doc, int machine, const std::string& at) {
        if (!doc.is_object()) {
            Debug::LogError(at + ": must be an object; skipped");
            return;
        }
        CheckKeys(doc,
                  {"name", "clip", "speed", "speedParameter", "mirror", "mirrorParameter", "cycleOffset",
                   "cycleOffsetParameter", "tag", "behaviours", "transitions"},
                  at);
        AnimatorStateDef def;
        if (!ReadString(doc, "name", def.name, at) || !ValidName(def.name, at + ": the state")) return;
        if (!FreeChildName(machine, def.name, at)) return;
        // This reference stays valid because no machine is added while a state is read.
        const AnimatorStateMachineDef& owner = g_.machines[static_cast<size_t>(machine)];
        def.fullPath = owner.fullPath + "." + def.name;
        def.fullPathHash = AnimatorNameHash(def.fullPath);
        def.shortNameHash = AnimatorNameHash(def.name);
        def.layer = owner.layer;
        def.machine = machine;
        const std::string sat = source_ + ", state " + Quoted(def.fullPath);
        std::string clip, speedParam, mirrorParam, cycleParam;
        // The results of these reads are not checked: an optional value that cannot be read does
        // not cost the graph the state. Only a missing, dotted or taken name does.
        ReadString(doc, "clip", clip, sat);
        ReadFloat(doc, "speed", def.speed, sat);
        ReadBool(doc, "mirror", def.mirror, sat);
        ReadFloat(doc, "cycleOffset", def.cycleOffset, sat);
        ReadString(doc, "tag", def.tag, sat);
        ReadString(doc, "speedParameter", speedParam, sat);
        ReadString(doc, "mirrorParameter", mirrorParam, sat);
        ReadString(doc, "cycleOffsetParameter", cycleParam, sat);
        def.tagHash = AnimatorNameHash(def.tag);
        if (!clip.empty()) {
            def.clip = g_.FindClip(clip);
            // The state is kept with a clip of -1, so transitions that lead to it still resolve.
            if (def.clip < 0) Debug::LogError(sat + ": no clip named " + Quoted(clip) + "; the state plays without one");
        }
        def.speedParameter = TypedParameter(speedParam, AnimatorControllerParameterType::Float, sat, "speedParameter");
        def.mirrorParameter = TypedParameter(mirrorParam, AnimatorControllerParameterType::Bool, sat, "mirrorParameter");
        def.cycleOffsetParameter =
            TypedParameter(cycleParam, AnimatorControllerParameterType::Float, sat, "cycleOffsetParameter");
        // Taken just before the push, so it is the state's place in both g_.states and
        // stateSources_. The parent's list of children then makes the name known to paths.
        const int index = static_cast<int>(g_.states.size());
        g_.states.push_back(std::move(def));
        stateSources_.push_back({&doc, {}, {}});
        machineSources_[static_cast<size_t>(machine)].children.emplace_back(
            g_.states.back().name, AnimatorTarget{AnimatorTargetKind::State, index});
    }

    // Turns an optional parameter name into its index, or -1 for none. An unknown name or one of
    // the wrong type also gives -1 after a message, so the state falls back to having no such
    // parameter.
    int TypedParameter(const std::string& name, AnimatorControllerParameterType type, const std::string& at,
                       const char* key) const {
        if (name.empty()) return -1;
        const int index = ParameterIndex(name);
        if (index < 0 || g_.parameters[static_cast<size_t>(index)].type != type) {
            Debug::LogError(at + ": '" + key + "' names " + Quoted(name) + ", which is not a " +
                            AnimatorParameterTypeName(type) + " parameter; ignored");
            return -1;
        }
        return index;
    }

    int ParameterIndex(std::string_view name) const {
        for (size_t i = 0; i < g_.parameters.size(); ++i) {
            if (g_.parameters[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Second pass for one machine: its default target, its transitions and its own behaviours. The
    // machine table no longer grows in this pass, so the reference held here stays good.
    void CompleteMachine(int m) {
        const MachineSource& src = machineSources_[static_cast<size_t>(m)];
        const Json& doc = *src.doc;
        const std::string at = MachineAt(m);
        AnimatorStateMachineDef& def = g_.machines[static_cast<size_t>(m)];
        // States are listed before machines, so a machine with both starts in its first state.
        if (!src.children.empty()) def.defaultTarget = src.children.front().second;
        std::string defaultName;
        ReadString(doc, "defaultState", defaultName, at);
        if (!defaultName.empty()) {
            // The default must be a direct child: "Run" is found by its name, while a path such as
            // "Move.Run" is not followed here.
            if (auto child = Child(m, defaultName)) {
                def.defaultTarget = *child;
            } else {
                Debug::LogError(at + ": no state or state machine " + Quoted(defaultName) + " to start in; the first is used");
            }
        }
        std::vector<PendingTransition> entry = ReadTransitions(doc, "entryTransitions", m, m, TransitionList::Entry, at);
        g_.machines[static_cast<size_t>(m)].entryTransitions = Append(entry);
        // An exit machine of -1 makes ReadTransition refuse an exit, as an any-state transition
        // belongs to no single machine it could leave.
        std::vector<PendingTransition> any = ReadTransitions(doc, "anyStateTransitions", m, -1, TransitionList::AnyState, at);
        // Only gathered here: appending at once would put other machines' transitions between
        // those of one layer.
        auto& layerAny = anyState_[static_cast<size_t>(def.layer)];
        layerAny.insert(layerAny.end(), any.begin(), any.end());
        const int parent = g_.machines[static_cast<size_t>(m)].parent;
        if (parent >= 0) {
            // These leave the machine itself, so their targets are read against the parent's
            // names. For "Base.Move", the target "Idle" is first sought as "Base.Idle", and an
            // exit leaves "Base".
            std::vector<PendingTransition> out = ReadTransitions(doc, "transitions", parent, parent, TransitionList::Machine, at);
            g_.machines[static_cast<size_t>(m)].exitTransitions = Append(out);
        }
        machineSources_[static_cast<size_t>(m)].ownBehaviours = ReadBehaviours(doc, at);
    }

    // Second pass for one state. Both targets and exits are read against the machine that holds
    // it, so siblings can be named without a path.
    void CompleteState(int s) {
        const Json& doc = *stateSources_[static_cast<size_t>(s)].doc;
        const int machine = g_.states[static_cast<size_t>(s)].machine;
        const std::string at = source_ + ", state " + Quoted(g_.states[static_cast<size_t>(s)].fullPath);
        std::vector<PendingTransition> list = ReadTransitions(doc, "transitions", machine, machine, TransitionList::State, at);
        g_.states[static_cast<size_t>(s)].transitions = Append(list);
        stateSources_[static_cast<size_t>(s)].ownBehaviours = ReadBehaviours(doc, at);
    }

    // `holder` is the machine whose names the targets are read against; `exitOf` the machine
    // an exit leaves.
    std::vector<PendingTransition> ReadTransitions(const Json& doc, std::string_view key, int holder, int exitOf,
                                                   TransitionList kind, const std::string& at) {
        std::vector<PendingTransition> out;
        const Json* list = List(doc, key, at);
        if (!list) return out;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string tat = at + ", " + std::string(key) + "[" + std::to_string(i) + "]";
            // Refused transitions are dropped and the others keep the document's order.
            if (auto t = ReadTransition((*list)[i], holder, exitOf, kind, tat)) out.push_back(std::move(*t));
        }
        return out;
    }

    // Reads one transition, or gives nothing after any problem that would change when or where it
    // goes. An unsupported interruption is only logged and the transition kept.
    std::optional<PendingTransition> ReadTransition(const Json& doc, int holder, int exitOf, TransitionList kind,
                                                    const std::string& at) {
        if (!doc.is_object()) {
            Debug::LogError(at + ": must be an object; skipped");
            return std::nullopt;
        }
        // Only state and any-state transitions have timing. For the other two kinds the timing
        // keys are left unread and def keeps its defaults.
        const bool timed = kind == TransitionList::State || kind == TransitionList::AnyState;
        if (timed) {
            CheckKeys(doc,
                      {"to", "exit", "conditions", "exitTime", "duration", "fixedDuration", "offset",
                       "canTransitionToSelf", "interruption"},
                      at);
        } else {
            CheckKeys(doc, {"to", "exit", "conditions"}, at);
        }
        PendingTransition t;
        std::string to, interruption = "None";
        bool exit = false;
        if (!ReadString(doc, "to", to, at) || !ReadBool(doc, "exit", exit, at)) return std::nullopt;
        if (timed) {
            // The presence of the key decides, not its value: "exitTime": 0 is a transition with
            // an exit time.
            t.def.hasExitTime = doc.contains("exitTime");
            if (!ReadFloat(doc, "exitTime", t.def.exitTime, at) || !ReadFloat(doc, "duration", t.def.duration, at) ||
                !ReadBool(doc, "fixedDuration", t.def.hasFixedDuration, at) || !ReadFloat(doc, "offset", t.def.offset, at) ||
                !ReadBool(doc, "canTransitionToSelf", t.def.canTransitionToSelf, at) ||
                !ReadString(doc, "interruption", interruption, at)) {
                return std::nullopt;
            }
            if (interruption != "None") {
                Debug::LogError(at + ": interruption " + Quoted(interruption) + " is not supported; the transition cannot be interrupted");
            }
            if (t.def.duration < 0.0f || t.def.exitTime < 0.0f) {
                Debug::LogError(at + ": 'duration' and 'exitTime' cannot be negative; skipped");
                return std::nullopt;
            }
        }
        // True when both or neither are given. With "to" set and exit true both sides are true;
        // with neither set both sides are false.
        if (exit == !to.empty()) {
            Debug::LogError(at + ": needs either 'to' or \"exit\": true; skipped");
            return std::nullopt;
        }
        if (exit) {
            // Entry transitions come with a real machine in exitOf, so their kind has to be tested
            // as well as the index.
            if (exitOf < 0 || kind == TransitionList::Entry) {
                Debug::LogError(at + ": cannot lead to an exit; skipped");
                return std::nullopt;
            }
            t.def.target = {AnimatorTargetKind::Exit, exitOf};
            t.def.exitMachine = exitOf;
        } else {
            auto target = Resolve(holder, to);
            if (!target) {
                Debug::LogError(at + ": no state or state machine " + Quoted(to) + "; skipped");
                return std::nullopt;
            }
            t.def.target = *target;
        }
        if (!ReadConditions(doc, t.conditions, at)) return std::nullopt;
        // A timed transition must have something to wait for. Entry and machine transitions may go
        // without conditions, which makes them unconditional.
        if (timed && !t.def.hasExitTime && t.conditions.empty()) {
            Debug::LogError(at + ": has neither an exit time nor a condition, so it could never wait; skipped");
            return std::nullopt;
        }
        return t;
    }

    // Appends the conditions to out. On false, out may already hold the earlier ones, so the
    // caller must drop the whole transition, as ReadTransition does.
    bool ReadConditions(const Json& doc, std::vector<AnimatorCondition>& out, const std::string& at) const {
        const Json* list = List(doc, "conditions", at);
        // A missing key means no conditions and is fine. A key that is there but gives no list
        // fails, as the transition would otherwise go ahead without the conditions it was meant to
        // have.
        if (!list) return !doc.contains("conditions");
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& c = (*list)[i];
            const std::string cat = at + ", condition " + std::to_string(i);
            // Accepts one to three entries: ["Jump"], ["Jump", "IfNot"] or ["Speed", "Greater",
            // 0.5]. The size tests come first so that no missing entry is read.
            if (!c.is_array() || c.empty() || c.size() > 3 || !c[0].is_string() || (c.size() > 1 && !c[1].is_string()) ||
                (c.size() > 2 && !c[2].is_number())) {
                Debug::LogError(cat + ": must be [parameter, mode, threshold], not " + c.dump() + "; the transition is skipped");
                return false;
            }
            const std::string name = c[0].get<std::string>();
            // A condition of the parameter alone is an "If"; the messages name the mode as read.
            const std::string modeName = c.size() > 1 ? c[1].get<std::string>() : "If";
            const auto mode = ConditionMode(modeName);
            const int param = ParameterIndex(name);
            if (!mode) {
                // c[1] exists here: with a single entry the mode is "If", which is known.
                Debug::LogError(cat + ": unknown mode " + c[1].dump() + "; the transition is skipped");
                return false;
            }
            if (param < 0) {
                Debug::LogError(cat + ": unknown parameter " + Quoted(name) + "; the transition is skipped");
                return false;
            }
            const AnimatorControllerParameterType type = g_.parameters[static_cast<size_t>(param)].type;
            if (!ModeFits(*mode, type)) {
                Debug::LogError(cat + ": " + modeName + " does not apply to the " +
                                AnimatorParameterTypeName(type) + " parameter " + Quoted(name) + "; the transition is skipped");
                return false;
            }
            const bool compares = *mode != AnimatorConditionMode::If && *mode != AnimatorConditionMode::IfNot;
            // If and IfNot need no threshold and store 0, even when a third entry is given.
            if (compares && c.size() < 3) {
                Debug::LogError(cat + ": " + modeName + " needs a threshold; the transition is skipped");
                return false;
            }
            out.push_back({*mode, param, compares ? c[2].get<float>() : 0.0f, type});
        }
        return true;
    }

    // Looks only directly under the machine. FreeChildName keeps the names there unique, so there
    // is at most one match.
    std::optional<AnimatorTarget> Child(int machine, std::string_view name) const {
        for (const auto& [n, target] : machineSources_[static_cast<size_t>(machine)].children) {
            if (n == name) return target;
        }
        return std::nullopt;
    }

    // A dotted path read down from `holder`, else from each machine above it in turn; failing
    // that, a full path from the layer's name.
    std::optional<AnimatorTarget> Resolve(int holder, std::string_view path) const {
        // The nearest machine wins. From "Base.Move", the path "Idle" tries "Base.Move.Idle" and
        // then "Base.Idle".
        for (int m = holder; m >= 0; m = g_.machines[static_cast<size_t>(m)].parent) {
            if (auto t = Walk(m, path)) return t;
        }
        const AnimatorStateMachineDef& h = g_.machines[static_cast<size_t>(holder)];
        const AnimatorLayerDef& layer = g_.layers[static_cast<size_t>(h.layer)];
        // The size test comes first so that the character after the layer's name exists. The dot
        // keeps layer "Base" from matching "Base2.Run"; "Base.Move.Run" goes on as "Move.Run" from
        // the top machine.
        if (path.size() > layer.name.size() && path.substr(0, layer.name.size()) == layer.name &&
            path[layer.name.size()] == '.') {
            return Walk(layer.stateMachine, path.substr(layer.name.size() + 1));
        }
        return std::nullopt;
    }

    // Follows a path one name at a time. "Move.Run" finds the machine "Move" first, then looks for
    // "Run" in it.
    std::optional<AnimatorTarget> Walk(int machine, std::string_view path) const {
        while (true) {
            const size_t dot = path.find('.');
            const auto child = Child(machine, path.substr(0, dot));
            // Ends on a missing name, which gives nothing, or on the last part, which may be a
            // state or a machine.
            if (!child || dot == std::string_view::npos) return child;
            // A state has nothing under it, so a path that goes on past one leads nowhere.
            if (child->kind != AnimatorTargetKind::StateMachine) return std::nullopt;
            machine = child->index;
            path = path.substr(dot + 1);
        }
    }

    // Adds the behaviours declared on one machine or state to the graph and returns their indices.
    // Those inherited from the machines around it are joined on later, in MakeBehaviourSlots.
    std::vector<int> ReadBehaviours(const Json& doc, const std::string& at) {
        std::vector<int> out;
        const Json* list = List(doc, "behaviours", at);
        if (!list) return out;
        const ComponentRegistry& registry = ComponentRegistry::Inst();
        const TypeInfo* base = registry.Find<StateMachineBehaviour>();
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& b = (*list)[i];
            const std::string bat = at + ", behaviours[" + std::to_string(i) + "]";
            if (!b.is_object()) {
                Debug::LogError(bat + ": must be an object; skipped");
                continue;
            }
            CheckKeys(b, {"type", "fields"}, bat);
            AnimatorBehaviourDef def;
            if (!ReadString(b, "type", def.typeName, bat)) continue;
            def.type = registry.Find(def.typeName);
            // Refuses a type that is unknown, does not derive from the behaviour base or cannot be
            // created. The last test comes after the null check on type because it reads through
            // it.
            if (!def.type || !base || !registry.IsA(*def.type, *base) || !def.type->create) {
                Debug::LogError(bat + ": " + Quoted(def.typeName) + " is not a registered state machine behaviour; skipped");
                continue;
            }
            def.hooks = def.type->replacedHooks;
            // Collects the casts from the class up to the behaviour base, one for each step. For B
            // derived from A derived from the base, that is B to A, then A to the base. The IsA
            // test above means the walk ends at base.
            for (const TypeInfo* t = def.type; t != base; t = registry.Find(*t->base)) def.toBehaviour.push_back(t->toBase);
            if (const auto f = b.find("fields"); f != b.end()) {
                if (!f->is_object()) {
                    Debug::LogError(bat + ": 'fields' must be an object; the defaults are used");
                } else {
                    def.fields = *f;
                }
            }
            // Missing or refused fields become an empty object, so later code has an object to
            // walk.
            if (def.fields.is_null()) def.fields = Json::object();
            // Fields that hold references get no prepared list, as the objects they name are not
            // known while the graph is built.
            if (!NamesObjects(def.fields)) def.plainFields = PlainFields(registry, def);
            def.where = bat + " (" + def.typeName + ")";
            out.push_back(static_cast<int>(g_.behaviours.size()));
            g_.behaviours.push_back(std::move(def));
        }
        return out;
    }

    // Empty when some field is not the class's: such a document is read (and its problem
    // logged) for every animator.
    static std::vector<std::pair<const FieldInfo*, int>> PlainFields(const ComponentRegistry& registry,
                                                                     const AnimatorBehaviourDef& def) {
        std::vector<std::pair<const FieldInfo*, int>> out;
        for (const auto& [key, value] : def.fields.items()) {
            const FieldInfo* field = nullptr;
            int depth = 0;
            // Searches the class first and then its bases, so a field of the derived class hides
            // one of the same name below it. depth counts the steps up: 0 is the class itself, 1
            // its direct base.
            for (const TypeInfo* t = def.type; t && !field; t = t->base ? registry.Find(*t->base) : nullptr, ++depth) {
                field = t->OwnField(key);
                if (field) out.emplace_back(field, depth);
            }
            // One unknown key discards the whole list. A list that is returned filled thus has one
            // pair for each item, in the items' order.
            if (!field) return {};
        }
        return out;
    }

    // Moves a list into the graph's tables and returns where it lies. With 10 transitions present,
    // a list of 3 gives {10, 3}; an empty list gives a count of 0.
    AnimatorRange Append(const std::vector<PendingTransition>& list) {
        AnimatorRange range{static_cast<int>(g_.transitions.size()), static_cast<int>(list.size())};
        for (const PendingTransition& t : list) {
            AnimatorTransitionDef def = t.def;
            // The range must be taken before the insert, while the size of the table is still the
            // index of the first new condition.
            def.conditions = {static_cast<int>(g_.conditions.size()), static_cast<int>(t.conditions.size())};
            g_.conditions.insert(g_.conditions.end(), t.conditions.begin(), t.conditions.end());
            g_.transitions.push_back(def);
        }
        return range;
    }

    // Adds the behaviours of a machine and of each one around it, from the inside out. Only
    // indices are added, so many states share one behaviour definition.
    void AppendMachineChain(int machine) {
        for (int m = machine; m >= 0; m = g_.machines[static_cast<size_t>(m)].parent) {
            for (int b : machineSources_[static_cast<size_t>(m)].ownBehaviours) g_.behaviourSlots.push_back(b);
        }
    }

    // Joins the hook bits of a run of slots. A bit that is clear means that no behaviour there
    // replaces that hook.
    std::uint32_t HooksOf(AnimatorRange slots) const {
        std::uint32_t hooks = 0;
        for (int k = 0; k < slots.count; ++k) {
            hooks |= g_.behaviours[static_cast<size_t>(g_.behaviourSlots[static_cast<size_t>(slots.first + k)])].hooks;
        }
        return hooks;
    }

    bool HoldsStill(AnimatorRange slots) const {
        constexpr std::uint32_t move = StateMachineBehaviour::StateMoveHook;
        constexpr std::uint32_t call = StateMachineBehaviour::StateMoveCallHook;
        for (int k = 0; k < slots.count; ++k) {
            const std::uint32_t hooks =
                g_.behaviours[static_cast<size_t>(g_.behaviourSlots[static_cast<size_t>(slots.first + k)])].hooks;
            // True for a behaviour that has the move bit without the call bit. One such behaviour
            // decides for the whole run, even when another has both bits.
            if ((hooks & (move | call)) == move) return true;
        }
        return false;
    }

    // Gives each state and machine one unbroken run of behaviour slots, with its own first and
    // then those of the machines around it. For a state with behaviour 4 in a machine with 1,
    // under a top machine with 0, the run is 4, 1, 0.
    void MakeBehaviourSlots() {
        for (size_t s = 0; s < g_.states.size(); ++s) {
            const int first = static_cast<int>(g_.behaviourSlots.size());
            for (int b : stateSources_[s].ownBehaviours) g_.behaviourSlots.push_back(b);
            AppendMachineChain(g_.states[s].machine);
            g_.states[s].behaviours = {first, static_cast<int>(g_.behaviourSlots.size()) - first};
            g_.states[s].hooks = HooksOf(g_.states[s].behaviours);
            g_.states[s].holdsRootStill = HoldsStill(g_.states[s].behaviours);
        }
        // Machines get runs of their own, since a state's run begins with the state's behaviours
        // and so cannot stand in for its machine's.
        for (size_t m = 0; m < g_.machines.size(); ++m) {
            const int first = static_cast<int>(g_.behaviourSlots.size());
            AppendMachineChain(static_cast<int>(m));
            g_.machines[m].behaviours = {first, static_cast<int>(g_.behaviourSlots.size()) - first};
            g_.machines[m].hooks = HooksOf(g_.machines[m].behaviours);
        }
    }

    std::string MachineAt(int machine) const {
        return source_ + ", state machine " + Quoted(g_.machines[static_cast<size_t>(machine)].fullPath);
    }

    ControllerGraph& g_;
    std::string source_;
    // Same indices as g_.machines, and stateSources_ the same as g_.states; each pair must grow
    // together.
    std::vector<MachineSource> machineSources_;
    std::vector<MachineSource> stateSources_;
    std::vector<std::vector<PendingTransition>> anyState_;
};

}  // namespace

}  // namespace ControllerGraphLocal

const char* AnimatorParameterTypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "Float";
        case AnimatorControllerParameterType::Int: return "Int";
        case AnimatorControllerParameterType::Bool: return "Bool";
        case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

// Builds a graph from a document, or returns null when it is not an object. Other problems are
// logged and leave a graph that may lack entries, or even have no layers.
std::shared_ptr<const ControllerGraph> ControllerGraph::Build(const nlohmann::json& document, std::string name) {
    const std::string source = "controller " + AnimationJson::Quoted(name);
    if (!document.is_object()) {
        Debug::LogError(source + ": must be a JSON object");
        return nullptr;
    }
    auto graph = std::make_shared<ControllerGraph>();
    graph->name = std::move(name);
    // The builder lives for this statement only, and its pointers into the document go with it, so
    // the graph does not need the document afterwards.
    ControllerGraphLocal::GraphBuilder(*graph, source).Run(document);
    // Needs the finished tables, because it stores indices into them and reads the final ranges.
    graph->Index();
    return graph;
}

// Derives all lookup data from the tables. Each list and table is emptied first, so another call
// starts afresh instead of adding to the old entries.
void ControllerGraph::Index() {
    parameterByHash_ = {};
    parameterByName_ = {};
    triggerParameters.clear();
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].type == AnimatorControllerParameterType::Trigger) triggerParameters.push_back(static_cast<int>(i));
        if (!parameterByHash_.Insert(parameters[i].nameHash, static_cast<int>(i))) {
            Debug::LogError("controller " + AnimationJson::Quoted(name) + ": parameter " +
                            AnimationJson::Quoted(parameters[i].name) + " shares its hash with another; only the first is found");
            // Leaves the parameter out of the name table too, so that both tables find the same
            // parameters.
            continue;
        }
        // Only those the name hash finds: another name then goes the name hash's way.
        parameterByName_.Insert(ControllerGraphLocal::QuickNameHash(parameters[i].name), static_cast<int>(i));
    }
    // One table for each layer, as the same state name may occur in several layers.
    stateByPath_.assign(layers.size(), {});
    stateByName_.assign(layers.size(), {});
    for (size_t i = 0; i < states.size(); ++i) {
        const AnimatorStateDef& s = states[i];
        if (!stateByPath_[static_cast<size_t>(s.layer)].Insert(s.fullPathHash, static_cast<int>(i))) {
            Debug::LogError("controller " + AnimationJson::Quoted(name) + ": state " + AnimationJson::Quoted(s.fullPath) +
                            " shares its hash with another; only the first is found");
        }
        // A repeated short name is no error: "Base.Move.Idle" and "Base.Jump.Idle" are both
        // "Idle". The first in the table is found, and the others need their full path.
        stateByName_[static_cast<size_t>(s.layer)].Insert(s.shortNameHash, static_cast<int>(i));
    }
    machineByPath_ = {};
    for (size_t i = 0; i < machines.size(); ++i) machineByPath_.Insert(machines[i].fullPathHash, static_cast<int>(i));
    for (AnimatorStateDef& s : states) {
        s.timedTransitions = false;
        for (int i = 0; i < s.transitions.count; ++i) {
            // Set when at least one of the state's own transitions has an exit time; any-state
            // transitions are not counted.
            s.timedTransitions = s.timedTransitions || transitions[static_cast<size_t>(s.transitions.first + i)].hasExitTime;
        }
    }
    ikPass = std::any_of(layers.begin(), layers.end(), [](const AnimatorLayerDef& l) { return l.ikPass; });
    // Marks each parameter that opens a group in at least one layer. AnimatorParameters copies
    // these flags in Reset, so they must be complete before an animator uses the graph.
    anyStateGateParameters.assign(parameters.size(), false);
    for (AnimatorLayerDef& layer : layers) {
        GroupAnyState(layer);
        for (const AnimatorGatedTransitions& group : layer.anyStateGroups) {
            anyStateGateParameters[static_cast<size_t>(group.gate)] = true;
        }
    }
}

// Most any-state transitions wait for a trigger; a step need only look at those whose
// trigger is on.
void ControllerGraph::GroupAnyState(AnimatorLayerDef& layer) const {
    layer.anyStateUngated.clear();
    layer.anyStateGroups.clear();
    layer.anyStateGroupByGate.assign(parameters.size(), -1);
    layer.anyStateTimed.clear();
    for (int i = 0; i < layer.anyStateTransitions.count; ++i) {
        const int index = layer.anyStateTransitions.first + i;
        const AnimatorTransitionDef& t = transitions[static_cast<size_t>(index)];
        // Listed whether or not it has a gate, so a timed transition stands both here and in one
        // of the other two lists.
        if (t.hasExitTime) layer.anyStateTimed.push_back(index);
        int gate = -1;
        // The first If condition becomes the gate, be it on a bool or a trigger. With "Speed
        // Greater 1" and then "Jump If", the gate is Jump. IfNot cannot be one, as it holds while
        // the parameter is off.
        for (int c = 0; c < t.conditions.count && gate < 0; ++c) {
            const AnimatorCondition& condition = conditions[static_cast<size_t>(t.conditions.first + c)];
            if (condition.mode == AnimatorConditionMode::If) gate = condition.parameter;
        }
        if (gate < 0) {
            layer.anyStateUngated.push_back(index);
            continue;
        }
        // Refers into the table by parameter, not into the groups, so adding a group below leaves
        // it valid. -1 means that the parameter has no group yet.
        int& group = layer.anyStateGroupByGate[static_cast<size_t>(gate)];
        if (group < 0) {
            group = static_cast<int>(layer.anyStateGroups.size());
            layer.anyStateGroups.push_back({gate, {}});
        }
        // Transitions are visited in table order, so the indices in each group rise.
        layer.anyStateGroups[static_cast<size_t>(group)].transitions.push_back(index);
    }
}

// Adds an entry unless its hash is present, in which case the first one stays and false is
// returned. The index must not be negative, as a negative one marks an empty slot.
bool AnimatorHashIndex::Insert(int hash, int index) {
    if (Find(hash) >= 0) return false;
    // At most half the slots are filled, so a search meets an empty one and ends. With 8 slots the
    // fifth entry makes 10 > 8 and grows the table; an empty table grows at the first.
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const size_t mask = slots_.size() - 1;
    size_t i = Home(hash);
    while (slots_[i].index >= 0) i = (i + 1) & mask;
    slots_[i] = {hash, index};
    ++count_;
    return true;
}

int AnimatorHashIndex::Find(int hash) const {
    if (slots_.empty()) return -1;
    const size_t mask = slots_.size() - 1;
    // Starts at the hash's home slot and goes on slot by slot, wrapping at the end; the mask works
    // because the size is a power of two. An empty slot means absent, as entries are never removed
    // one by one.
    for (size_t i = Home(hash);; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.index < 0) return -1;
        if (s.hash == hash) return s.index;
    }
}

// The top bits of a multiplicative hash, as hashes of similar names may share their low bits.
size_t AnimatorHashIndex::Home(int hash) const {
    // With 3 bits the shift by 29 leaves 0 to 7, one value for each of 8 slots. It needs bits_
    // above 0, since a shift by 32 is undefined; Find and Insert come here only once there are
    // slots.
    return static_cast<size_t>((static_cast<std::uint32_t>(hash) * 2654435769u) >> (32 - bits_));
}

// Moves the entries to a larger table of at least 8 slots. Each has to be inserted anew because
// its home slot depends on bits_.
void AnimatorHashIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    bits_ = std::max(3, bits_ + 1);
    slots_.assign(size_t{1} << bits_, Slot{});
    // Insert counts the entries again. They filled at most half of the old table, so none of these
    // calls can grow the new one.
    count_ = 0;
    for (const Slot& s : old) {
        if (s.index >= 0) Insert(s.hash, s.index);
    }
}

int ControllerGraph::FindParameter(int nameHash) const { return parameterByHash_.Find(nameHash); }

// The quick hash may give the same value for different names, so the name itself is compared. -1
// means that this table does not have it, which leaves the lookup by name hash to try.
int ControllerGraph::FindParameter(std::string_view parameterName) const {
    const int index = parameterByName_.Find(ControllerGraphLocal::QuickNameHash(parameterName));
    return index >= 0 && parameters[static_cast<size_t>(index)].name == parameterName ? index : -1;
}

// Finds a state by the hash of its full path or, failing that, its own name, and returns its index
// among the states of all layers. A negative layer tries each in order, and the first with a match
// answers.
int ControllerGraph::FindState(int layer, int hash) const {
    if (layer < 0) {
        for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
            if (const int s = FindState(l, hash); s >= 0) return s;
        }
        return -1;
    }
    if (layer >= static_cast<int>(stateByPath_.size())) return -1;
    // The full path comes first because it names one state, while a short name may be shared.
    if (const int s = stateByPath_[static_cast<size_t>(layer)].Find(hash); s >= 0) return s;
    return stateByName_[static_cast<size_t>(layer)].Find(hash);
}

int ControllerGraph::FindStateMachine(int fullPathHash) const {
    return machineByPath_.Find(fullPathHash);
}

// A plain search in table order, which AddState uses for each state that names a clip; -1 when
// there is none of that name.
int ControllerGraph::FindClip(std::string_view clipName) const {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i]->name() == clipName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Engine
