/*
 * Drives the client through its screens and records what the checks find. Visit opens one screen,
 * lets the client settle, runs CheckScreen, adds unexpected error lines and writes a report with
 * the object tree; the press methods move the client on between visits. Findings, pressed paths,
 * the label ledger and the sets of shown and loaded templates build up in the Tour. Finish draws
 * conclusions from those totals, so it belongs after the last visit.
 */
#include "tests/census/Tour.h"

#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIAutomation.h"
#include "tests/census/CensusClient.h"
#include "ui/framework/MainUI.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace Census {

namespace fs = std::filesystem;

namespace {

template <class Visit>
void EachRoot(bool includeInactive, const Visit& visit) {
    // Roots are found as the transforms without a parent, so the order of the roots is the one the
    // search returns.
    for (Engine::Transform* t : Engine::Object::FindObjectsOfType<Engine::Transform>(includeInactive))
        if (!t->parent()) visit(*t->gameObject());
}

}  // namespace

Tour::Tour()
    : templates_(fs::path(VESK_SOURCE_DIR) / "data/resources/UI"), out_(fs::path(VESK_BUNDLE_DIR).parent_path() / "census") {
    // The folder is emptied first, so reports of an earlier run do not mix with the new numbering.
    fs::remove_all(out_);
    fs::create_directories(out_);
}

void Tour::Visit(const std::string& screen, const std::function<bool()>& open, std::vector<std::string> roots) {
    // Cleared before the opening, so the errors read further down were logged during this visit.
    log_.Clear();
    std::vector<std::string> found;
    if (!open()) found.push_back("could not be opened");
    CensusClient::Settle();
    // Without given roots, the screen is expected as a copy of the template of the same name.
    if (roots.empty()) roots.push_back(screen + "(Clone)");
    for (const std::string& path : roots) {
        Engine::GameObject* root = Engine::UIAutomation::Find(path);
        if (!root) {
            found.push_back(path + " is not shown");
            continue;
        }
        // Runs even after a failed opening, so a root that is there all the same is still checked.
        for (std::string& line : CheckScreen(*root, templates_, allowed, ledger_)) found.push_back(std::move(line));
    }
    for (const std::string& error : log_.Messages(Engine::LogType::Error)) {
        // An allowance matches by the start of the line, which leaves room for details that vary
        // at its end.
        const bool asked = std::any_of(allowed.errors.begin(), allowed.errors.end(),
                                       [&](const auto& entry) { return error.rfind(entry.first, 0) == 0; });
        if (!asked) found.push_back("logged the error: " + error);
    }
    NoteOpenedTemplates();
    // Must come before visits_ grows, because Write takes the file's number from its size.
    Write(screen, found);
    visits_.push_back(screen + ": " + (found.empty() ? "nothing found" : std::to_string(found.size()) + " finding(s)"));
    for (const std::string& line : found) findings.push_back(screen + ": " + line);
}

// For an opening that may lead to one of several screens. The first one shown, in list order, is
// visited with an opener that does nothing, since the opening has already happened.
void Tour::VisitWhichever(const std::vector<std::string>& screens, const std::function<bool()>& open, bool quiet) {
    const bool opened = open();
    CensusClient::Settle();
    for (const std::string& screen : screens) {
        if (!Shown(screen + "(Clone)")) continue;
        Visit(screen, [] { return true; });
        return;
    }
    // Names the first entry, so the list must not be empty here.
    if (!quiet) findings.push_back("none of " + screens.front() + " and the others came" + (opened ? "" : " (the opening failed)"));
}

bool Tour::Press(std::string_view path) {
    Engine::GameObject* target = Engine::UIAutomation::Find(path);
    if (!target) {
        findings.push_back("no object '" + std::string(path) + "' to press");
        return false;
    }
    return Press(*target);
}

bool Tour::Press(Engine::GameObject& target) {
    // The rows made since the last frame stand where the layout puts them.
    Engine::Application::RunFrame();
    // Taken before the press, which may close the screen the target belongs to. Presses that fail
    // are listed too.
    const std::string path = PathOf(target);
    pressed_.push_back(path);
    if (!Engine::UIAutomation::Press(&target)) {
        const auto hit = Engine::UIAutomation::HitAt(&target);
        findings.push_back("the press of '" + path + "' met " + (hit ? hit->onTop : std::string("nothing")));
        return false;
    }
    // A press that landed still returns false when the client does not settle.
    return CensusClient::Settle();
}

bool Tour::PressShown(const std::vector<std::string>& paths) {
    // Only the first path shown is pressed and its result is final; a failed press does not move
    // on to the next.
    for (const std::string& path : paths)
        if (Shown(path)) return Press(path);
    findings.push_back("none of " + paths.front() + " and its alternatives is shown to press");
    return false;
}

bool Tour::PressCopy(const std::string& name, int n, const std::string& below) {
    Engine::GameObject* target = Copy(name, n, below);
    if (!target) {
        findings.push_back("no shown " + name + " (" + std::to_string(n) + ") to press");
        return false;
    }
    return Press(*target);
}

Engine::GameObject* Tour::Copy(const std::string& name, int n, const std::string& below) {
    const std::string copyName = name + "(Clone)";
    const Engine::Rect screen(0.0f, 0.0f, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
    Engine::GameObject* found = nullptr;
    std::function<void(Engine::GameObject&)> walk = [&](Engine::GameObject& go) {
        if (found || !go.activeInHierarchy()) return;
        if (go.name() == copyName) {
            const auto area = Engine::UIAutomation::ScreenRectOf(go);
            // The count-down comes last, so only visible copies with their centre on the screen
            // use it up. With n = 1 the first such copy compares 1 with 0 and leaves n at 0, and
            // the second one matches.
            if (area && screen.Contains(area->center()) && Visible(go) && n-- == 0) {
                Engine::Transform* inner = below.empty() ? go.transform() : go.transform()->Find(below);
                // If the part below is missing or hidden the result stays null: n is now -1, so no
                // later copy can stand in for this one.
                found = inner && Visible(*inner->gameObject()) ? inner->gameObject() : nullptr;
                return;
            }
        }
        Engine::Transform* t = go.transform();
        for (int i = 0; i < t->childCount(); ++i) walk(*t->GetChild(i)->gameObject());
    };
    EachRoot(false, walk);
    return found;
}

// Asks only for activity, so an object that is faded out or clipped by a mask still counts as
// shown, unlike in Visible.
bool Tour::Shown(std::string_view path) {
    const Engine::GameObject* go = Engine::UIAutomation::Find(path);
    return go && go->activeInHierarchy();
}

bool Tour::WaitFor(std::string_view path, double seconds) {
    return CensusClient::RunUntil([path] { return Shown(path); }, seconds);
}

void Tour::Leave(UI slot) {
    MainUI::RemoveUI(slot);
    CensusClient::Settle();
}

void Tour::NoteOpenedTemplates() {
    // A placed template need not carry the clone suffix in the live tree, so the nested names are
    // added along with the outer one.
    const auto note = [this](std::set<std::string>& into, const std::string& name) {
        into.insert(name);
        for (const std::string& inner : templates_.Nested(name)) into.insert(inner);
    };
    std::function<void(const Engine::GameObject&)> walk = [&](const Engine::GameObject& go) {
        if (!go.activeInHierarchy()) return;
        const std::string name = TemplateOf(go.name());
        // Only names with the clone suffix count as shown; the sets keep growing from visit to
        // visit.
        if (name != go.name() && templates_.Has(name)) note(shown_, name);
        const Engine::Transform* t = go.transform();
        for (int i = 0; i < t->childCount(); ++i) walk(*t->GetChild(i)->gameObject());
    };
    EachRoot(false, walk);
    // The templates the client loaded to make its copies from, shown since or not.
    EachRoot(true, [&](const Engine::GameObject& root) {
        // Inactive roots are included in this search, so the holder is found even when it is
        // switched off. Its children are matched by their plain names.
        if (root.name() != "[UITemplates]") return;
        const Engine::Transform* t = root.transform();
        for (int i = 0; i < t->childCount(); ++i) {
            const std::string name = t->GetChild(i)->gameObject()->name();
            if (templates_.Has(name)) note(loaded_, name);
        }
    });
}

void Tour::Write(const std::string& screen, const std::vector<std::string>& found) {
    char number[8];
    // The first visit is numbered 00, and the leading zero keeps the files in visiting order up to
    // 99.
    std::snprintf(number, sizeof number, "%02zu", visits_.size());
    std::ofstream file(out_ / (std::string(number) + "-" + screen + ".txt"), std::ios::binary);
    file << "# " << screen << ": " << (found.empty() ? "nothing found" : std::to_string(found.size()) + " finding(s)") << "\n";
    for (const std::string& line : found) file << "# " << line << "\n";
    for (const std::string& path : pressed_) file << "# pressed " << path << "\n";
    // Emptied once written, so each report lists the presses made since the one before it.
    pressed_.clear();
    for (const std::string& warning : log_.Messages(Engine::LogType::Warning)) file << "# warning: " << warning << "\n";
    file << Engine::UIAutomation::DumpTree();
}

void Tour::Finish() {
    // Must come before the files are written, as these findings belong in both the list and the
    // count.
    for (std::string& line : ledger_.Silent(allowed)) findings.push_back(std::move(line));
    for (const auto& [name, doc] : templates_.docs()) {
        // Being loaded is enough, even if no visit saw a copy shown.
        const bool opened = shown_.count(name) || loaded_.count(name);
        if (!opened && !allowed.unopened.count(name) && !allowed.notReached.count(name))
            findings.push_back("the template " + name + " was opened by no screen of the census");
    }
    // The temporary stream is flushed and closed at the end of this statement.
    std::ofstream(out_ / "findings.txt", std::ios::binary) << [&] {
        std::string all;
        for (const std::string& line : findings) all += line + "\n";
        return all;
    }();
    std::ofstream summary(out_ / "census.txt", std::ios::binary);
    summary << "The screen census: " << visits_.size() << " screens visited, " << findings.size() << " finding(s).\n\n";
    for (const std::string& line : visits_) summary << line << "\n";
    // Prints each allowance with its reason, in the order of the map's keys.
    const auto section = [&summary](const char* title, const std::map<std::string, std::string>& entries) {
        summary << "\n" << title << ":\n";
        for (const auto& [what, why] : entries) summary << "  " << what << ": " << why << "\n";
    };
    section("Templates no road of the client opens", allowed.unopened);
    section("Templates on roads the sample account does not lead to", allowed.notReached);
    section("Error lines logged on purpose", allowed.errors);
    section("Bound labels no screen of the census fills", allowed.silentFields);
}

}  // namespace Census
