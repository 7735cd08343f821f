#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

VESK_ENUM(shaderProperty, int, (texture, 0), (color, 1), (value, 2), (total, 3))

// "ShaderCodeProperty": the slot property names per group. No group of the registry loads it.
class ShaderCodePropertyTBL : public Singleton<ShaderCodePropertyTBL>, public ITable {
public:
    std::string ToString() const override { return "ShaderCodePropertyTBL(1)"; }
    bool Initialize() override;
    void Destroy() override;
    // The rows must come in group order (texture, colour, value): a group's name count is looked
    // up by its value among the counts read so far.
    bool LoadData(std::string_view folder, std::string_view file);

    // 0 for a group whose row was not read.
    static int GetPropertyCount(shaderProperty group);
    // Empty for a group without names or an index outside them.
    static std::string GetPropertyName(shaderProperty group, int index);

protected:
    ShaderCodePropertyTBL() = default;

private:
    OrderedMap<shaderProperty, std::vector<std::string>> hashProperty_;
    std::vector<int> listPropertyCount_;
};
