/*
 * Compiles a line-based controller script into the indented JSON text of a controller document. A
 * first pass splits each row into tokens and stores parameters, layers, clips and states at once,
 * while behaviours, defaults and transitions are queued; a second pass completes those once all
 * paths are known. Machines, states and layers live in flat tables that refer to each other by
 * index, with a map from full dotted path to table entry. Errors are logged and counted rather
 * than thrown, so one run reports as many as it can, and the JSON is written only when the count
 * is zero.
 */
#include "engine/animation/ControllerScript.h"

#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace ControllerScriptLocal {

namespace {

using Json = nlohmann::ordered_json;

struct Token {
    std::string text;
    bool quoted = false;
};

// One `go` line. `to` stays empty when `exit` is set, and `body` holds just the options that were
// written, under their document keys, so an option left out is absent from the output too.
struct Transition {
    int line = 0;
    std::string to;
    bool exit = false;
    Json body = Json::object();
};

struct Behaviour {
    std::string type;
    Json fields = Json::object();
};

// A state is found through its path in the compiler's node map; here it keeps its own short name
// and the index of the machine that holds it, which is where its transitions start looking for
// their targets.
struct State {
    std::string name;
    int machine = -1;
    Json props = Json::object();
    std::vector<Behaviour> behaviours;
    std::vector<Transition> transitions;
};

// `index` points into the state table when `isState` is set and into the machine table otherwise,
// so check the flag before using it.
struct Child {
    bool isState = false;
    int index = -1;
};

// A node of the machine tree. `parent` is -1 just for a layer's root, and `path` is the full
// dotted path, e.g. name `Run` under `Base.Move` has path `Base.Move.Run`.
struct Machine {
    std::string name;
    std::string path;
    int parent = -1;
    int layer = -1;
    std::vector<Child> children;
    // Short name of the child, not its path; empty when the script sets no default, and then no
    // key is written.
    std::string defaultState;
    std::vector<Behaviour> behaviours;
    std::vector<Transition> entry;
    // Taken after this machine is left, so their targets are looked up from the parent machine,
    // not from this one.
    std::vector<Transition> leave;
    // Filled for layer roots only; `go any` on a deeper machine is refused.
    std::vector<Transition> any;
};

struct Layer {
    std::string name;
    Json props = Json::object();
    int root = -1;
};

// A line waiting for every state to exist: behaviours, defaults and transitions may name
// states declared further down.
struct Deferred {
    int line = 0;
    std::vector<Token> tokens;
};

// Indented JSON with lists of plain values kept on one line, which keeps vectors and
// conditions readable in review.
void Write(const Json& value, int depth, std::string& out) {
    // `pad` indents the items and `close` the closing bracket one level less: at depth 1 they are
    // four and two spaces.
    const std::string pad(static_cast<size_t>(depth + 1) * 2, ' ');
    const std::string close(static_cast<size_t>(depth) * 2, ' ');
    if (value.is_object() && !value.empty()) {
        out += "{\n";
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            if (!first) out += ",\n";
            first = false;
            out += pad + Json(key).dump() + ": ";
            Write(item, depth + 1, out);
        }
        out += "\n" + close + "}";
        return;
    }
    if (value.is_array() && !value.empty()) {
        // Only objects directly in the list break it over several lines. A list of lists still
        // counts as flat, so conditions such as [["Speed", "Greater", 0.5], ["Jump"]] stay on one
        // line.
        bool flat = true;
        for (const Json& item : value) flat = flat && !item.is_object();
        if (flat) {
            out += "[";
            for (size_t i = 0; i < value.size(); ++i) {
                if (i > 0) out += ", ";
                Write(value[i], depth + 1, out);
            }
            out += "]";
            return;
        }
        out += "[\n";
        for (size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ",\n";
            out += pad;
            Write(value[i], depth + 1, out);
        }
        out += "\n" + close + "]";
        return;
    }
    // Plain values end here, and so do empty objects and lists, which come out as {} and []
    // without a line break inside.
    out += value.dump();
}

// Accepts the text only when the whole of it is one finite number. `1.5x` fails because characters
// are left over, and `inf` or `nan`, which from_chars does read, fail on the last test, since JSON
// has no way to write them. `out` may have been written even when the result is false.
bool ParseNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// `12` passes; `1.5` stops at the point and is refused, as is a number too large for an int.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The cast matters: isalnum is undefined for negative values, which a plain char can have for
// bytes beyond ASCII.
bool IsWord(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.')) return false;
    }
    return true;
}

// Holds the tables for one script. Nothing resets them, so an object is good for a single Run.
// Entries refer to each other by index instead of by pointer because the vectors move their
// elements as they grow.
class ScriptCompiler {
public:
    explicit ScriptCompiler(std::string_view source) : source_(source) {}

    // Runs both passes, then the checks that concern the whole script, and returns the JSON with a
    // final line break, or nullopt when anything was reported on the way.
    std::optional<std::string> Run(std::string_view text) {
        int line = 0;
        size_t start = 0;
        // `<=` lets a start equal to the size through: a text that ends in a line break has one
        // last empty row, which gives no tokens. The loop ends at the row with no line break after
        // it.
        while (start <= text.size()) {
            const size_t nl = text.find('\n', start);
            const std::string_view row = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
            ++line;
            std::vector<Token> tokens;
            // A row that cannot be split has reported its error already and is dropped; blank and
            // comment rows give no tokens and are skipped without one.
            if (Tokenize(row, line, tokens) && !tokens.empty()) Declare(line, tokens);
            if (nl == std::string_view::npos) break;
            start = nl + 1;
        }
        // Must come after the loop above, since these lines may name states and parameters from
        // any row. They run in script order, which sets the order of transitions and behaviours in
        // the output.
        for (const Deferred& d : deferred_) Complete(d.line, d.tokens);
        if (name_.empty()) Error(0, "no 'controller <name>' line");
        if (layers_.empty()) Error(0, "no 'layer' line");
        for (const Layer& l : layers_) {
            if (!HoldsState(l.root)) Error(0, "layer '" + l.name + "' has no state");
        }
        if (errors_ > 0) return std::nullopt;
        std::string out;
        Write(Document(), 0, out);
        return out + "\n";
    }

private:
    // Returns nothing so that a handler can write `return Error(...)` and leave in one statement.
    // The count alone decides whether Run gives a result; logging does not stop the compile.
    void Error(int line, const std::string& message) {
        ++errors_;
        Debug::LogError(source_ + ":" + std::to_string(line) + ": " + message);
    }

    // Splits a row at white space, which includes the carriage return of a CRLF ending. Text in
    // quotes becomes one token without its quotes, while a bare token keeps any quotes and
    // brackets inside it for the JSON parser to read later.
    bool Tokenize(std::string_view row, int line, std::vector<Token>& out) {
        size_t i = 0;
        while (i < row.size()) {
            const char c = row[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
                continue;
            }
            // Looked at only where a token would begin, so a # inside a word, as in `a#b`, is part
            // of that word.
            if (c == '#') break;
            Token token;
            if (c == '"') {
                token.quoted = true;
                ++i;
                bool closed = false;
                while (i < row.size()) {
                    // Here a backslash is dropped and the next character taken as it is: \" gives
                    // a quote and \n gives the letter n, not a line break.
                    if (row[i] == '\\' && i + 1 < row.size()) {
                        token.text += row[i + 1];
                        i += 2;
                    } else if (row[i] == '"') {
                        closed = true;
                        ++i;
                        break;
                    } else {
                        token.text += row[i++];
                    }
                }
                if (!closed) {
                    Error(line, "a text in quotes is not closed");
                    return false;
                }
            } else {
                // A list or object value stays one token, spaces and all.
                int depth = 0;
                // Inside a JSON text, brackets are not counted and spaces do not end the token:
                // `label="a ] b"` is one token, quotes included.
                bool inText = false;
                while (i < row.size() && (depth > 0 || inText || !std::isspace(static_cast<unsigned char>(row[i])))) {
                    const char d = row[i];
                    if (inText) {
                        // Copies the backslash now and the escaped character below, so an escaped
                        // quote does not end the text. Both stay in the token, because the JSON
                        // parser is the one to decode them.
                        if (d == '\\' && i + 1 < row.size()) token.text += row[i++];
                        else if (d == '"') inText = false;
                    } else if (d == '"') {
                        inText = true;
                    } else if (d == '[' || d == '{') {
                        ++depth;
                    } else if (d == ']' || d == '}') {
                        --depth;
                    }
                    token.text += row[i++];
                }
                // Also catches a closing bracket with none open, which leaves the depth at -1.
                if (depth != 0 || inText) {
                    Error(line, "unbalanced brackets or quotes in '" + token.text + "'");
                    return false;
                }
            }
            out.push_back(std::move(token));
        }
        return true;
    }

    // First pass. What is handled here directly can refer only to lines above it: a key, an event
    // or a state needs its clip declared earlier, and a state needs its layer.
    void Declare(int line, const std::vector<Token>& t) {
        const std::string& what = t[0].text;
        if (what == "controller") return Controller(line, t);
        if (what == "param") return Param(line, t);
        if (what == "layer") return AddLayer(line, t);
        if (what == "clip") return AddClip(line, t);
        if (what == "key") return AddKey(line, t);
        if (what == "event") return AddEvent(line, t);
        if (what == "state") return AddState(line, t);
        if (what == "behaviour" || what == "default" || what == "go") {
            deferred_.push_back({line, t});
            return;
        }
        Error(line, "unknown declaration '" + what + "'");
    }

    // Second pass. Declare queues just three words, so whatever is neither of the first two is a
    // `go` line.
    void Complete(int line, const std::vector<Token>& t) {
        if (t[0].text == "behaviour") return AddBehaviour(line, t);
        if (t[0].text == "default") return SetDefault(line, t);
        return AddTransition(line, t);
    }

    void Controller(int line, const std::vector<Token>& t) {
        if (t.size() != 2) return Error(line, "expected: controller <name>");
        if (!name_.empty()) return Error(line, "a second 'controller' line");
        name_ = t[1].text;
    }

    // Builds the whole entry before it is stored, so a line with an error adds nothing. The
    // default is written only when given: `param Speed float 1.5` becomes name, type `Float` and
    // default 1.5, while `param Jump trigger` has no default key.
    void Param(int line, const std::vector<Token>& t) {
        if (t.size() < 3 || t.size() > 4) return Error(line, "expected: param <name> float|int|bool|trigger [default]");
        Json p = {{"name", t[1].text}};
        const std::string& type = t[2].text;
        if (type == "float") {
            p["type"] = "Float";
            double v = 0;
            if (t.size() == 4) {
                if (!ParseNumber(t[3].text, v)) return Error(line, "the default of a float must be a number");
                p["default"] = v;
            }
        } else if (type == "int") {
            p["type"] = "Int";
            int v = 0;
            if (t.size() == 4) {
                if (!ParseInt(t[3].text, v)) return Error(line, "the default of an int must be a whole number");
                p["default"] = v;
            }
        } else if (type == "bool") {
            p["type"] = "Bool";
            if (t.size() == 4) {
                if (t[3].text != "true" && t[3].text != "false") return Error(line, "the default of a bool is true or false");
                p["default"] = t[3].text == "true";
            }
        } else if (type == "trigger") {
            p["type"] = "Trigger";
            if (t.size() == 4) return Error(line, "a trigger has no default");
        } else {
            return Error(line, "unknown parameter type '" + type + "'");
        }
        for (const Json& q : params_) {
            if (q["name"] == t[1].text) return Error(line, "parameter '" + t[1].text + "' declared twice");
        }
        params_.push_back(std::move(p));
    }

    // Adds a layer together with its root machine, which has the layer's name as its path. The
    // root is registered as a node, so state paths can start from it and `default`, `behaviour`
    // and `go any` can name it.
    void AddLayer(int line, const std::vector<Token>& t) {
        if (t.size() < 2) return Error(line, "expected: layer <name> [weight <w>] [ik]");
        if (FindLayer(t[1].text) >= 0) return Error(line, "layer '" + t[1].text + "' declared twice");
        Layer layer;
        layer.name = t[1].text;
        for (size_t i = 2; i < t.size(); ++i) {
            double v = 0;
            if (t[i].text == "ik") {
                layer.props["ikPass"] = true;
            } else if (t[i].text == "weight" && i + 1 < t.size() && ParseNumber(t[i + 1].text, v)) {
                layer.props["weight"] = v;
                ++i;
            } else {
                return Error(line, "unknown layer option '" + t[i].text + "'");
            }
        }
        Machine root;
        root.name = root.path = layer.name;
        // Both indexes are the sizes before the push, so they equal the positions the new entries
        // get. The layer and its root must be pushed in this same call or the two links would be
        // off.
        root.layer = static_cast<int>(layers_.size());
        layer.root = static_cast<int>(machines_.size());
        machines_.push_back(std::move(root));
        nodes_[layer.name] = {false, layer.root};
        layers_.push_back(std::move(layer));
    }

    // Reads exactly three numbers with commas and no spaces, since a space would have ended the
    // token: `0,1.5,-2` becomes [0, 1.5, -2]. It reports its own error, so callers just return,
    // and `out` is set only on success.
    bool Vector(int line, const std::string& text, Json& out) {
        Json v = Json::array();
        size_t start = 0;
        while (true) {
            const size_t comma = text.find(',', start);
            double n = 0;
            if (!ParseNumber(std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start), n)) {
                Error(line, "expected x,y,z numbers, not '" + text + "'");
                return false;
            }
            v.push_back(n);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (v.size() != 3) {
            Error(line, "expected three numbers x,y,z, not '" + text + "'");
            return false;
        }
        out = std::move(v);
        return true;
    }

    int FindClip(const std::string& name) const {
        for (size_t i = 0; i < clips_.size(); ++i) {
            if (clips_[i]["name"] == name) return static_cast<int>(i);
        }
        return -1;
    }

    // A clip is stored only when its whole line is good. After a bad `clip` line, later keys,
    // events and states that use the name are reported as well, which is why the first error is
    // the one to look at.
    void AddClip(int line, const std::vector<Token>& t) {
        double length = 0;
        if (t.size() < 3 || !ParseNumber(t[2].text, length) || length <= 0) {
            return Error(line, "expected: clip <name> <length above 0> [loop] [move x,y,z] [turn x,y,z]");
        }
        if (FindClip(t[1].text) >= 0) return Error(line, "clip '" + t[1].text + "' declared twice");
        Json clip = {{"name", t[1].text}, {"length", length}};
        Json motion = Json::object();
        for (size_t i = 3; i < t.size(); ++i) {
            const std::string& o = t[i].text;
            if (o == "loop") {
                clip["loop"] = true;
            } else if ((o == "move" || o == "turn") && i + 1 < t.size()) {
                Json v;
                if (!Vector(line, t[++i].text, v)) return;
                motion[o == "move" ? "position" : "rotation"] = v;
            } else {
                return Error(line, "unknown clip option '" + o + "'");
            }
        }
        // `move` and `turn` give a rootMotion with a position or rotation and no `keys`; AddKey
        // relies on that difference to tell even motion from keyed motion.
        if (!motion.empty()) clip["rootMotion"] = motion;
        clips_.push_back(std::move(clip));
    }

    // Appends one root motion key to a clip declared above. Keys are kept in the order of their
    // lines, and the rotation is present only when `turn` was given.
    void AddKey(int line, const std::vector<Token>& t) {
        double time = 0;
        if (t.size() < 4 || !ParseNumber(t[2].text, time)) return Error(line, "expected: key <clip> <time> x,y,z [turn x,y,z]");
        const int c = FindClip(t[1].text);
        if (c < 0) return Error(line, "no clip '" + t[1].text + "' declared above");
        Json key = {{"time", time}};
        Json position;
        if (!Vector(line, t[3].text, position)) return;
        key["position"] = position;
        if (t.size() == 6 && t[4].text == "turn") {
            Json rotation;
            if (!Vector(line, t[5].text, rotation)) return;
            key["rotation"] = rotation;
        } else if (t.size() != 4) {
            return Error(line, "expected: key <clip> <time> x,y,z [turn x,y,z]");
        }
        Json& clip = clips_[static_cast<size_t>(c)];
        // A rootMotion without `keys` came from move or turn on the clip line. One that has them
        // was started by an earlier key line and can take more.
        if (clip.contains("rootMotion") && !clip["rootMotion"].contains("keys")) {
            return Error(line, "clip '" + t[1].text + "' already moves evenly (move/turn); keys cannot be added");
        }
        // For the first key nothing exists here yet: indexing creates the rootMotion object and
        // push_back turns the null `keys` into a list.
        clip["rootMotion"]["keys"].push_back(std::move(key));
    }

    // Options come as name and value pairs, hence the step of two. A value of the wrong kind, such
    // as `int 2.5`, matches no branch and ends in the bad option error.
    void AddEvent(int line, const std::vector<Token>& t) {
        double time = 0;
        if (t.size() < 4 || !ParseNumber(t[2].text, time)) {
            return Error(line, "expected: event <clip> <time> <function> [int n] [float f] [text t] [object path]");
        }
        const int c = FindClip(t[1].text);
        if (c < 0) return Error(line, "no clip '" + t[1].text + "' declared above");
        Json e = {{"time", time}, {"function", t[3].text}};
        for (size_t i = 4; i < t.size(); i += 2) {
            if (i + 1 >= t.size()) return Error(line, "option '" + t[i].text + "' needs a value");
            const std::string& o = t[i].text;
            const std::string& v = t[i + 1].text;
            double n = 0;
            int k = 0;
            if (o == "int" && ParseInt(v, k)) e["int"] = k;
            else if (o == "float" && ParseNumber(v, n)) e["float"] = n;
            else if (o == "text") e["text"] = v;
            else if (o == "object") e["object"] = v.rfind("path:", 0) == 0 ? v : "path:" + v;
            else return Error(line, "bad event option '" + o + " " + v + "'");
        }
        clips_[static_cast<size_t>(c)]["events"].push_back(std::move(e));
    }

    int FindLayer(const std::string& name) const {
        for (size_t i = 0; i < layers_.size(); ++i) {
            if (layers_[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // The machine at `path`, made (with the machines above it) when missing; -1 on error.
    int EnsureMachine(int line, const std::string& path) {
        // The end of the recursion: going up from `Base.Move.Fast`, it stops at the nearest
        // machine that exists, at the latest the layer's root. A state found on the way is an
        // error, as states hold no children.
        if (auto it = nodes_.find(path); it != nodes_.end()) {
            if (it->second.isState) {
                Error(line, "'" + path + "' is a state, not a state machine");
                return -1;
            }
            return it->second.index;
        }
        // With no dot left, the name would have to be a layer, and layers are made only by a
        // `layer` line, never here.
        const size_t dot = path.rfind('.');
        if (dot == std::string::npos) {
            Error(line, "'" + path + "' does not start with a declared layer");
            return -1;
        }
        // The parent comes first, because its own call may add machines. The index for this one is
        // taken only after that.
        const int parent = EnsureMachine(line, path.substr(0, dot));
        if (parent < 0) return -1;
        Machine m;
        m.name = path.substr(dot + 1);
        m.path = path;
        m.parent = parent;
        m.layer = machines_[static_cast<size_t>(parent)].layer;
        if (m.name.empty()) {
            Error(line, "empty name in '" + path + "'");
            return -1;
        }
        const int index = static_cast<int>(machines_.size());
        machines_.push_back(std::move(m));
        machines_[static_cast<size_t>(parent)].children.push_back({false, index});
        nodes_[path] = {false, index};
        return index;
    }

    // Adds a state and, through EnsureMachine, the machines its path goes through; they have no
    // line of their own. `state Base.Move.Run` makes machine `Move` under layer `Base` if it is
    // new, then state `Run` in it.
    void AddState(int line, const std::vector<Token>& t) {
        if (t.size() < 2) return Error(line, "expected: state <layer.machine...state> [options]");
        const std::string& path = t[1].text;
        // Machines share this map, so after `state Base.Move.Run` a line `state Base.Move` is
        // refused too.
        if (nodes_.count(path)) return Error(line, "'" + path + "' is declared twice");
        const size_t dot = path.rfind('.');
        if (dot == std::string::npos || dot + 1 == path.size()) return Error(line, "a state path is layer.[machines.]state");
        const int machine = EnsureMachine(line, path.substr(0, dot));
        if (machine < 0) return;
        State s;
        s.name = path.substr(dot + 1);
        s.machine = machine;
        for (size_t i = 2; i < t.size(); ++i) {
            const std::string& o = t[i].text;
            const bool hasValue = i + 1 < t.size();
            double n = 0;
            // `mirror` is a switch or takes a parameter, depending on what follows. `mirror speed
            // 2` sets mirror to true and then reads the speed, while `mirror Flip` names the
            // parameter Flip. This test has to come before the one for a missing value, as the
            // switch may end the line.
            if (o == "mirror" && (!hasValue || IsOption(t[i + 1].text))) {
                s.props["mirror"] = true;
            } else if (!hasValue) {
                return Error(line, "state option '" + o + "' needs a value");
            } else if (o == "clip") {
                if (FindClip(t[i + 1].text) < 0) return Error(line, "no clip '" + t[i + 1].text + "' declared above");
                s.props["clip"] = t[++i].text;
            } else if (o == "speed" && ParseNumber(t[i + 1].text, n)) {
                s.props["speed"] = n;
                ++i;
            } else if (o == "multiplier") {
                s.props["speedParameter"] = t[++i].text;
            } else if (o == "mirror") {
                s.props["mirrorParameter"] = t[++i].text;
            } else if (o == "cycle") {
                // A number is a fixed offset and anything else a parameter name: `cycle 0.25` sets
                // cycleOffset, `cycle Phase` sets cycleOffsetParameter.
                if (ParseNumber(t[i + 1].text, n)) s.props["cycleOffset"] = n;
                else s.props["cycleOffsetParameter"] = t[i + 1].text;
                ++i;
            } else if (o == "tag") {
                s.props["tag"] = t[++i].text;
            } else {
                return Error(line, "unknown state option '" + o + "'");
            }
        }
        const int index = static_cast<int>(states_.size());
        states_.push_back(std::move(s));
        machines_[static_cast<size_t>(machine)].children.push_back({true, index});
        nodes_[path] = {true, index};
    }

    // The words that end a bare `mirror`. A new state option must be added here as well, or
    // `mirror` written before it would take its name for a parameter.
    static bool IsOption(const std::string& word) {
        return word == "clip" || word == "speed" || word == "multiplier" || word == "mirror" || word == "cycle" || word == "tag";
    }

    // Looks a full path up without creating anything; null when there is none. The second pass
    // uses only this, so it adds no machines and the pointers it gets stay valid.
    const Child* Node(const std::string& path) const {
        const auto it = nodes_.find(path);
        return it == nodes_.end() ? nullptr : &it->second;
    }

    // Attaches a behaviour to a state or a machine. Field names and types are not checked here,
    // only that each field is name=value with a value that can be read; a field given twice keeps
    // the last value.
    void AddBehaviour(int line, const std::vector<Token>& t) {
        if (t.size() < 3) return Error(line, "expected: behaviour <state or state machine path> <Type> [field=value ...]");
        const Child* node = Node(t[1].text);
        if (!node) return Error(line, "no state or state machine '" + t[1].text + "'");
        Behaviour b;
        b.type = t[2].text;
        for (size_t i = 3; i < t.size(); ++i) {
            const std::string& f = t[i].text;
            const size_t eq = f.find('=');
            // The split is at the first =, so the value may hold more of them. An empty name is
            // refused.
            if (eq == std::string::npos || eq == 0) return Error(line, "a field is name=value, not '" + f + "'");
            const std::string value = f.substr(eq + 1);
            // The false turns exceptions off, so bad JSON comes back as a discarded value.
            // `count=3` gives a number, `on=true` a bool and `mode=Idle`, which is not JSON, falls
            // back to the text "Idle". An empty value is neither JSON nor a word and is an error.
            Json parsed = Json::parse(value, nullptr, false);
            if (parsed.is_discarded()) {
                if (!IsWord(value)) return Error(line, "the value of '" + f.substr(0, eq) + "' is not JSON: " + value);
                parsed = value;  // a bare word is a text (an enumeration member name)
            }
            b.fields[f.substr(0, eq)] = std::move(parsed);
        }
        if (node->isState) {
            states_[static_cast<size_t>(node->index)].behaviours.push_back(std::move(b));
        } else {
            machines_[static_cast<size_t>(node->index)].behaviours.push_back(std::move(b));
        }
    }

    void SetDefault(int line, const std::vector<Token>& t) {
        if (t.size() != 3) return Error(line, "expected: default <state machine path> <child name>");
        const Child* node = Node(t[1].text);
        if (!node || node->isState) return Error(line, "no state machine '" + t[1].text + "'");
        // The child may be a state or a machine. A later `default` line for the same machine
        // replaces the earlier one.
        if (!Node(t[1].text + "." + t[2].text)) return Error(line, "'" + t[1].text + "' holds no '" + t[2].text + "'");
        machines_[static_cast<size_t>(node->index)].defaultState = t[2].text;
    }

    // go <state> -> <to> | go any <layer> -> <to> | go entry <machine> -> <to> | go leave <machine> -> <to>
    void AddTransition(int line, const std::vector<Token>& t) {
        size_t i = 1;
        std::string kind = "state";
        // A state's path always has a dot in it, so these bare words cannot be mistaken for the
        // state a plain `go` starts from.
        if (t.size() > 2 && (t[1].text == "any" || t[1].text == "entry" || t[1].text == "leave")) {
            kind = t[1].text;
            ++i;
        }
        if (t.size() < i + 3 || t[i + 1].text != "->") return Error(line, "expected: go [any|entry|leave] <from> -> <to> [options]");
        const std::string& from = t[i].text;
        const Child* node = Node(from);
        // A plain `go` must start from a state, the other three kinds from a machine.
        if (!node || node->isState != (kind == "state")) {
            return Error(line, "no " + std::string(kind == "state" ? "state" : "state machine") + " '" + from + "'");
        }
        Transition tr;
        tr.line = line;
        // As a target, `exit` means leaving the machine; among the options it is the exit time.
        // `go Base.Run -> exit exit 0.9` uses both.
        tr.exit = t[i + 2].text == "exit";
        if (!tr.exit) tr.to = t[i + 2].text;
        // Only these two kinds take timing options, and in return they must have an exit time or a
        // condition. Entry and leave transitions may have neither.
        const bool timed = kind == "state" || kind == "any";
        if (!ReadTransitionOptions(line, t, i + 3, timed, tr.body)) return;
        // Names in `to` are read from the machine that holds the transition.
        int holder = node->isState ? states_[static_cast<size_t>(node->index)].machine : node->index;
        // Leaving a machine continues in its parent. A layer's root has none, so the holder
        // becomes -1 and the check below reports it before it is used as an index.
        if (kind == "leave") holder = machines_[static_cast<size_t>(node->index)].parent;
        if (kind == "any") {
            if (machines_[static_cast<size_t>(node->index)].parent >= 0) return Error(line, "go any names a layer");
        }
        if (holder < 0) return Error(line, "a layer's own state machine has nothing to leave to");
        if (tr.exit && (kind == "entry" || kind == "any")) return Error(line, "this transition cannot lead to an exit");
        if (!tr.exit && !Resolves(holder, tr.to)) return Error(line, "no state or state machine '" + tr.to + "' to go to");
        if (timed && !tr.body.contains("exitTime") && !tr.body.contains("conditions")) {
            return Error(line, "a transition needs an exit time or a condition");
        }
        if (kind == "state") states_[static_cast<size_t>(node->index)].transitions.push_back(std::move(tr));
        else if (kind == "any") machines_[static_cast<size_t>(node->index)].any.push_back(std::move(tr));
        else if (kind == "entry") machines_[static_cast<size_t>(node->index)].entry.push_back(std::move(tr));
        else machines_[static_cast<size_t>(node->index)].leave.push_back(std::move(tr));
    }

    // Reads the options into `body` under their document keys. `relative 0.25` gives duration 0.25
    // with fixedDuration false, whereas `fixed 0.25` writes the duration alone.
    bool ReadTransitionOptions(int line, const std::vector<Token>& t, size_t i, bool timed, Json& body) {
        for (; i < t.size(); ++i) {
            const std::string& o = t[i].text;
            // The rest of the line belongs to the conditions, so `when` must be the last option.
            if (o == "when") return ReadConditions(line, t, i + 1, body);
            if (!timed) {
                Error(line, "entry and leave transitions take only 'when'");
                return false;
            }
            double n = 0;
            if (o == "noself") {
                body["canTransitionToSelf"] = false;
            } else if ((o == "exit" || o == "fixed" || o == "relative" || o == "offset") && i + 1 < t.size() &&
                       ParseNumber(t[i + 1].text, n)) {
                ++i;
                if (o == "exit") body["exitTime"] = n;
                if (o == "offset") body["offset"] = n;
                if (o == "fixed" || o == "relative") body["duration"] = n;
                if (o == "relative") body["fixedDuration"] = false;
            } else {
                Error(line, "unknown transition option '" + o + "'");
                return false;
            }
        }
        return true;
    }

    // Reads conditions until the line ends. `Speed > 0.5 !Grounded Jump` gives ["Speed",
    // "Greater", 0.5], ["Grounded", "IfNot"] and ["Jump"]. `body` is changed only when all of them
    // are good.
    bool ReadConditions(int line, const std::vector<Token>& t, size_t i, Json& body) {
        Json list = Json::array();
        while (i < t.size()) {
            std::string name = t[i].text;
            // The operator must stand apart from its operands: `Speed>0.5` is one token and would
            // be looked up as a parameter of that name.
            if (i + 2 < t.size() && (t[i + 1].text == ">" || t[i + 1].text == "<" || t[i + 1].text == "==" || t[i + 1].text == "!=")) {
                double n = 0;
                if (!ParseNumber(t[i + 2].text, n)) {
                    Error(line, "a comparison needs a number, not '" + t[i + 2].text + "'");
                    return false;
                }
                const std::string& op = t[i + 1].text;
                const char* mode = op == ">" ? "Greater" : op == "<" ? "Less" : op == "==" ? "Equals" : "NotEqual";
                list.push_back(Json::array({name, mode, n}));
                i += 3;
            } else if (name.size() > 1 && name[0] == '!') {
                list.push_back(Json::array({name.substr(1), "IfNot"}));
                ++i;
            } else {
                list.push_back(Json::array({name}));
                ++i;
            }
            // Checked after the ! has been taken off. As this runs in the second pass, the `param`
            // line may stand below the transition.
            if (!ParamDeclared(list.back()[0].get<std::string>())) {
                Error(line, "no parameter '" + list.back()[0].get<std::string>() + "'");
                return false;
            }
        }
        if (list.empty()) {
            Error(line, "'when' without a condition");
            return false;
        }
        body["conditions"] = std::move(list);
        return true;
    }

    bool ParamDeclared(const std::string& name) const {
        for (const Json& p : params_) {
            if (p["name"] == name) return true;
        }
        return false;
    }

    // Tells whether a target exists; the document keeps the name as the script wrote it. From
    // holder `Base.Move`, `Run` is tried as `Base.Move.Run`, then as `Base.Run`, and last as a
    // full path.
    bool Resolves(int holder, const std::string& to) const {
        const Machine& h = machines_[static_cast<size_t>(holder)];
        for (int m = holder; m >= 0; m = machines_[static_cast<size_t>(m)].parent) {
            if (Node(machines_[static_cast<size_t>(m)].path + "." + to)) return true;
        }
        const std::string& layer = layers_[static_cast<size_t>(h.layer)].name;
        // A full path must lie inside the holder's own layer. The dot is part of the comparison so
        // that layer `Base` does not match `Base2.Run`, and the layer's name alone is no target.
        return Node(to) && to.size() > layer.size() && to.compare(0, layer.size() + 1, layer + ".") == 0;
    }

    // Searches the whole subtree, so a layer whose states all sit in nested machines passes. It
    // ends because a machine's children are always created after it, leaving no cycles.
    bool HoldsState(int machine) const {
        for (const Child& c : machines_[static_cast<size_t>(machine)].children) {
            if (c.isState || HoldsState(c.index)) return true;
        }
        return false;
    }

    Json TransitionJson(const Transition& t) const {
        Json j = Json::object();
        if (t.exit) j["exit"] = true;
        else j["to"] = t.to;
        for (const auto& [k, v] : t.body.items()) j[k] = v;
        return j;
    }

    static Json BehavioursJson(const std::vector<Behaviour>& list) {
        Json out = Json::array();
        for (const Behaviour& b : list) {
            Json j = {{"type", b.type}};
            if (!b.fields.empty()) j["fields"] = b.fields;
            out.push_back(std::move(j));
        }
        return out;
    }

    // Leaves the key out for an empty list, so the document has no empty transition lists.
    void AddList(Json& j, const char* key, const std::vector<Transition>& list) const {
        if (list.empty()) return;
        Json out = Json::array();
        for (const Transition& t : list) out.push_back(TransitionJson(t));
        j[key] = std::move(out);
    }

    Json StateJson(const State& s) const {
        Json j = {{"name", s.name}};
        for (const auto& [k, v] : s.props.items()) j[k] = v;
        if (!s.behaviours.empty()) j["behaviours"] = BehavioursJson(s.behaviours);
        AddList(j, "transitions", s.transitions);
        return j;
    }

    // Writes a machine and, by recursion, all those below it. States and machines go to separate
    // lists: each keeps its script order, but how the two were mixed is lost.
    Json MachineJson(int index) const {
        const Machine& m = machines_[static_cast<size_t>(index)];
        Json j = Json::object();
        // A layer's root goes without a name, since the layer entry around it has the same one.
        if (m.parent >= 0) j["name"] = m.name;
        if (!m.defaultState.empty()) j["defaultState"] = m.defaultState;
        Json states = Json::array();
        Json machines = Json::array();
        for (const Child& c : m.children) {
            if (c.isState) states.push_back(StateJson(states_[static_cast<size_t>(c.index)]));
            else machines.push_back(MachineJson(c.index));
        }
        if (!states.empty()) j["states"] = std::move(states);
        if (!machines.empty()) j["stateMachines"] = std::move(machines);
        AddList(j, "entryTransitions", m.entry);
        AddList(j, "anyStateTransitions", m.any);
        if (!m.behaviours.empty()) j["behaviours"] = BehavioursJson(m.behaviours);
        // On a machine, `transitions` are those taken after leaving it; on a state the same key
        // holds its outgoing ones.
        AddList(j, "transitions", m.leave);
        return j;
    }

    // Called only when no error was counted, so it can follow the indexes without checks. Json is
    // the ordered variant, so keys appear in the order they are set here.
    Json Document() const {
        Json doc = {{"name", name_}};
        if (!params_.empty()) doc["parameters"] = params_;
        if (!clips_.empty()) doc["clips"] = clips_;
        Json layers = Json::array();
        for (const Layer& l : layers_) {
            Json j = {{"name", l.name}};
            for (const auto& [k, v] : l.props.items()) j[k] = v;
            j["stateMachine"] = MachineJson(l.root);
            layers.push_back(std::move(j));
        }
        doc["layers"] = std::move(layers);
        return doc;
    }

    std::string source_;
    int errors_ = 0;
    std::string name_;
    Json params_ = Json::array();
    Json clips_ = Json::array();
    std::vector<Layer> layers_;
    std::vector<Machine> machines_;
    std::vector<State> states_;
    // Full dotted path to state or machine, layers' roots included. Each new machine or state must
    // be entered here and in its parent's children: the first is how lines find it, the second how
    // it gets into the document.
    std::unordered_map<std::string, Child> nodes_;
    std::vector<Deferred> deferred_;
};

}  // namespace

}  // namespace ControllerScriptLocal

// Makes a new compiler for each call, so scripts share no tables. `source` is only the prefix of
// error messages, as in `source:12: message`.
std::optional<std::string> ControllerScript::Compile(std::string_view text, std::string_view source) {
    return ControllerScriptLocal::ScriptCompiler(source).Run(text);
}

}  // namespace Engine
