/*
 * Copies the animated fields into the material through their setters, so that values set by a
 * template or a clip reach the shader. Nothing is read back into the fields.
 */
#include "ui/decor/GMFX_Anim_Manual.h"

#include "engine/serialize/ComponentRegistry.h"

void GMFX_Anim_Manual::WriteValues() {
    SetBldPosX(AnimPosX);
    SetBldPosY(AnimPosY);
    SetBldRot(AnimRotation);
    SetBldScl(AnimScale);
    SetBldSha(AnimShrpen);
    SetBldBrt(AnimBrighten);
    SetFlowTm(AnimFlowtime);
}

// The strings are the names under which the fields are bound, so odd spellings such as AnimShrpen
// have to match the data that uses them.
VESK_COMPONENT(GMFX_Anim_Manual, "GMFX_Anim_Manual", ShaderValueAnimator) {
    f.Field("AnimPosX", &GMFX_Anim_Manual::AnimPosX);
    f.Field("AnimPosY", &GMFX_Anim_Manual::AnimPosY);
    f.Field("AnimRotation", &GMFX_Anim_Manual::AnimRotation);
    f.Field("AnimScale", &GMFX_Anim_Manual::AnimScale);
    f.Field("AnimShrpen", &GMFX_Anim_Manual::AnimShrpen);
    f.Field("AnimBrighten", &GMFX_Anim_Manual::AnimBrighten);
    f.Field("AnimFlowtime", &GMFX_Anim_Manual::AnimFlowtime);
}
