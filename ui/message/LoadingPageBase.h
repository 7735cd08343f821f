#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

namespace Engine {
class Slider;
class Text;
}

// What the two loading pages share: a bar and a random tip.
class LoadingPageBase : public UIBase {
public:
    LoadingPageBase() = default;
    LoadingPageBase(const LoadingPageBase& other) : UIBase(other), txtTip(other.txtTip), sldLoadingBar(other.sldLoadingBar) {}

    void ApplyLoadingBar(float value);
    // A random row of the tip table; empty when it has none.
    void ApplyTip(bool bView = true);

    Engine::Ref<Engine::Text> txtTip;
    Engine::Ref<Engine::Slider> sldLoadingBar;
};

// The page of the match's loading: opened once and static until Close.
class GameLoadingPageUI : public LoadingPageBase {
public:
    static void Open();
    static void Doing(float progress);
    static void Close();

    static inline Engine::Ref<GameLoadingPageUI> main;
};

// A second loading page of the same form that nothing opens.
class LoadingPageUI : public LoadingPageBase {
public:
    static void Open();
    static void Doing(float progress);
    static void Close();

    static inline Engine::Ref<LoadingPageUI> main;
};
