#pragma once

#include "base/EnumNames.h"

#include <array>
#include <memory>
#include <span>

// The material property slots the program's own shaders share, and the converters that bring
// slot arrays of an older layout into the current one. A member's name is its property's name.
namespace Vesk::Models::Graphics {

VESK_ENUM(shaderTexture, int, (_MainTex, 0), (_NMGTex, 1), (_SubTex1, 2), (_SubTex2, 3), (_VarTex1, 4), (_VarTex2, 5),
          (_VarTex3, 6), (_VarTex4, 7), (total, 8))
VESK_ENUM(shaderColor, int, (_MainCol, 0), (_SubCol1, 1), (_SubCol2, 2), (_SubCol3, 3), (_VarCol1, 4), (_VarCol2, 5),
          (_VarCol3, 6), (_VarCol4, 7), (total, 8))
VESK_ENUM(shaderValue, int, (_Cutoff, 0), (_Emission, 1), (_SubCont1, 2), (_SubCont2, 3), (_SubCont3, 4),
          (_SubCont4, 5), (_SubCont5, 6), (_SubCont6, 7), (_SubCont7, 8), (_SubCont8, 9), (_VarCont1, 10),
          (_VarCont2, 11), (_VarCont3, 12), (_VarCont4, 13), (_VarCont5, 14), (_VarCont6, 15), (_VarCont7, 16),
          (_VarCont8, 17), (total, 18))

inline constexpr int TextureCount = 8;
inline constexpr int ColorCount = 8;
inline constexpr int ValueCount = 18;

// Which slots a shader uses, in the current layout.
struct ShaderProperty {
    std::array<bool, TextureCount> textures{};
    std::array<bool, ColorCount> colors{};
    std::array<bool, ValueCount> values{};
};

// Converts one file version's slot arrays into the current layout. The destination always has
// the current counts; a source of the wrong length is refused and nothing is written.
class IShaderConvert {
public:
    virtual ~IShaderConvert() = default;

    virtual int shaderVersion() const = 0;
    virtual int shaderTextureCount() const = 0;
    virtual int shaderColorCount() const = 0;
    virtual int shaderValueCount() const = 0;

    template <class T>
    bool ConvertShaderTexture(std::span<const T> old, std::span<T> dest, const T& defaultValue) const {
        return Convert(Group::Texture, shaderTextureCount(), TextureCount, old, dest, defaultValue);
    }
    template <class T>
    bool ConvertShaderColor(std::span<const T> old, std::span<T> dest, const T& defaultValue) const {
        return Convert(Group::Color, shaderColorCount(), ColorCount, old, dest, defaultValue);
    }
    template <class T>
    bool ConvertShaderValue(std::span<const T> old, std::span<T> dest, const T& defaultValue) const {
        return Convert(Group::Value, shaderValueCount(), ValueCount, old, dest, defaultValue);
    }

protected:
    enum class Group { Texture, Color, Value };
    // The current slot of an old slot of a group.
    virtual int CurrentSlot(Group group, int oldSlot) const = 0;

private:
    template <class T>
    bool Convert(Group group, int oldCount, int newCount, std::span<const T> old, std::span<T> dest,
                 const T& defaultValue) const {
        if (old.size() != static_cast<size_t>(oldCount) || dest.size() != static_cast<size_t>(newCount)) return false;
        for (T& slot : dest) slot = defaultValue;  // the slots no old slot moves into
        for (int i = 0; i < oldCount; ++i)
            dest[static_cast<size_t>(CurrentSlot(group, i))] = old[static_cast<size_t>(i)];
        return true;
    }
};

// The current layout, version 1: slot for slot.
class Shader : public IShaderConvert {
public:
    int shaderVersion() const override { return 1; }
    int shaderTextureCount() const override { return TextureCount; }
    int shaderColorCount() const override { return ColorCount; }
    int shaderValueCount() const override { return ValueCount; }

protected:
    int CurrentSlot(Group, int oldSlot) const override { return oldSlot; }
};

// Layout version 0: seven textures and seven colours; slot 3 of both came later, so the old
// slots 3 to 6 move up by one.
class ShaderV000 : public IShaderConvert {
public:
    VESK_ENUM_NESTED(shaderTexture, int, (_MainTex, 0), (_NMGTex, 1), (_SubTex, 2), (_NMGSub1, 3), (_SubTex2, 4),
                     (_NMGSub2, 5), (_VarMask, 6), (total, 7))
    VESK_ENUM_NESTED(shaderColor, int, (_MainCol, 0), (_SubCol, 1), (_SubCol2, 2), (_VarCol1, 3), (_VarCol2, 4),
                     (_VarCol3, 5), (_VarCol4, 6), (total, 7))
    VESK_ENUM_NESTED(shaderValue, int, (_Cutoff, 0), (_Transparent, 1), (_NMScale, 2), (_NMScale2, 3), (_NMScale3, 4),
                     (_Metallic, 5), (_Glossiness, 6), (_Glossiness2, 7), (_Glossiness3, 8), (_Glossiness4, 9),
                     (_VarCont1, 10), (_VarCont2, 11), (_VarCont3, 12), (_VarCont4, 13), (_VarCont5, 14),
                     (_VarCont6, 15), (_VarCont7, 16), (_VarCont8, 17), (total, 18))

    int shaderVersion() const override { return 0; }
    int shaderTextureCount() const override { return 7; }
    int shaderColorCount() const override { return 7; }
    int shaderValueCount() const override { return ValueCount; }

protected:
    int CurrentSlot(Group group, int oldSlot) const override {
        return group != Group::Value && oldSlot >= 3 ? oldSlot + 1 : oldSlot;
    }
};

// The converter of a file version; null, with the error logged, for a version without one.
std::unique_ptr<IShaderConvert> GetShaderConvert(int version);

}  // namespace Vesk::Models::Graphics
