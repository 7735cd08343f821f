#pragma once

#include "ui/decor/ShaderValueAnimator.h"

// Drives a blend effect of a UI shader: position, rotation, scale, sharpness, brightness and a
// flow time, set in the templates or by animation clips. Each accessor pair reads and writes
// the material value of its name ("_BldPosX" for BldPosX).
class GMFX_Anim_Manual : public ShaderValueAnimator {
public:
    float BldPosX() const { return ReadFloat("_BldPosX"); }
    void SetBldPosX(float v) const { WriteFloat("_BldPosX", v); }
    float BldPosY() const { return ReadFloat("_BldPosY"); }
    void SetBldPosY(float v) const { WriteFloat("_BldPosY", v); }
    float BldRot() const { return ReadFloat("_BldRot"); }
    void SetBldRot(float v) const { WriteFloat("_BldRot", v); }
    float BldScl() const { return ReadFloat("_BldScl"); }
    void SetBldScl(float v) const { WriteFloat("_BldScl", v); }
    float BldSha() const { return ReadFloat("_BldSha"); }
    void SetBldSha(float v) const { WriteFloat("_BldSha", v); }
    float BldBrt() const { return ReadFloat("_BldBrt"); }
    void SetBldBrt(float v) const { WriteFloat("_BldBrt", v); }
    float FlowTm() const { return ReadFloat("_FlowTm"); }
    void SetFlowTm(float v) const { WriteFloat("_FlowTm", v); }

    float AnimPosX = 0.0f;
    float AnimPosY = 0.0f;
    float AnimRotation = 0.0f;
    float AnimScale = 1.0f;
    float AnimShrpen = 1.0f;
    float AnimBrighten = 1.0f;
    float AnimFlowtime = 0.0f;

protected:
    void WriteValues() override;
};
