#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <array>
#include <string>
#include <string_view>

// A descriptive shader row; loaded, never consulted.
struct ShaderData {
    std::string name;
    int textureCount = 0;
    std::string textureColorName;
    std::array<std::string, 4> textureName{};
    int valueCount = 0;
    std::array<std::string, 3> valueName{};
    bool useBlendColor = false;
};

// "ShaderTBL": rows by shader name in file order.
class ShaderTBL : public Singleton<ShaderTBL>, public ITable {
public:
    std::string ToString() const override;  // "ShaderTBL(3)"
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(std::string_view folder, std::string_view file);

    // Null, and the miss logged.
    static const ShaderData* GetData(std::string_view shaderName);
    static const OrderedMap<std::string, ShaderData>& GetDicData();

protected:
    ShaderTBL() = default;

private:
    OrderedMap<std::string, ShaderData> dicData_;
};
