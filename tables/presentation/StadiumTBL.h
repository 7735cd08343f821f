#pragma once

#include "base/KeyedTable.h"

#include <string>
#include <string_view>
#include <vector>

struct StadiumInfoData {
    std::string name;
    std::string regionName;
    int seatCount = 0;
    float penceL = 0, penceC = 0, penceR = 0;  // fence distances
    float length = 0;
    int home = 0;  // 0: the home club's dug-out on the first-base side; otherwise third base
    std::string szInitial;
    bool isDome = false;
};

struct StadiumDisplayData {
    std::string HRFlashPath;
    std::string HRFirePath;
    std::string displayPath;
    std::string timePath;
};

struct StadiumLensFlareData {
    std::string path_day;
    std::string path_night;
    int changeInning = 0;

    // "0", "-" and empty name no asset.
    bool isDayPath() const { return IsPath(path_day); }
    bool isNightPath() const { return IsPath(path_night); }
    bool isValid() const { return isDayPath() || isNightPath(); }

private:
    static bool IsPath(std::string_view path) { return !path.empty() && path != "0" && path != "-"; }
};

struct StadiumDirtyData {};

// One stadium: its scene (also the name of the scene's root object), names and dimensions.
struct StadiumData {
    int TID = 0;
    int nameStringTID = 0;
    std::string resource;
    std::string icon;
    bool isUsed = false;
    StadiumInfoData info;
    StadiumDisplayData display;
    StadiumLensFlareData lens;
    StadiumDirtyData dirty;
};

// "Stadium": one row per stadium, in file order. The rows are kept twice, by TID and as a list;
// Destroy empties only the TID map. Refilled at every login, so callers copy what they keep.
class StadiumTBL : public KeyedTable<StadiumTBL, int, StadiumData> {
public:
    static constexpr size_t ColumnCount = 22;
    static constexpr std::string_view fileName = "Stadium";
    static constexpr std::string_view description = "StadiumTBL({0})";  // the rows of the TID map
    static constexpr std::string_view missFormat = "[TBL] {0} : stadium({1}) is not exists!";

    // The list outlives Destroy; a new load starts it again so a second login does not repeat rows.
    bool Initialize() override {
        listData_.clear();
        return KeyedTable::Initialize();
    }
    // A line that is not 22 readable cells or repeats a TID fails the load.
    static StadiumData ReadRow(const TableRow& row);
    static int KeyOf(const StadiumData& row) { return row.TID; }
    void RowAdded(const StadiumData& row) { listData_.push_back(row); }

    static const RowMap& GetDicData() { return rows(); }
    static const std::vector<StadiumData>& GetListData() { return Inst().listData_; }
    static std::vector<int> GetUsableStadiumTIDs();
    static const StadiumData* GetFirstUsedData();

protected:
    StadiumTBL() = default;

private:
    std::vector<StadiumData> listData_;
};
