#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "engine/math/Color.h"

#include <string>
#include <string_view>

// A club colour; its one reader looks it up by team group id.
struct TeamColorData {
    int nColorTID = 0;
    std::string szColorName;
    Engine::Color color = Engine::Color::white;  // alpha always 1
};

// "TeamColor" by colour id, in file order.
class TeamColorTBL : public Singleton<TeamColorTBL>, public ITable {
public:
    std::string ToString() const override;  // "TeamColorTBL(3)"
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null without a log for 0; any other miss (negative ids too) after the miss line.
    static const TeamColorData* GetData(int colorTID);

protected:
    TeamColorTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, TeamColorData> dicData_;
};
