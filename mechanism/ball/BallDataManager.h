#pragma once

#include "engine/math/Vector3.h"
#include "tables/ball/BallData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class TextAsset;
}

// The editing tool's copy of the pitch records: load, browse, insert, delete, save. Nothing in
// a match makes one.
class BallDataManager {
public:
    explicit BallDataManager(const Engine::TextAsset& asset);

    // Where SaveData writes; "./Assets/Resources/TBL/" unless set.
    static void SetSaveFolder(std::string folder);
    static const std::string& GetSaveFolder();

    // Replaces the list with the asset's records; unfinished records are kept for editing.
    void LoadData(const Engine::TextAsset& asset);
    // Writes the list to a file of the save folder through a temporary file, so a failed write
    // leaves the old file whole. The name must be a plain file name; false, logged, otherwise.
    bool SaveData(std::string_view fileName) const;

    int GetID() { return ++lastID; }
    // A new record under the next id with copies of the first `count` points of each list.
    BallData& InsertData(std::string_view name, int count, const std::vector<Engine::Vector3>& spMax,
                         const std::vector<Engine::Vector3>& spMin, float inTime, float outTime, float minSpeed,
                         float maxSpeed, float speedRatio);
    BallData& InsertData(std::string_view name);
    void DeleteData(std::string_view name);
    void Clear();

    // Null while the list is empty. Next and previous wrap around.
    BallData* GetFirstBallData();
    BallData* GetCurBallData();
    BallData* GetNextBallData();
    BallData* GetPrevBallData();

    const std::vector<BallData>& ballList() const { return ballList_; }
    int curIndex() const { return curIndex_; }
    int lastId() const { return lastID; }

private:
    BallData* At(int index);

    std::vector<BallData> ballList_;
    int curIndex_ = 0;
    int lastID = 1000000;
};
