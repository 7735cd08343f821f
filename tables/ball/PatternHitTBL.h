#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/ball/ForcedType.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct PatternHitData {
    PatternHitData() = default;
    PatternHitData(float y, float x, float force) : degreeY(y), degreeX(x), hitForce(force) {}

    float degreeY = 0.0f;
    float degreeX = 0.0f;
    float hitForce = 0.0f;
};

// "PatternHit": per line the forced type, vertical angle, horizontal angle and raw force, kept in
// one list per type in file order. Written by hand: a list per type, which no generic table keeps.
class PatternHitTBL : public Singleton<PatternHitTBL>, public ITable {
public:
    static constexpr int TypeCount = 2;

    // "PatternHitTBL(2,Hit.5,Out.3)": the list count, then each type's name and row count.
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PatternHit"); }
    void Destroy() override;

    // Starts from empty lists. A malformed line ends the load with false and a "[TBL]" line;
    // the lines before it stay.
    bool LoadData(std::string_view path, std::string_view file);
    // False, the row dropped, for a type outside Hit..Out.
    bool AddData(int type, const PatternHitData& data);
    // A uniform draw among the type's rows; for an empty list, after the miss line, the row
    // (0, 0, 200).
    PatternHitData GetRandomData(ForcedType type) const;

    const std::vector<PatternHitData>& Rows(ForcedType type) const;

protected:
    PatternHitTBL() = default;

private:
    std::array<std::vector<PatternHitData>, TypeCount> lstData;
};
