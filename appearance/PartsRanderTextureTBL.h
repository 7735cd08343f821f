#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "match/presentation/stadium/ShaderConvert.h"

#include <string>
#include <string_view>

// Where a uniform's shader lays the rendered back name, back number and front number. The
// texture slots are fixed when a part is made; the file gives only the numbers.
struct PartsRanderTexture {
    struct BackNameTexture {
        float offsetX = 0, offsetY = 0, width = 0, height = 0, bend = 0;
        Vesk::Models::Graphics::shaderTexture tex = Vesk::Models::Graphics::shaderTexture::_VarTex3;
    };
    struct BackNumberTexture {
        float offsetX = 0, offsetY = 0, scale = 0;
        Vesk::Models::Graphics::shaderTexture tex = Vesk::Models::Graphics::shaderTexture::_VarTex2;
    };
    struct FrontNumberTexture {
        float offsetX = 0, offsetY = 0, scale = 0;
        Vesk::Models::Graphics::shaderTexture tex = Vesk::Models::Graphics::shaderTexture::_VarTex1;
    };

    int tID = 0;
    BackNameTexture nameBack;
    BackNumberTexture noBack;
    FrontNumberTexture noFront;
};

// "PartsTexture": the name and number layouts, in file order. Loaded before the part settings,
// which copy the numbers in.
class PartsRanderTextureTBL : public Singleton<PartsRanderTextureTBL>, public ITable {
public:
    std::string ToString() const override;  // "PartsRanderTextureTBL(3)"
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(std::string_view folder, std::string_view file);

    // Null, and the miss logged.
    static const PartsRanderTexture* GetData(int TID);
    static const OrderedMap<int, PartsRanderTexture>& GetDicData();

protected:
    PartsRanderTextureTBL() = default;

private:
    OrderedMap<int, PartsRanderTexture> dicData_;
};
