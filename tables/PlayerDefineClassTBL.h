#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

struct PlayerDefineClassData {
    int tID = 0;
    std::string name;
    int classStringID = 0;  // no column fills it
};

// "PlayerDefineClass" by id and as a list. No registration group names it, so in a running
// client it stays empty and every lookup misses.
class PlayerDefineClassTBL : public Singleton<PlayerDefineClassTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefineClassTBL(0)"
    bool Initialize() override;
    void Destroy() override;

    // Null, and the miss logged.
    static const PlayerDefineClassData* GetData(int tID);
    static const std::vector<PlayerDefineClassData>& GetClassList() { return Inst().lst_; }

protected:
    PlayerDefineClassTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, PlayerDefineClassData> dicData_;
    std::vector<PlayerDefineClassData> lst_;
};
