#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"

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
class StadiumTBL : public Singleton<StadiumTBL>, public ITable {
public:
    static constexpr size_t ColumnCount = 22;

    std::string ToString() const override;  // "StadiumTBL(2)", the rows of the TID map
    bool Initialize() override;
    void Destroy() override;
    // False when the file is missing; a line that is not 22 readable cells or repeats a TID throws.
    bool LoadData(std::string_view path, std::string_view file);

    // Null, and the miss logged.
    static const StadiumData* GetData(int TID);
    static const OrderedMap<int, StadiumData>& GetDicData();
    static const std::vector<StadiumData>& GetListData();
    static std::vector<int> GetUsableStadiumTIDs();
    static const StadiumData* GetFirstUsedData();

protected:
    StadiumTBL() = default;

private:
    OrderedMap<int, StadiumData> dicData_;
    std::vector<StadiumData> listData_;
};
