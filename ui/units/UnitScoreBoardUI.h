#pragma once

#include "base/play/MatchDataTypes.h"
#include "engine/object/Ref.h"

#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace Unit {

// One row of a score board: a label and the away and home values, widgets of a template.
class UnitScoreBoardUI {
public:
    void Apply(std::string_view label, int away, int home);
    void Apply(std::string_view label);
    void Apply(int away, int home);
    // The away value for the top half, the home value for the bottom half, nothing otherwise.
    void Apply(Match::InningType half, std::string_view text);
    void Apply(Match::InningType half, int number);
    void Reset();
    // "[ScoreUI] Label : {0}, Away : {1}, Home : {2}"
    std::string ToString() const;

    Engine::Ref<Engine::Text> text_Label;
    Engine::Ref<Engine::Text> text_Away;
    Engine::Ref<Engine::Text> text_Home;
};

}  // namespace Unit
