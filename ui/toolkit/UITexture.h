#pragma once

#include "engine/ui/RawImage.h"
#include "ui/toolkit/ColorUnit.h"
#include "ui/toolkit/IStateHandler.h"

#include <vector>

namespace Vesk::UI {

// The program's raw image: state colours (every matching unit applies, so the last decides)
// and grey-scale (the first unit of the state decides).
class UITexture : public Engine::RawImage, public IStateHandler {
public:
    void UpdateState(State state, bool applyChild) override;
    void UpdateState(int state, bool applyChild) override;
    void SetColorOption(State state);
    void SetColorOption(int customState);
    void SetGrayScale(State state);
    void SetGrayScale(int customState);

    void Awake() override;

    std::vector<ColorUnit> mColors;

private:
    VESK_SERIALIZED(UITexture);
};

}  // namespace Vesk::UI
