#include "appearance/ShaderTBL.h"

#include "tables/TableUtil.h"

std::string ShaderTBL::ToString() const { return Text::Format("ShaderTBL({0})", dicData_.size()); }

bool ShaderTBL::Initialize() { return LoadData("TBL", "ShaderTBL"); }

void ShaderTBL::Destroy() { dicData_.clear(); }

const ShaderData* ShaderTBL::GetData(std::string_view shaderName) {
    const ShaderTBL& self = Inst();
    return FindRowOrLog(self.dicData_, std::string(shaderName), self, "[TBL] {0} : Shader({1}) is not exists!");
}

const OrderedMap<std::string, ShaderData>& ShaderTBL::GetDicData() { return Inst().dicData_; }

bool ShaderTBL::LoadData(std::string_view folder, std::string_view file) {
    return ReadTableRows(folder, file, [this](const TableRow& row) {
        ShaderData d;
        d.name = row.Text(0);
        d.textureCount = row.Int(1);
        d.textureColorName = row.Text(2);
        for (size_t i = 0; i < d.textureName.size(); ++i) d.textureName[i] = row.Text(3 + i);
        d.valueCount = row.Int(7);
        for (size_t i = 0; i < d.valueName.size(); ++i) d.valueName[i] = row.Text(8 + i);
        d.useBlendColor = row.Flag(11);
        std::string key = d.name;
        AddUniqueRow(dicData_, key, std::move(d), row);
    });
}
