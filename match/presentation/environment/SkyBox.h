#pragma once

#include "engine/math/Color32.h"
#include "match/presentation/environment/EnvKey.h"

#include <memory>
#include <string>

namespace Engine {
class Cubemap;
class Texture;
}  // namespace Engine

namespace Vesk::Models::Graphics {

// The sky per key: tint, cube map, and either a still angle or a turning speed. The speed and
// angle in force on the scene's sky are shared by every record, so a turning sky keeps turning
// from one applied row to the next until a still row arrives.
class SkyBox : public EnvKey {
public:
    void CopyBy(const SkyBox& other);
    // The cube map path switches from a's to b's at `line`.
    void LerpBy(const SkyBox& a, const SkyBox& b, float t, float line);

    // The cube map through the texture cache; a path that gives none is cleared.
    std::shared_ptr<Engine::Cubemap> cubemap() const;
    // None clears the path; a cube map becomes the path and joins the cache under its name.
    void setCubemap(const std::shared_ptr<Engine::Cubemap>& value);
    std::string cubemapDir() const;
    std::string cubemapFile() const;

    static bool Get(SkyBox* record);
    static bool Set(const SkyBox* record);
    static void SetRotForce(float force, float rotation);
    static bool SetBlend(const std::shared_ptr<Engine::Texture>& newCube, const std::shared_ptr<Engine::Texture>& oldCube);
    static bool SetBlend(const SkyBox* record, float blend);
    static bool SetRotation(float deltaTime);

    float force = 0.0f;
    float rotation = 0.0f;
    Engine::Color32 tintColor{128, 128, 128, 255};
    // Cleared by a read of the cube map that finds nothing, so that the miss is not retried.
    mutable std::string cubemapPath;

    static inline float _force = 0.0f;
    static inline float _rotation = 0.0f;
};

}  // namespace Vesk::Models::Graphics
