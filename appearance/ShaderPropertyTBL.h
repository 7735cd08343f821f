#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "match/presentation/stadium/ShaderConvert.h"

#include <string>
#include <string_view>

// Which slots one shader uses, under the shader's name.
struct ShaderProperty : Vesk::Models::Graphics::ShaderProperty {
    std::string name;
};

// "ShaderProperty": a versioned file, converted to the current slot layout while it loads.
class ShaderPropertyTBL : public Singleton<ShaderPropertyTBL>, public ITable {
public:
    std::string ToString() const override;  // "ShaderPropertyTBL(4)"
    bool Initialize() override;
    void Destroy() override;
    // False when the file is missing or its version has no converter.
    bool LoadData(std::string_view folder, std::string_view file);

    // Null, and the miss logged.
    static const ShaderProperty* GetData(std::string_view shaderName);
    // The set flags of a group; 0 for a shader without a row (after the miss line).
    static int GetTextureCount(std::string_view shaderName);
    static int GetColorCount(std::string_view shaderName);
    static int GetFloatValueCount(std::string_view shaderName);
    static const OrderedMap<std::string, ShaderProperty>& GetDicData();

protected:
    ShaderPropertyTBL() = default;

private:
    OrderedMap<std::string, ShaderProperty> dicData_;
};
