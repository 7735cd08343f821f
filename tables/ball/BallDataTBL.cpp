/*
 * Loads two pitch files into two lists and looks records up in the one the caller names. Both
 * lists are filled by the same reader and searched from the front, so the first of several equal
 * ids is found. The pointers returned point into the lists and end with the next Initialize or
 * Destroy.
 */
#include "tables/ball/BallDataTBL.h"

#include "base/Format.h"
#include "base/assets/AssetSource.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "tables/ball/BallDataFormat.h"

std::string BallDataTBL::ToString() const {
    return Text::Format("BallDataTBL({0},{1})", ballList_.size(), aiBallList_.size());
}

bool BallDataTBL::Initialize() {
    // Reading appends, so a second load without this would double the records.
    Destroy();
    const bool user = LoadData("TBL", "BallData", ballList_);
    // Loaded before the results are combined, so a missing first file does not keep the second
    // from loading.
    const bool ai = LoadData("TBL", "BallData_zero", aiBallList_);
    return user && ai;
}

void BallDataTBL::Destroy() {
    ballList_.clear();
    aiBallList_.clear();
}

bool BallDataTBL::LoadData(std::string_view path, std::string_view file, std::vector<BallData>& list) {
    const auto asset = Assets::LoadAsset<Engine::TextAsset>(path, file);
    if (!asset) {
        Engine::Debug::LogError(Text::Format("Table open falied! >> file : {0}/{1}", path, file));
        return false;
    }
    // Rejected records do not fail the load; only a missing file does.
    BallDataFormat::Read(asset->text(), Text::Format("{0}({1})", ToString(), file), list, true);
    return true;
}

const BallData* BallDataTBL::TryGetData(int TID, bool ai) {
    for (const BallData& data : ai ? Inst().aiBallList_ : Inst().ballList_) {
        if (data.TID == TID) return &data;
    }
    return nullptr;
}

const BallData* BallDataTBL::GetBallData(int TID, bool ai) {
    const BallData* data = TryGetData(TID, ai);
    if (!data) {
        Engine::Debug::LogError(
            Text::Format("[TBL] {0} : {1} BallData({2}) is not exists!", Inst().ToString(), ai ? "AI" : "Non-AI", TID));
    }
    return data;
}
