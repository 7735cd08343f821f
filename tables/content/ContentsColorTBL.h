#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "engine/math/Color.h"
#include "tables/UIColor.h"

#include <string>
#include <string_view>

// A named colour of the UI, alpha always 1.
struct ContentsColorData {
    int TID = 0;
    std::string name;
    Engine::Color color = Engine::Color::white;
    UIColor uiColor;        // each channel x 255, truncated
    std::string haxColor;   // "RRGGBB" of uiColor, upper case
};

// "ContentsColor" by id, in file order. The UI colour theme copies every row at each start-up.
class ContentsColorTBL : public Singleton<ContentsColorTBL>, public ITable {
public:
    std::string ToString() const override;  // "ContentsColorTBL(12)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null after the miss line.
    static const ContentsColorData* GetData(int id);
    // White after the miss line when the id has no row.
    static Engine::Color GetColor(int id);
    static UIColor GetUIColor(int id);
    // "ffffff" (small letters) after the miss line when the id has no row.
    static std::string GetHaxColor(int id);
    // "[RRGGBB]text[-]" in the colour of the id, white when missing.
    static std::string GetString(int id, std::string_view text);
    static const OrderedMap<int, ContentsColorData>& GetDicData() { return Inst().dicData_; }

protected:
    ContentsColorTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, ContentsColorData> dicData_;
};
