#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string_view>

namespace Engine {
class Graphic;
class Material;
}  // namespace Engine

// Base of the components that copy animated values into named properties of their graphic's
// material every frame. The graphic and its material are taken once, at start, as the graphic
// holds it: graphics that share the material change together.
class ShaderValueAnimator : public Engine::MonoBehaviour {
public:
    ShaderValueAnimator() = default;
    ShaderValueAnimator(const ShaderValueAnimator& other) : Engine::MonoBehaviour(other) {}
    ShaderValueAnimator& operator=(const ShaderValueAnimator&) = delete;

    Engine::Graphic* graphic() const { return graphic_.get(); }
    const std::shared_ptr<Engine::Material>& animat() const { return animat_; }

    void Start() override;
    void Update() override;

protected:
    // Writes every animated value; only called while there is a material.
    virtual void WriteValues() = 0;

    // Without a material, reads give 0, clear or a zero vector and writes do nothing.
    float ReadFloat(std::string_view property) const;
    Engine::Color ReadColor(std::string_view property) const;
    Engine::Vector4 ReadVector(std::string_view property) const;
    void WriteFloat(std::string_view property, float value) const;
    void WriteColor(std::string_view property, Engine::Color value) const;
    void WriteVector(std::string_view property, Engine::Vector4 value) const;

private:
    Engine::Ref<Engine::Graphic> graphic_;
    std::shared_ptr<Engine::Material> animat_;
};
