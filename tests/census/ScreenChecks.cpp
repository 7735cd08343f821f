/*
 * Checks the layout of one shown screen, with the template files telling which labels a field
 * binds. CheckScreen hands one Findings through the button, label and shared-rectangle checks,
 * which walk the active objects from the root down. Documents and live trees meet through paths:
 * CollectBound turns field references into paths inside a template, and FindLive follows those
 * paths inside a copy. TemplatePlace goes the other way, from a live object to its template and
 * path, so that repeated rows fold into one line. What bound labels showed gathers in the
 * LabelLedger across calls.
 */
#include "tests/census/ScreenChecks.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAutomation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string_view>

namespace Census {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::string_view CloneSuffix = "(Clone)";
constexpr std::string_view PathPrefix = "path:";

// Widgets of the engine and of the toolkit refer to their parts (a slider's fill, a colour
// target); the screens and units of the program bind what they fill.
bool IsProgramComponent(const std::string& type) {
    // rfind with a start of 0 can match only at position 0, so these tests mean "starts with": a
    // type "My.Engine.X" still counts as one of the program.
    return type.rfind("Engine.", 0) != 0 && type.rfind("Vesk.UI.", 0) != 0 && type != "ColorSetter";
}

// These two type names are what makes a node a label; CollectBound drops a reference to a node
// without either.
bool HasTextComponent(const json& node) {
    if (!node.contains("components")) return false;
    for (const json& c : node["components"]) {
        const std::string type = c.value("type", "");
        if (type == "Vesk.UI.UILabel" || type == "Engine.Text") return true;
    }
    return false;
}

// "a/b[1]" split into names with their rank among same-named siblings.
std::vector<std::pair<std::string, int>> Steps(std::string_view path) {
    std::vector<std::pair<std::string, int>> steps;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts and "." give no step, so the paths "" and "." both lead to the start node
        // itself.
        if (part.empty() || part == ".") continue;
        int rank = 0;
        if (part.back() == ']') {
            const size_t open = part.rfind('[');
            if (open != std::string_view::npos) {
                // atoi stops at the closing bracket: "b[1]" leaves "1]" and gives 1. A part
                // without brackets keeps rank 0, the first of its name.
                rank = std::atoi(std::string(part.substr(open + 1)).c_str());
                part = part.substr(0, open);
            }
        }
        steps.emplace_back(std::string(part), rank);
    }
    return steps;
}

// The result points into the given document, so it holds only while that document lives unchanged.
// It is null as soon as one step finds no match.
const json* FindNode(const json& root, std::string_view path) {
    const json* node = &root;
    for (const auto& [name, rank] : Steps(path)) {
        if (!node->contains("children")) return nullptr;
        int seen = 0;
        const json* next = nullptr;
        for (const json& child : (*node)["children"]) {
            if (child.value("name", "") != name) continue;
            // Only children of the wanted name advance the count: for "b[1]" among a, b, a, b the
            // first b is seen as 0 and passed, the second as 1 and taken.
            if (seen++ == rank) {
                next = &child;
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

// Must rank siblings the way FindNode does, or a path taken from a document would land on another
// object. Inactive children are not skipped, so they hold their rank too.
Engine::GameObject* FindLive(Engine::GameObject& root, std::string_view path) {
    Engine::GameObject* node = &root;
    for (const auto& [name, rank] : Steps(path)) {
        const Engine::Transform* t = node->transform();
        int seen = 0;
        Engine::GameObject* next = nullptr;
        for (int i = 0; i < t->childCount(); ++i) {
            Engine::GameObject* child = t->GetChild(i)->gameObject();
            if (child->name() != name) continue;
            if (seen++ == rank) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

// Every "path:..." inside a field value, nested records and lists included, with the field
// names that lead to it ("btnOK.txtName").
void References(const json& value, const std::string& field, std::vector<std::pair<std::string, std::string>>& out) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // A '#' ends the path: in "path:a/b#Text" it stands at 8, so 8 - 5 = 3 characters, "a/b",
        // are kept. Without one, find gives npos and substr clamps the huge length to the end of
        // the string.
        if (text.rfind(PathPrefix, 0) == 0)
            out.emplace_back(field, text.substr(PathPrefix.size(), text.find('#') - PathPrefix.size()));
    } else if (value.is_object()) {
        for (const auto& [key, inner] : value.items()) References(inner, field.empty() ? key : field + "." + key, out);
    } else if (value.is_array()) {
        // Entries of a list keep the field name of the list, without an index, so they are all
        // known by one name.
        for (const json& inner : value) References(inner, field, out);
    }
}

std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

std::string Describe(const Engine::Rect& r) {
    return "(" + Number(r.x) + ", " + Number(r.y) + ", " + Number(r.width) + ", " + Number(r.height) + ")";
}

// Hidden by a group's alpha, or outside a mask above it at the point.
bool Hidden(const Engine::GameObject& object, Engine::Vector2 point) {
    for (const Engine::Transform* t = object.transform(); t; t = t->parent()) {
        const Engine::GameObject* go = t->gameObject();
        // Tested before the object itself is skipped below, so its own group counts as well.
        // Alphas are not multiplied up the tree: a group at 0.1 still counts as shown.
        if (const auto* group = go->GetComponent<Engine::CanvasGroup>(); group && group->alpha() <= 0.0f) return true;
        // A mask on the object itself is not held against it; only those of its ancestors are.
        if (go == &object) continue;
        const bool masks = go->GetComponent<Engine::RectMask2D>() || go->GetComponent<Engine::Mask>();
        if (!masks) continue;
        const auto area = Engine::UIAutomation::ScreenRectOf(*go);
        // A mask that yields no screen rectangle hides nothing.
        if (area && !area->Contains(point)) return true;
    }
    return false;
}

// The copy of a template an object belongs to (itself or the nearest ancestor named as a copy
// of a known template, else the screen root) and its path inside that copy.
std::pair<std::string, std::string> TemplatePlace(const Engine::GameObject& object, const Engine::GameObject& screen,
                                                  const Templates& templates) {
    std::string path;
    for (const Engine::Transform* t = object.transform(); t; t = t->parent()) {
        const Engine::GameObject* go = t->gameObject();
        const std::string name = TemplateOf(go->name());
        // For "ShopUI(Clone)/List/RowUI(Clone)/Name" with a known template RowUI, the walk gathers
        // "Name", stops at the copy and gives {"RowUI", "Name"}. A copy of an unknown template
        // does not stop it; that name just joins the path. The path carries no ranks, so
        // same-named siblings share one place.
        if (go == &screen || (go->name() != name && templates.Has(name))) return {name, path};
        path = path.empty() ? go->name() : go->name() + "/" + path;
    }
    // Reached only when the object does not lie under the screen; the path then starts at the top
    // of its tree.
    return {TemplateOf(screen.name()), path};
}

template <class Visit>
void Walk(Engine::GameObject& object, const Visit& visit) {
    // Returning before the loop drops the whole branch under an inactive object. A parent is
    // visited before its children.
    if (!object.activeInHierarchy()) return;
    visit(object);
    Engine::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) Walk(*t->GetChild(i)->gameObject(), visit);
}

// Findings keyed by their kind and the template places they name: copies of one list row
// give one line, with the number of copies.
struct Findings {
    std::vector<std::pair<std::string, std::string>> lines;
    std::map<std::string, int> counts;
    void Add(const std::string& key, const std::string& line) {
        // Only the first line of a key is kept, in order of arrival; later ones merely raise the
        // count.
        if (counts[key]++ == 0) lines.emplace_back(key, line);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& [key, line] : lines) {
            // Three copies with one fault leave a count of 3, so the kept line ends in "(and 2
            // more like it)".
            const int more = counts.at(key) - 1;
            out.push_back(more > 0 ? line + " (and " + std::to_string(more) + " more like it)" : line);
        }
        return out;
    }
};

std::string PlaceKey(const std::pair<std::string, std::string>& place) { return place.first + ":" + place.second; }

void CheckButtons(Engine::GameObject& root, const Templates& templates, Findings& findings) {
    const Engine::Rect screen(0.0f, 0.0f, static_cast<float>(Engine::Screen::width()),
                              static_cast<float>(Engine::Screen::height()));
    Walk(root, [&](Engine::GameObject& go) {
        auto* selectable = go.GetComponent<Engine::Selectable>();
        if (!selectable || !selectable->isActiveAndEnabled()) return;
        // The component is fetched by its base type, so the casts narrow it to buttons and
        // toggles; other selectables are passed over.
        if (!dynamic_cast<Engine::Button*>(selectable) && !dynamic_cast<Engine::Toggle*>(selectable)) return;
        const auto area = Engine::UIAutomation::ScreenRectOf(go);
        if (!area) return;
        // Comes before the bounds test because a row scrolled out of its list may lie off the
        // screen without being a finding.
        if (Hidden(go, area->center())) return;
        // Half a unit of slack on each side absorbs rounding: a left edge at -0.4 passes, one at
        // -0.6 is reported.
        if (area->xMin() < screen.xMin() - 0.5f || area->yMin() < screen.yMin() - 0.5f ||
            area->xMax() > screen.xMax() + 0.5f || area->yMax() > screen.yMax() + 0.5f) {
            // The kind at the front of the key keeps an "outside" and a "covered" finding at one
            // place from folding together. The return below leaves a button with one finding at
            // most.
            findings.Add("outside " + PlaceKey(TemplatePlace(go, root, templates)),
                         "button " + PathOf(go) + " " + Describe(*area) + " lies outside the screen");
            return;
        }
        // Without a hit result nothing is reported; a finding needs a hit that landed elsewhere.
        const auto hit = Engine::UIAutomation::HitAt(&go);
        if (hit && !hit->landed)
            findings.Add("covered " + PlaceKey(TemplatePlace(go, root, templates)),
                         "button " + PathOf(go) + " " + Describe(*area) + " is covered at its centre by " +
                             (hit->onTop.empty() ? std::string("nothing that takes a press") : hit->onTop));
    });
}

// A label that belongs to an input field shows what the user types, empty until then.
bool InInputField(const Engine::GameObject& go) {
    // Only the direct parent is asked, so a label deeper inside an input field is judged like any
    // other.
    const Engine::Transform* parent = go.transform()->parent();
    return parent && parent->gameObject()->GetComponent<Engine::InputField>();
}

// Spaces, tabs and line breaks alone count as no text.
bool HasText(const Engine::Text& text) { return text.text().find_first_not_of(" \t\r\n") != std::string::npos; }

// An empty bound label is not a finding here, since its field may show a text on another screen;
// the ledger settles that at the end. Only labels outside the bound set are judged at once.
void CheckLabels(Engine::GameObject& root, const Templates& templates, const Allowances& allowed, LabelLedger& ledger,
                 Findings& findings) {
    // The bound labels of every copy of a template in the screen go to the ledger.
    std::set<const Engine::GameObject*> bound;
    Walk(root, [&](Engine::GameObject& go) {
        const std::string name = TemplateOf(go.name());
        // The screen's root counts as a copy whatever its name; below it, only an object whose
        // name carries the clone suffix does.
        const bool copy = &go == &root || go.name() != name;
        if (!copy || !templates.Has(name)) return;
        for (const BoundLabel& label : templates.BoundLabels(name)) {
            Engine::GameObject* live = FindLive(go, label.path);
            if (!live) continue;
            // Entered before the activity test, while the ledger hears only of active, enabled
            // labels. Fading and masks are not asked about, so a label scrolled out of its list
            // still counts for its field.
            bound.insert(live);
            const auto* text = live->GetComponent<Engine::Text>();
            if (!live->activeInHierarchy() || !text || !text->isActiveAndEnabled()) continue;
            ledger.Note(label.field, PathOf(*live), HasText(*text));
        }
    });
    // A shown label that nothing binds has only the template's text, or one set by its name.
    Walk(root, [&](Engine::GameObject& go) {
        const auto* text = go.GetComponent<Engine::Text>();
        if (!text || !text->isActiveAndEnabled() || bound.count(&go) || InInputField(go) || HasText(*text)) return;
        const auto area = Engine::UIAutomation::ScreenRectOf(go);
        if (area && Hidden(go, area->center())) return;
        // Judged only where the template itself holds the label: rows copied from a template
        // object inside a screen are not told apart from their originals here.
        const auto place = TemplatePlace(go, root, templates);
        const auto doc = templates.docs().find(place.first);
        if (doc == templates.docs().end() || !FindNode(doc->second, place.second)) return;
        // The key is the place in the template, so one allowance covers that label in each copy.
        if (allowed.emptyLabels.count(place)) return;
        findings.Add("unbound " + PlaceKey(place), "label " + PathOf(go) + " shows no text and nothing gives it one");
    });
}

void CheckSharedRects(Engine::GameObject& root, const Templates& templates, Findings& findings) {
    struct Shown {
        Engine::GameObject* go;
        Engine::Rect area;
        std::string text;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 upper, 1 middle, 2 lower
    };
    // Two labels in one box keep apart when one is set to each side of it (a title on the left,
    // its value on the right).
    const auto apart = [](const Shown& a, const Shown& b) {
        // Centre (1) is never a side: left against right is apart, left against centre is not. One
        // axis is enough, so upper against lower passes even in the same column.
        return (a.column != 1 && b.column != 1 && a.column != b.column) || (a.row != 1 && b.row != 1 && a.row != b.row);
    };
    std::vector<Shown> shown;
    Walk(root, [&](Engine::GameObject& go) {
        const auto* text = go.GetComponent<Engine::Text>();
        if (!text || !text->isActiveAndEnabled() || text->text().empty()) return;
        const auto area = Engine::UIAutomation::ScreenRectOf(go);
        if (!area || Hidden(go, area->center())) return;
        // The alignment's number is read as three columns to a row: 5 gives column 5 % 3 = 2
        // (right) and row 5 / 3 = 1 (middle). Reordering that enum would break the split.
        const int anchor = static_cast<int>(text->alignment());
        shown.push_back({&go, *area, text->text(), anchor % 3, anchor / 3});
    });
    const auto same = [](const Engine::Rect& a, const Engine::Rect& b) {
        return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f && std::fabs(a.width - b.width) < 0.5f &&
               std::fabs(a.height - b.height) < 0.5f;
    };
    std::vector<bool> reported(shown.size(), false);
    for (size_t i = 0; i < shown.size(); ++i) {
        if (reported[i]) continue;
        // Members are compared with label i alone, not with each other, so rectangles that drift
        // by small steps do not chain into one group.
        std::vector<size_t> group{i};
        for (size_t j = i + 1; j < shown.size(); ++j) {
            if (!reported[j] && same(shown[i].area, shown[j].area)) group.push_back(j);
        }
        if (group.size() < 2) continue;
        // The same text twice in one place reads as one; labels set to opposite sides read apart.
        bool sameText = true;
        bool allApart = true;
        for (size_t k : group) {
            sameText = sameText && shown[k].text == shown[i].text;
            for (size_t m : group)
                if (m != k) allApart = allApart && apart(shown[k], shown[m]);
        }
        // One of the two must hold for the whole group: three labels of which two show the same
        // text and the third sits opposite are still reported.
        const bool excused = sameText || allApart;
        std::string line = "labels share the rectangle " + Describe(shown[i].area) + ":";
        std::string key = "shared";
        for (size_t k : group) {
            // Set for an excused group as well, so that its later members do not start a group of
            // their own.
            reported[k] = true;
            line += " " + PathOf(*shown[k].go);
            // The places are joined in walk order, so the same clash in another copy of a row
            // builds the same key and folds.
            key += " " + PlaceKey(TemplatePlace(*shown[k].go, root, templates));
        }
        if (!excused) findings.Add(key, line);
    }
}

}  // namespace

Templates::Templates(const fs::path& folder) {
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an end iterator instead of an
    // exception, and docs_ stays empty.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        constexpr std::string_view suffix = ".prefab.json";
        if (!entry.is_regular_file() || !file.ends_with(suffix)) continue;
        std::ifstream in(entry.path());
        // The last argument turns parse exceptions off: a malformed file yields a discarded value,
        // which fails is_object and is left out.
        json doc = json::parse(in, nullptr, false);
        // "ShopUI.prefab.json" loses the 12 characters of the suffix and is stored as "ShopUI".
        // Subfolders are not part of the key, so files of one name replace each other.
        if (doc.is_object()) docs_[file.substr(0, file.size() - suffix.size())] = std::move(doc);
    }
}

// Collected on the first request and cached, an empty list for an unknown name included. The
// reference stays good while other names are added, because map entries do not move.
const std::vector<BoundLabel>& Templates::BoundLabels(const std::string& name) const {
    const auto cached = bound_.find(name);
    if (cached != bound_.end()) return cached->second;
    std::vector<BoundLabel>& out = bound_[name];
    const auto found = docs_.find(name);
    if (found != docs_.end()) CollectBound(found->second, "", found->second, "", out, 0);
    return out;
}

namespace {
// An empty side adds no slash, so a label on a template's root keeps just its prefix.
std::string Join(const std::string& a, const std::string& b) { return a.empty() ? b : b.empty() ? a : a + "/" + b; }
}  // namespace

// nodePath is the node's place in its own document, and prefix is that document's place in the
// outermost template. References are looked up from root and stored behind prefix.
void Templates::CollectBound(const json& node, const std::string& nodePath, const json& root, const std::string& prefix,
                             std::vector<BoundLabel>& out, int depth) const {
    // Child levels and nested templates count together, which also ends the descent when templates
    // place each other.
    if (depth > 16) return;
    // References are relative to the root of the document that holds them.
    if (node.contains("components")) {
        for (const json& component : node["components"]) {
            const std::string type = component.value("type", "");
            if (!IsProgramComponent(type) || !component.contains("fields")) continue;
            std::vector<std::pair<std::string, std::string>> refs;
            References(component["fields"], "", refs);
            for (const auto& [field, ref] : refs) {
                const json* target = FindNode(root, ref);
                if (!target || !HasTextComponent(*target)) continue;
                const std::string path = Join(prefix, ref == "." ? "" : ref);
                // The first field found for a path keeps it; a second field naming the same label
                // is not listed.
                const bool known = std::any_of(out.begin(), out.end(), [&](const BoundLabel& b) { return b.path == path; });
                if (!known) out.push_back({path, type + "." + field});
            }
        }
    }
    if (!node.contains("children")) return;
    std::map<std::string, int> ranks;
    for (const json& child : node["children"]) {
        const std::string childName = child.value("name", "");
        // Counted for placed templates too, so that the ranks agree with Steps: two children "Row"
        // become "Row" and "Row[1]".
        const int rank = ranks[childName]++;
        const std::string childPath = Join(nodePath, childName + (rank ? "[" + std::to_string(rank) + "]" : ""));
        if (!child.contains("prefab")) {
            CollectBound(child, childPath, root, prefix, out, depth + 1);
            continue;
        }
        // A placed template binds its own labels, at its place in this one.
        const auto nested = docs_.find(TemplateOf(fs::path(child["prefab"].get<std::string>()).filename().string()));
        // The nested document becomes the new root with an empty nodePath: its label "Name",
        // placed at "List/Row[1]", is stored as "List/Row[1]/Name".
        if (nested != docs_.end()) CollectBound(nested->second, "", nested->second, Join(prefix, childPath), out, depth + 1);
    }
}

void LabelLedger::Note(const std::string& field, const std::string& where, bool showsText) {
    auto& entry = fields_[field];
    // One sighting with a text settles the field for good; later empty ones do not undo it.
    if (showsText) entry.first = true;
    // The first place is kept whether or not it showed a text. Silent reads it only for fields
    // that never did, so there it is a place seen empty.
    if (entry.second.empty()) entry.second = where;
}

std::vector<std::string> LabelLedger::Silent(const Allowances& allowed) const {
    std::vector<std::string> out;
    for (const auto& [field, entry] : fields_) {
        if (entry.first || allowed.silentFields.count(field)) continue;
        out.push_back("the label " + field + " is empty on every screen that shows it, as at " + entry.second);
    }
    return out;
}

std::set<std::string> Templates::Nested(const std::string& name) const {
    std::set<std::string> out;
    const auto found = docs_.find(name);
    if (found == docs_.end()) return out;
    std::function<void(const json&)> walk = [&](const json& n) {
        if (n.contains("prefab")) {
            const std::string inner = TemplateOf(fs::path(n["prefab"].get<std::string>()).filename().string());
            // A placed name enters the set even when no document of that name was loaded; Nested
            // then adds nothing for it.
            if (out.insert(inner).second) {
                for (const std::string& deeper : Nested(inner)) out.insert(deeper);
            }
        }
        if (n.contains("children"))
            for (const json& child : n["children"]) walk(child);
    };
    walk(found->second);
    return out;
}

std::vector<std::string> CheckScreen(const Engine::GameObject& root, const Templates& templates,
                                     const Allowances& allowed, LabelLedger& ledger) {
    Findings findings;
    // Walk and the three checks take a mutable object, hence the cast.
    auto& live = const_cast<Engine::GameObject&>(root);
    CheckButtons(live, templates, findings);
    CheckLabels(live, templates, allowed, ledger, findings);
    CheckSharedRects(live, templates, findings);
    return findings.Lines();
}

// Does not ask whether the centre lies on the screen; a caller that cares must test that itself.
bool Visible(const Engine::GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    const auto area = Engine::UIAutomation::ScreenRectOf(object);
    return area && !Hidden(object, area->center());
}

// Carries no ranks, so same-named siblings give the same path.
std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.name();
    for (const Engine::Transform* up = object.transform()->parent(); up; up = up->parent())
        path = up->gameObject()->name() + "/" + path;
    return path;
}

std::string TemplateOf(const std::string& objectName) {
    std::string_view name = objectName;
    // Takes off one suffix only, and a name without it comes back unchanged; callers compare the
    // two to tell a copy from an original.
    if (name.ends_with(CloneSuffix)) name.remove_suffix(CloneSuffix.size());
    return std::string(name);
}

}  // namespace Census
