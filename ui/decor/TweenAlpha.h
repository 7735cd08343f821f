#pragma once

#include "ui/framework/UIBase.h"

// Makes the graphic on its object pulse: the alpha climbs to 1 and falls to 0.3, forever, at
// tweenMulti per second.
class TweenAlpha : public UIBase {
public:
    void Update() override;

    float alpha = 0.3f;
    float minAlpha = 0.3f;
    float maxAlpha = 1.0f;
    float tweenMulti = 0.5f;
};
