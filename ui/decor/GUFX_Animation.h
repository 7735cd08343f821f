#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "ui/decor/ShaderValueAnimator.h"

// Drives a masked tail effect of a UI shader: mask tint and offset, tail tint, offset,
// rotation and brightness, and a flow time. Each accessor pair reads and writes the material
// value of its name ("_VarCol1" for VarCol1).
class GUFX_Animation : public ShaderValueAnimator {
public:
    Engine::Color VarCol1() const { return ReadColor("_VarCol1"); }
    void SetVarCol1(Engine::Color v) const { WriteColor("_VarCol1", v); }
    Engine::Color SubCol1() const { return ReadColor("_SubCol1"); }
    void SetSubCol1(Engine::Color v) const { WriteColor("_SubCol1", v); }
    float VarCont2() const { return ReadFloat("_VarCont2"); }
    void SetVarCont2(float v) const { WriteFloat("_VarCont2", v); }
    float VarCont3() const { return ReadFloat("_VarCont3"); }
    void SetVarCont3(float v) const { WriteFloat("_VarCont3", v); }
    Engine::Vector4 VarVect1() const { return ReadVector("_VarVect1"); }
    void SetVarVect1(Engine::Vector4 v) const { WriteVector("_VarVect1", v); }
    Engine::Vector4 SubVect1() const { return ReadVector("_SubVect1"); }
    void SetSubVect1(Engine::Vector4 v) const { WriteVector("_SubVect1", v); }
    float WayCont1() const { return ReadFloat("_WayCont1"); }
    void SetWayCont1(float v) const { WriteFloat("_WayCont1", v); }

    Engine::Color SubMaskTint = Engine::Color::white;
    Engine::Vector4 SubMaskOffsetAndScale;
    Engine::Color TailTint = Engine::Color::white;
    float TailBrighten = 1.0f;
    Engine::Vector4 TailOffsetAndScale;
    float TailRotate = 0.0f;
    float FlowAnimationTime = 0.0f;

protected:
    void WriteValues() override;
};
