#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "engine/math/Color32.h"

#include <string>
#include <string_view>

// A colour of the match screens, with its alpha.
struct InGameColorData {
    int TID = 0;
    std::string desc;
    Engine::Color32 color{255, 255, 255, 255};
};

// "InGameColor" by id, in file order. No lookup here writes a log line.
class InGameColorTBL : public Singleton<InGameColorTBL>, public ITable {
public:
    std::string ToString() const override;  // "InGameColorTBL(4)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // False, and opaque white, when the id has no row.
    static bool GetColor(int id, Engine::Color32& color);
    static bool GetData(int id, const InGameColorData*& row);
    // The first row in file order whose colour equals `color` in all four channels.
    static bool GetData(Engine::Color32 color, const InGameColorData*& row);
    static const OrderedMap<int, InGameColorData>& GetDicData() { return Inst().dicData_; }

protected:
    InGameColorTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, InGameColorData> dicData_;
};
