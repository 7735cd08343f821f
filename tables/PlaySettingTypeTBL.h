#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>

// The inning, tie-break and called-game rules of each play-setting type.
class PlaySettingTypeTBL : public Singleton<PlaySettingTypeTBL>, public ITable {
public:
    struct PlaySettingData {
        PlaySettingData(int tid, int endInning, int extenedInning, bool isTieBreak, int tieBreakInning,
                        int tieBreak2BR, bool isCalledGame, int calledGameScoreGap, int calledGameInning)
            : tid(tid), endInning(endInning), extenedInning(extenedInning), isTieBreak(isTieBreak),
              tieBreakInning(tieBreakInning), tieBreak2BR(tieBreak2BR), isCalledGame(isCalledGame),
              calledGameScoreGap(calledGameScoreGap), calledGameInning(calledGameInning) {}

        int tid = 0;
        int endInning = 0;      // the last regular inning
        int extenedInning = 0;  // the last extra inning
        bool isTieBreak = false;
        int tieBreakInning = 0;
        int tieBreak2BR = 0;
        bool isCalledGame = false;
        int calledGameScoreGap = 0;
        int calledGameInning = 0;
    };

    std::string ToString() const override;  // "PlaySettingTypeTBL(2)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override { dic.clear(); }

    bool LoadData(std::string_view path, std::string_view file);

    // Null, with a warning, for an unknown id.
    const PlaySettingData* GetData(int tid) const;

protected:
    PlaySettingTypeTBL() = default;

private:
    OrderedMap<int, PlaySettingData> dic;
};
