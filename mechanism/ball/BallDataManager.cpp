/*
 * Holds an editable list of pitch records that is read from a text asset and written back through
 * the same format class. One cursor, curIndex_, serves all browsing calls; they bring it back into
 * range before they hand out a record. Records are returned as pointers or references into the
 * vector, so an insert, delete, load or clear can leave earlier ones dangling.
 */
#include "mechanism/ball/BallDataManager.h"

#include "base/Format.h"
#include "engine/asset/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/platform/AtomicFile.h"
#include "tables/ball/BallDataFormat.h"

#include <algorithm>
#include <filesystem>

namespace {

// One folder shared by every manager; the local static is built on first use, so it can be set
// before any manager exists.
std::string& SaveFolder() {
    static std::string folder = "./Assets/Resources/TBL/";
    return folder;
}

// No folders, no way out of the save folder, nothing the file system would read specially.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Two dots in a row are refused anywhere, so "a..b" fails while "a.b" passes.
    if (name.find("..") != std::string_view::npos) return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || c == '\0' || c == ':'; });
}

std::vector<Engine::Vector3> FirstPoints(const std::vector<Engine::Vector3>& points, int count) {
    // With 8 points a count of 12 gives 8 and a count of -3 gives none, so the iterators stay
    // inside the list.
    const auto n = static_cast<size_t>(std::clamp(count, 0, static_cast<int>(points.size())));
    return {points.begin(), points.begin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace

void BallDataManager::SetSaveFolder(std::string folder) {
    SaveFolder() = std::move(folder);
}
const std::string& BallDataManager::GetSaveFolder() {
    return SaveFolder();
}

BallDataManager::BallDataManager(const Engine::TextAsset& asset) {
    LoadData(asset);
}

void BallDataManager::LoadData(const Engine::TextAsset& asset) {
    ballList_.clear();
    BallDataFormat::Read(asset.text(), Text::Format("BallDataManager({0})", asset.name), ballList_, false);
    // The counter follows the last record's TID, not the largest one; an asset without records
    // leaves it as it was.
    if (!ballList_.empty()) lastID = ballList_.back().TID + 1;
}

bool BallDataManager::SaveData(std::string_view fileName) const {
    if (!IsPlainFileName(fileName)) {
        Engine::Debug::LogError(Text::Format("[TBL] BallDataManager : '{0}' is not a plain file name", fileName));
        return false;
    }
    const std::filesystem::path folder(SaveFolder());
    if (!Engine::AtomicFile::EnsureFolder(folder)) return false;
    return Engine::AtomicFile::Write(folder / std::string(fileName), BallDataFormat::Write(ballList_), 0644);
}

BallData& BallDataManager::InsertData(std::string_view name, int count, const std::vector<Engine::Vector3>& spMax,
                                      const std::vector<Engine::Vector3>& spMin, float inTime, float outTime,
                                      float minSpeed, float maxSpeed, float speedRatio) {
    // The record joins the list first and is filled through this reference, so nothing else may be
    // appended before the return.
    BallData& data = InsertData(name);
    *data.SPMax = FirstPoints(spMax, count);
    *data.SPMin = FirstPoints(spMin, count);
    // A short point list would otherwise promise points the record does not hold.
    data.count = static_cast<int>(std::min(data.SPMax->size(), data.SPMin->size()));
    data.inTime = inTime;
    data.outTime = outTime;
    data.minSpeed = minSpeed;
    data.maxSpeed = maxSpeed;
    data.throwSpeedRatio = speedRatio;
    return data;
}

BallData& BallDataManager::InsertData(std::string_view name) {
    BallData data;
    data.TID = GetID();
    data.dataName = std::string(name);
    ballList_.push_back(std::move(data));
    return ballList_.back();
}

void BallDataManager::DeleteData(std::string_view name) {
    // Removes the first record of that name; later duplicates stay. The cursor returns to the
    // start even when nothing matched.
    const auto it =
        std::find_if(ballList_.begin(), ballList_.end(), [&](const BallData& d) { return d.dataName == name; });
    if (it != ballList_.end()) ballList_.erase(it);
    curIndex_ = 0;
}

void BallDataManager::Clear() {
    ballList_.clear();
    curIndex_ = 0;
}

BallData* BallDataManager::At(int index) {
    if (index < 0 || index >= static_cast<int>(ballList_.size())) return nullptr;
    return &ballList_[static_cast<size_t>(index)];
}

BallData* BallDataManager::GetFirstBallData() {
    curIndex_ = 0;
    return At(0);
}

BallData* BallDataManager::GetCurBallData() {
    // A reload can shorten the list without touching the cursor, so an index past the end falls
    // back to the first record.
    if (!At(curIndex_)) curIndex_ = 0;
    return At(curIndex_);
}

BallData* BallDataManager::GetNextBallData() {
    ++curIndex_;
    if (curIndex_ >= static_cast<int>(ballList_.size())) curIndex_ = 0;
    return At(curIndex_);
}

BallData* BallDataManager::GetPrevBallData() {
    --curIndex_;
    const int size = static_cast<int>(ballList_.size());
    if (curIndex_ < 0) curIndex_ = size - 1;
    // From 0 in a list of 3 the cursor goes to 2. In an empty list size - 1 is -1, which this line
    // turns back into 0, and At then gives null.
    if (curIndex_ >= size || curIndex_ < 0) curIndex_ = 0;
    return At(curIndex_);
}
