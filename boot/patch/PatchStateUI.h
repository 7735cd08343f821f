#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

#include <string_view>

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

// One bar of the patch progress view: its group, the bar and its state text.
struct PatchProgressUI {
    void SetValue(float value);
    // 0 without a bar.
    float value() const;
    void SetText(std::string_view text);
    void SetActive(bool active);

    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> text_State;
};

// The patch progress view of the second patch pipeline: the phase text and two bars. A missing
// widget is skipped.
class PatchStateUI : public Engine::MonoBehaviour {
public:
    void SetDownLoadPhase(std::string_view text);
    void SetTopActive(bool active) { progress_Top.SetActive(active); }
    void SetBottomActive(bool active) { progress_Bottom.SetActive(active); }
    void SetTopValue(float value) { progress_Top.SetValue(value); }
    void SetBottomValue(float value) { progress_Bottom.SetValue(value); }
    float topValue() const { return progress_Top.value(); }
    float bottomValue() const { return progress_Bottom.value(); }
    void SetTopText(std::string_view text) { progress_Top.SetText(text); }
    void SetBottomText(std::string_view text) { progress_Bottom.SetText(text); }

    Engine::Ref<Engine::Text> text_DownLoadPhase;
    PatchProgressUI progress_Top;
    PatchProgressUI progress_Bottom;
};
