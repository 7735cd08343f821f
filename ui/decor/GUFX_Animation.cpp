/*
 * Copies the component's registered fields into shader properties of the graphic's material
 * whenever the base class's Update calls WriteValues, so a changed field reaches the material on
 * the next update and replaces what was written to the same property in between.
 */
#include "ui/decor/GUFX_Animation.h"

#include "engine/serialize/ComponentRegistry.h"

void GUFX_Animation::WriteValues() {
    SetSubCol1(SubMaskTint);
    SetSubVect1(SubMaskOffsetAndScale);
    SetVarCol1(TailTint);
    SetVarVect1(TailOffsetAndScale);
    SetVarCont2(TailRotate);
    SetVarCont3(TailBrighten);
    SetWayCont1(FlowAnimationTime);
}

VESK_COMPONENT(GUFX_Animation, "GUFX_Animation", ShaderValueAnimator) {
    f.Field("SubMaskTint", &GUFX_Animation::SubMaskTint);
    f.Field("SubMaskOffsetAndScale", &GUFX_Animation::SubMaskOffsetAndScale);
    f.Field("TailTint", &GUFX_Animation::TailTint);
    f.Field("TailBrighten", &GUFX_Animation::TailBrighten);
    f.Field("TailOffsetAndScale", &GUFX_Animation::TailOffsetAndScale);
    f.Field("TailRotate", &GUFX_Animation::TailRotate);
    f.Field("FlowAnimationTime", &GUFX_Animation::FlowAnimationTime);
}
