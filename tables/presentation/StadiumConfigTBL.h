#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

// Positions of the stadium configuration list.
VESK_ENUM(StadiumConfigType, int, (DefaultTID_Drav, 0), (DefaultTID_Zorb, 1), (DefaultTID_Quenx, 2), (BlendSpeed, 3),
          (EndInning, 4), (Day2NightInning, 5), (Blend_Top_1, 6), (Blend_Bottom_1, 7), (Blend_Top_2, 8),
          (Blend_Bottom_2, 9), (Blend_Top_3, 10), (Blend_Bottom_3, 11), (Blend_Top_4, 12), (Blend_Bottom_4, 13),
          (Blend_Top_5, 14), (Blend_Bottom_5, 15), (Blend_Top_6, 16), (Blend_Bottom_6, 17), (Blend_Top_7, 18),
          (Blend_Bottom_7, 19), (Blend_Top_8, 20), (Blend_Bottom_8, 21), (Blend_Top_9, 22), (Blend_Bottom_9, 23),
          (total, 24))

// "StadiumConfig": the first cell of every line as a number, in file order; the editions'
// default stadium TIDs among them.
class StadiumConfigTBL : public Singleton<StadiumConfigTBL>, public ITable {
public:
    std::string ToString() const override;  // "StadiumConfigTBL(24)"
    bool Initialize() override;
    void Destroy() override;
    bool LoadData(std::string_view path, std::string_view file);

    static const std::vector<float>& GetData();
    // 0, with the error logged, for a position the file does not reach.
    static float GetData(int index);
    static float GetData(StadiumConfigType type) { return GetData(static_cast<int>(type)); }
    // Half 0 is the top of the inning, any other the bottom.
    static float GetBlendingInningData(int inning, int half);

protected:
    StadiumConfigTBL() = default;

private:
    std::vector<float> listConfig_;
};
