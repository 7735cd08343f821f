#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "engine/math/Color32.h"

#include <string>
#include <string_view>

// "PartsColor": the colours that material settings name by id, in file order.
class PartsColorTBL : public Singleton<PartsColorTBL>, public ITable {
public:
    struct ColorData {
        int TID = 0;
        Engine::Color32 color{255, 255, 255, 255};
    };

    std::string ToString() const override;  // "PartsColorTBL(12)"
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(std::string_view path, std::string_view file);

    // True with the row's colour; false with opaque white, without a log.
    static bool GetColor(int tid, Engine::Color32& color);
    static const OrderedMap<int, ColorData>& GetDicData();

protected:
    PartsColorTBL() = default;

private:
    OrderedMap<int, ColorData> dicData_;
};
