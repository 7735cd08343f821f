#pragma once

#include "base/KeyedTable.h"

#include <string_view>

// The inning, tie-break and called-game rules of each play-setting type.
struct PlaySettingData {
    PlaySettingData(int tid, int endInning, int extenedInning, bool isTieBreak, int tieBreakInning, int tieBreak2BR,
                    bool isCalledGame, int calledGameScoreGap, int calledGameInning)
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

// The rules by type id; a missing file fails Initialize, an unknown id is a warning and null.
class PlaySettingTypeTBL : public KeyedTable<PlaySettingTypeTBL, int, PlaySettingData> {
public:
    using PlaySettingData = ::PlaySettingData;

    static constexpr std::string_view fileName = "PlaySettingType";
    static constexpr std::string_view description = "PlaySettingTypeTBL({0})";
    static constexpr std::string_view missFormat = "[Warning] Not contained Key. tid : {1}";
    static constexpr bool missIsWarning = true;

    PlaySettingData ReadRow(const TableRow& row) const;
    static int KeyOf(const PlaySettingData& row) { return row.tid; }

protected:
    PlaySettingTypeTBL() = default;
};
