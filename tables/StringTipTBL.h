#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

struct StringTipData {
    int guideNum = 0;
    std::string szString;
};

// The loading tips in file order ("StringTip": guide number, tip). Tips are kept as written.
// Refilled at every login.
class StringTipTBL : public Singleton<StringTipTBL>, public ITable {
public:
    std::string ToString() const override;  // "StringTipTBL(8)"
    bool Initialize() override;
    void Destroy() override { lstData.clear(); }

    // A tip drawn uniformly from the engine's random stream; null when there are none.
    const StringTipData* TryGetRandom() const;
    // The drawn tip's text; with no tips the miss is logged and the text is empty.
    static std::string_view GetRandomTip();

    const std::vector<StringTipData>& tips() const { return lstData; }

protected:
    StringTipTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<StringTipData> lstData;
};
