#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

struct PlayerSkinResourceData {
    int skinID = 0;
    std::string resource;
};

// "PlayerSkinResource": the resource name of each skin id.
class PlayerSkinResourceTBL : public Singleton<PlayerSkinResourceTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerSkinResourceTBL(3)"
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(std::string_view path, std::string_view file);

    // Null, and the miss logged.
    static const PlayerSkinResourceData* GetData(int tid);
    static const OrderedMap<int, PlayerSkinResourceData>& GetDicData();

protected:
    PlayerSkinResourceTBL() = default;

private:
    OrderedMap<int, PlayerSkinResourceData> dicData_;
};
