/*
 * Makes the converter for a layout version, which the caller then owns; the error text gives 1,
 * the current version, next to the one that was asked for.
 */
#include "match/presentation/stadium/ShaderConvert.h"

#include "base/Format.h"
#include "engine/log/Debug.h"

namespace Vesk::Models::Graphics {

std::unique_ptr<IShaderConvert> GetShaderConvert(int version) {
    switch (version) {
        case 1: return std::make_unique<Shader>();
        case 0: return std::make_unique<ShaderV000>();
        default:
            Engine::Debug::LogError(Text::Format("ShaderConvert find failed! Now.Ver({0}), Find.Ver({1})", 1, version));
            return nullptr;
    }
}

}  // namespace Vesk::Models::Graphics
