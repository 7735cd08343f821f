#pragma once

#include "engine/log/Debug.h"
#include "tests/census/ScreenChecks.h"
#include "ui/framework/UI.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Census {

// The census's walk through the client, as a user's finger would go: each screen is opened by
// its own road (a press, a scene change), checked as it shows (what it logged, its layout, its
// labels), and written with what was found on it to build/<tree>/census/, one file a screen,
// beside the list of findings and the summary.
class Tour {
public:
    Tour();

    // Opens the screen by the action, lets the client settle, and checks the roots (by path or
    // name; the screen's copy when none are given).
    void Visit(const std::string& screen, const std::function<bool()>& open, std::vector<std::string> roots = {});
    // Opens by the action and visits the first of the screens that came; with `quiet`, none
    // coming is no finding (one try among several).
    void VisitWhichever(const std::vector<std::string>& screens, const std::function<bool()>& open, bool quiet = false);

    // A finger's press of the object; a missing object, or one under another, is a finding.
    bool Press(std::string_view path);
    bool Press(Engine::GameObject& target);
    // Presses the first of the objects that is shown.
    bool PressShown(const std::vector<std::string>& paths);
    bool PressCopy(const std::string& name, int n = 0, const std::string& below = {});

    // The n-th visible copy of a template (a row scrolled into view), or the object at `below`
    // inside it; none when there is none.
    static Engine::GameObject* Copy(const std::string& name, int n = 0, const std::string& below = {});
    static bool Shown(std::string_view path);
    static bool WaitFor(std::string_view path, double seconds = 30.0);
    // Takes a box away as its close button would, and lets the client settle.
    static void Leave(UI slot);

    // The template was shown at a visit.
    bool Seen(const std::string& name) const { return shown_.count(name) > 0; }

    // Adds what only the whole walk tells (labels never given a text, templates never opened)
    // and writes the findings and the summary.
    void Finish();

    Allowances allowed;
    std::vector<std::string> findings;

private:
    void NoteOpenedTemplates();
    void Write(const std::string& screen, const std::vector<std::string>& found);

    Templates templates_;
    LabelLedger ledger_;
    std::filesystem::path out_;
    Engine::LogCapture log_;
    std::set<std::string> shown_;
    std::set<std::string> loaded_;
    std::vector<std::string> pressed_;
    std::vector<std::string> visits_;
};

}  // namespace Census
