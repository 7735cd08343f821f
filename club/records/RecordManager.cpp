/*
 * Keeps one user record per game type in a vector indexed by the type's number. Initialize must
 * run first; until then the vector is empty and setters and resets do nothing to it.
 */
#include "club/records/RecordManager.h"

#include <cmath>

void RecordManager::Initialize() {
    // Replaces the records, so a pointer handed out earlier keeps the old object and its values.
    userRecord_.clear();
    for (int i = 0; i < static_cast<int>(GameType::Max); ++i) userRecord_.push_back(std::make_shared<UserRecord>());
    ZeroAll();
}

// Zeroes the existing records in place, so holders of their pointers see the change; ranking and
// ranking points stay.
void RecordManager::ResetRecords() { ZeroAll(); }

void RecordManager::ZeroAll() {
    for (std::size_t gameType = 0; gameType < userRecord_.size(); ++gameType) {
        for (int type = 0; type < static_cast<int>(UserRecord::Type::Max); ++type) {
            SetUserRecordByType(static_cast<std::uint8_t>(gameType), static_cast<UserRecord::Type>(type), 0.0f);
        }
    }
}

std::shared_ptr<UserRecord> RecordManager::GetRecordByGameType(GameType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(userRecord_.size())) return nullptr;
    return userRecord_[static_cast<std::size_t>(index)];
}

void RecordManager::SetUserRecordByType(std::uint8_t gameType, UserRecord::Type type, float value) {
    if (gameType >= userRecord_.size()) return;
    auto& record = userRecord_[gameType];
    if (!record) record = std::make_shared<UserRecord>();
    record->SetValue(type, value);
}

float RecordManager::GetTotalWin(UserRecord::Type type) const {
    float sum = 0.0f;
    for (const auto& record : userRecord_) {
        if (record) sum += record->GetValue(type);
    }
    // The cut comes after the sum, so fractions of single records still add up.
    return std::trunc(sum);
}
