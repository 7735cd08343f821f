#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <utility>

// A shadow look: a colour id of "ContentsColor" and its offset in UI pixels.
struct ContentsShadowData {
    int TID = 0;
    int colorTID = 0;
    std::pair<int, int> distance;  // x, y
};

// "ContentsShadow" by id, in file order.
class ContentsShadowTBL : public Singleton<ContentsShadowTBL>, public ITable {
public:
    std::string ToString() const override;  // "ContentsShadowTBL(3)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null after the miss line.
    static const ContentsShadowData* GetData(int id);
    static const OrderedMap<int, ContentsShadowData>& GetDicData() { return Inst().dicData_; }

protected:
    ContentsShadowTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, ContentsShadowData> dicData_;
};
