#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Census {

// A label a template binds: its path from the template's root and the field that names it
// ("ShopProductUI.label_Amount"; a field inside a record adds its own name).
struct BoundLabel {
    std::string path;
    std::string field;
};

// The screen templates of the shipped content, read from their files: which labels each one
// binds (a field of a screen or unit component naming a text object of the template), and
// which templates it places inside itself.
class Templates {
public:
    explicit Templates(const std::filesystem::path& folder);

    bool Has(const std::string& name) const { return docs_.count(name) > 0; }
    const std::map<std::string, nlohmann::json>& docs() const { return docs_; }
    // Nested templates included, at their place in this one.
    const std::vector<BoundLabel>& BoundLabels(const std::string& name) const;
    // The templates this one places by name, directly or inside those.
    std::set<std::string> Nested(const std::string& name) const;

private:
    void CollectBound(const nlohmann::json& node, const std::string& nodePath, const nlohmann::json& root,
                      const std::string& prefix, std::vector<BoundLabel>& out, int depth) const;

    std::map<std::string, nlohmann::json> docs_;
    mutable std::map<std::string, std::vector<BoundLabel>> bound_;
};

// What a screen may do that the checks would otherwise report, each with its reason.
struct Allowances {
    // Unbound labels (template, path inside it) that stay empty while shown.
    std::map<std::pair<std::string, std::string>, std::string> emptyLabels;
    // Bound fields that no screen of the census gives a text.
    std::map<std::string, std::string> silentFields;
    // Error lines (by their start) that the client logs on purpose.
    std::map<std::string, std::string> errors;
    // Templates no road of the client opens.
    std::map<std::string, std::string> unopened;
    // Templates on roads the sample account does not lead to.
    std::map<std::string, std::string> notReached;
};

// Which bound fields showed a text somewhere in the census, with a place of each.
class LabelLedger {
public:
    void Note(const std::string& field, const std::string& where, bool showsText);
    // Fields never seen with a text, each with one place it was seen empty.
    std::vector<std::string> Silent(const Allowances& allowed) const;

private:
    std::map<std::string, std::pair<bool, std::string>> fields_;
};

// The layout checks of one shown screen (its root object): every active button and toggle lies
// inside the screen and is the topmost hit at its own centre; every shown label that no field
// binds has a text; no two visible labels share a rectangle unless they show one text or sit on
// opposite sides of it. The bound labels go to the ledger. One line per finding, copies of one
// list row folded into one line.
std::vector<std::string> CheckScreen(const Engine::GameObject& root, const Templates& templates,
                                     const Allowances& allowed, LabelLedger& ledger);

// Shown and reachable at its centre: active, not faded out by a group, not clipped by a list.
bool Visible(const Engine::GameObject& object);
// "Root/Child/Leaf" of a live object, up to the top of its tree.
std::string PathOf(const Engine::GameObject& object);
// A template's name from the name of its copy ("MailListItemUI(Clone)" -> "MailListItemUI").
std::string TemplateOf(const std::string& objectName);

}  // namespace Census
