#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "match/presentation/stadium/ShaderConvert.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One material of a part item, its slots in the current layout.
struct PartsMaterialData {
    int TID = 0;  // the part item
    std::string name;
    int quality = 0;
    std::string mesh;       // the model to instantiate
    int materialIndex = 0;  // counted from 1
    std::string material;
    std::string shader;  // its last "/" segment is a shader property key
    std::array<std::string, Vesk::Models::Graphics::TextureCount> textures{};
    std::array<int, Vesk::Models::Graphics::ColorCount> colors{};
    std::array<float, Vesk::Models::Graphics::ValueCount> values{};
};

// "PartsMaterial": a versioned file; every TID keeps its rows in file order, one per material.
// No group of the registry loads it.
class PartsMaterialTBL : public Singleton<PartsMaterialTBL>, public ITable {
public:
    std::string ToString() const override;  // "PartsMaterialTBL(2)", the number of TIDs
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(std::string_view folder, std::string_view file);

    // Null, without a message, for a TID without rows.
    static const std::vector<PartsMaterialData>* GetData(int TID);
    static const OrderedMap<int, std::vector<PartsMaterialData>>& GetDicData();

protected:
    PartsMaterialTBL() = default;

private:
    OrderedMap<int, std::vector<PartsMaterialData>> dicData_;
};
