#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

struct PlayerDefineEmblemData {
    int tID = 0;
    std::string cardTypeStr;
    std::string cardFrontEmblem;  // sprite name of the emblem on the card face
};

// "PlayerDefineEmblem" in file order; the first row of an id answers.
class PlayerDefineEmblemTBL : public Singleton<PlayerDefineEmblemTBL>, public ITable {
public:
    std::string ToString() const override;  // "PlayerDefineEmblemTBL(4)"
    bool Initialize() override;
    void Destroy() override { lstData_.clear(); }

    // Null, without a log.
    static const PlayerDefineEmblemData* GetData(int typeID);

    const std::vector<PlayerDefineEmblemData>& lstData() const { return lstData_; }

protected:
    PlayerDefineEmblemTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<PlayerDefineEmblemData> lstData_;
};
