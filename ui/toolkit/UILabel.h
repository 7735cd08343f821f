#pragma once

#include "engine/ui/Text.h"
#include "ui/toolkit/ColorUnit.h"
#include "ui/toolkit/EffectUnit.h"
#include "ui/toolkit/IStateHandler.h"
#include "ui/toolkit/TextSetUnit.h"

#include <vector>

namespace Vesk::UI {

// The program's text widget: an engine text that shows per-state theme colours, house text
// looks and free effects. It keeps no current state; each update re-applies the units of the
// state asked for.
class UILabel : public Engine::Text, public IStateHandler {
public:
    void UpdateState(State state, bool applyChild) override;
    void UpdateState(int state, bool applyChild) override;

    void SetTextUIEffect(State state);
    void SetTextUIEffect(int customState);
    // Every matching unit applies, so the last decides.
    void SetColorOption(State state);
    void SetColorOption(int customState);
    // Units of other states switch their effect off, so a later unit on the same effect decides.
    void SetEffectOption(EffectUnit::State state);
    using Engine::Text::SetColor;  // a plain colour as well as the colour table's
    void SetColor(int colorId, int state);
    void CheckColor(int state);
    void CheckEffect(EffectUnit::State state, int effectId, EffectUnit::TextEffect effect);
    void ActiveEffect(int gradient, int outline, int shadow, EffectUnit::State state);

    void Awake() override;

    std::vector<ColorUnit> mColors;
    std::vector<EffectUnit> mEffects;
    std::vector<TextSetUnit> mTextSets;

private:
    VESK_SERIALIZED(UILabel);
};

}  // namespace Vesk::UI
