#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/ball/BallData.h"

#include <string>
#include <string_view>
#include <vector>

// The pitch paths: "BallData" for the user's pitches and "BallData_zero" for the computer's,
// in file order. Loaded with the match tables and kept for the run; callers copy what they keep.
// Written by hand: two files into two lists, where a generic table reads one.
class BallDataTBL : public Singleton<BallDataTBL>, public ITable {
public:
    std::string ToString() const override;  // "BallDataTBL(15,15)"
    // Both files; false when either is missing. Unflyable records are left out and logged.
    bool Initialize() override;
    void Destroy() override;

    // The first record of that id in the computer's list (ai) or the user's; null, and the
    // miss logged, when there is none.
    static const BallData* GetBallData(int TID, bool ai);
    static const BallData* TryGetData(int TID, bool ai);

    const std::vector<BallData>& ballList() const { return ballList_; }
    const std::vector<BallData>& aiBallList() const { return aiBallList_; }

protected:
    BallDataTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file, std::vector<BallData>& list);

    std::vector<BallData> ballList_;
    std::vector<BallData> aiBallList_;
};
