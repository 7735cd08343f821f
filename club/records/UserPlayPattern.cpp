/*
 * Collects counts of hit directions for two sides and, for each pairing of the pitcher and left
 * flags, a table of totals and counts per location. The numbers are set as whole lists or added
 * one at a time, and become shares and ratios only when read. The setters, adders and ratio
 * readers reach their table through GetHotColdData, which makes it on first use. Both stores sit
 * behind shared pointers, so patterns can share their data.
 */
#include "club/records/UserPlayPattern.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t Locations = UserPlayPattern::LocationCount;

// Sums of message-written counts go through 64 bits, then wrap as the 32-bit counters do.
int Wrapped(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

}  // namespace

// The index must be 0 to 2, as it is not checked here. Counts of 2, 3 and 5 give 0.5 for index 2.
float UserPlayPattern::DirectionHitBall::Share(int index) const {
    const int value = direction[static_cast<std::size_t>(index)];
    if (value == 0) return 0.0f;
    const std::int64_t sum = static_cast<std::int64_t>(direction[0]) + direction[1] + direction[2];
    if (sum <= 0) return 0.0f;  // negative counts from a message would divide by nothing
    return static_cast<float>(value) / static_cast<float>(sum);
}

// A total of 12 and a count of 3 give 0.25. The result is 0 both for no total and for no count;
// GetHotColdRatio tells the two apart.
float UserPlayPattern::LocationHotCold::operator[](int index) const {
    if (index < 0 || index >= LocationCount) return 0.0f;
    const auto slot = static_cast<std::size_t>(index);
    if (total[slot] == 0 || count[slot] == 0) return 0.0f;
    return static_cast<float>(count[slot]) / static_cast<float>(total[slot]);
}

UserPlayPattern::UserPlayPattern()
    : directionHitBall_(std::make_shared<std::array<DirectionHitBall, 2>>()),
      locationHotCold_(std::make_shared<ZoneList>()) {}

std::shared_ptr<UserPlayPattern> UserPlayPattern::Clone() const {
    auto copy = std::make_shared<UserPlayPattern>();
    *copy->directionHitBall_ = *directionHitBall_;
    for (const auto& table : *locationHotCold_) copy->locationHotCold_->push_back(table->Clone());
    return copy;
}

// Hands over the pointers, not the contents: afterwards both patterns read and change the same
// data, and a Reset of either empties both. Clone fills stores of its own instead.
void UserPlayPattern::CopyTo(UserPlayPattern& upp) const {
    upp.directionHitBall_ = directionHitBall_;
    upp.locationHotCold_ = locationHotCold_;
}

void UserPlayPattern::Reset() {
    for (auto& side : *directionHitBall_) side.Reset();
    locationHotCold_->clear();
}

bool UserPlayPattern::SetDirectionHitBall(int side, const std::array<int, DirectionCount>& counts) {
    if (side != 0 && side != 1) return false;
    (*directionHitBall_)[static_cast<std::size_t>(side)].direction = counts;
    return true;
}

bool UserPlayPattern::AddDirectionHitBall(int side, int direction) {
    if ((side != 0 && side != 1) || direction < 0 || direction >= DirectionCount) return false;
    int& value = (*directionHitBall_)[static_cast<std::size_t>(side)].direction[static_cast<std::size_t>(direction)];
    value = Wrapped(static_cast<std::int64_t>(value) + 1);
    return true;
}

// The middle takes in its lower bound but not its upper: -15 gives 1 and 15 gives 2. NaN fails
// both tests and gives 2.
int UserPlayPattern::GetDirection(float lrValue) {
    if (lrValue < -15.0f) return 0;
    if (lrValue < 15.0f) return 1;
    return 2;
}

// A missing table is added with this pair of flags, so even a ratio request can lengthen the list.
// The search runs from the back: should two tables share the flags, the newer is used.
std::shared_ptr<UserPlayPattern::LocationHotCold> UserPlayPattern::GetHotColdData(bool isPitcher, bool isLeft) {
    auto& list = *locationHotCold_;
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const std::shared_ptr<LocationHotCold>& table) {
        return table->isPitcher == isPitcher && table->isLeft == isLeft;
    });
    if (found != list.rend()) return *found;
    auto table = std::make_shared<LocationHotCold>();
    table->isPitcher = isPitcher;
    table->isLeft = isLeft;
    list.push_back(table);
    return table;
}

void UserPlayPattern::SetHotColdCount(bool isPitcher, bool isLeft, std::span<const int> hotColdTotal,
                                      std::span<const int> hotColdCount) {
    const auto table = GetHotColdData(isPitcher, isLeft);
    // Locations past the end of the given list keep their old counts, and surplus entries are
    // ignored.
    const std::size_t n = std::min(hotColdCount.size(), Locations);
    for (std::size_t i = 0; i < n; ++i) {
        table->count[i] = hotColdCount[i];
        // A shorter total list from a message keeps the totals it cannot give.
        if (i < hotColdTotal.size()) table->total[i] = hotColdTotal[i];
    }
}

void UserPlayPattern::AddHotColdCount(bool isPitcher, bool isLeft, std::span<const int> hotColdCount) {
    const auto table = GetHotColdData(isPitcher, isLeft);
    const std::size_t n = std::min(hotColdCount.size(), Locations);
    for (std::size_t i = 0; i < n; ++i) {
        table->count[i] = Wrapped(static_cast<std::int64_t>(table->count[i]) + hotColdCount[i]);
    }
}

void UserPlayPattern::AddHotColdCount(bool isPitcher, bool isLeft, int course, int hotColdCount, bool isOut) {
    const auto table = GetHotColdData(isPitcher, isLeft);
    if (course < 0 || course >= LocationCount) return;
    const auto slot = static_cast<std::size_t>(course);
    // An out adds to the total only, anything else to the count too: from total 4 and count 1, a 1
    // that is not an out gives 5 and 2, and an out after it 6 and 2.
    table->total[slot] = Wrapped(static_cast<std::int64_t>(table->total[slot]) + hotColdCount);
    if (!isOut) table->count[slot] = Wrapped(static_cast<std::int64_t>(table->count[slot]) + hotColdCount);
}

// A longer vector keeps its size, and entries past the last location stay untouched.
void UserPlayPattern::PrepareRatio(std::vector<float>& ratio) {
    if (ratio.size() < Locations) ratio.assign(Locations, 0.0f);
}

bool UserPlayPattern::GetHotColdRatio(bool isPitcher, bool isLeft, std::vector<float>& ratio) {
    PrepareRatio(ratio);
    const auto table = GetHotColdData(isPitcher, isLeft);
    for (std::size_t i = 0; i < Locations; ++i) {
        // -1 marks a location without data, which a plain 0 would confuse with one that has a
        // total but no count.
        ratio[i] = table->total[i] == 0 ? -1.0f : (*table)[static_cast<int>(i)];
    }
    return true;
}

// The two sides are pooled before dividing: 1 of 2 and 1 of 8 give 2 of 10, so 0.2, not the mean
// of the two ratios.
bool UserPlayPattern::GetHotColdRatio(bool isPitcher, std::vector<float>& ratio) {
    PrepareRatio(ratio);
    const auto left = GetHotColdData(isPitcher, true);
    const auto right = GetHotColdData(isPitcher, false);
    for (std::size_t i = 0; i < Locations; ++i) {
        const std::int64_t t = static_cast<std::int64_t>(left->total[i]) + right->total[i];
        const std::int64_t c = static_cast<std::int64_t>(left->count[i]) + right->count[i];
        if (t == 0) {
            ratio[i] = -1.0f;
        } else if (c == 0) {
            ratio[i] = 0.0f;
        } else {
            ratio[i] = static_cast<float>(c) / static_cast<float>(t);
        }
    }
    return true;
}
