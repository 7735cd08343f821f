#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

// How the user plays: where batted balls go, once with the user batting and once pitching, and
// per (user pitching?, left-handed opponent?) how often a ball put in play from each of the nine
// pitch locations ended well for the batter. A match holds one (shared_ptr); its game result
// keeps a Clone, and a resumed match takes over a loaded one through CopyTo, after which both
// patterns share the same direction records and zone list.
class UserPlayPattern {
public:
    static constexpr int DirectionCount = 3;
    static constexpr int LocationCount = 9;

    struct DirectionHitBall {
        std::array<int, DirectionCount> direction{};  // left, centre, right

        void Reset() { direction.fill(0); }
        // The share of that direction in the three counts; 0 when its count is 0.
        float Left() const { return Share(0); }
        float Center() const { return Share(1); }
        float Right() const { return Share(2); }

    private:
        float Share(int index) const;
    };

    struct LocationHotCold {
        bool isPitcher = false;  // the table describes the user pitching
        bool isLeft = false;     // the opponent is left-handed
        std::array<int, LocationCount> total{};  // balls in play from each location
        std::array<int, LocationCount> count{};  // of those, the ones that were not outs

        std::shared_ptr<LocationHotCold> Clone() const { return std::make_shared<LocationHotCold>(*this); }
        // count / total; 0 when either is 0 or the index is no location.
        float operator[](int index) const;
    };

    using ZoneList = std::vector<std::shared_ptr<LocationHotCold>>;

    UserPlayPattern();
    // Copies would share the records behind the owner's back: Clone or CopyTo say which is meant.
    UserPlayPattern(const UserPlayPattern&) = delete;
    UserPlayPattern& operator=(const UserPlayPattern&) = delete;

    // Independent copies of the six counts and of every zone table, in list order.
    std::shared_ptr<UserPlayPattern> Clone() const;
    // The target shares this pattern's direction records and zone list from then on.
    void CopyTo(UserPlayPattern& upp) const;
    // In place, so every pattern sharing the records sees it.
    void Reset();

    // Index 0 while the user bats, 1 while the user pitches.
    std::array<DirectionHitBall, 2>& directionHitBall() { return *directionHitBall_; }
    const std::array<DirectionHitBall, 2>& directionHitBall() const { return *directionHitBall_; }
    // The three counts of a side as a message carries them; a side other than 0 or 1 is ignored.
    bool SetDirectionHitBall(int side, const std::array<int, DirectionCount>& counts);
    // One more ball to a direction; a side or direction out of range is ignored.
    bool AddDirectionHitBall(int side, int direction);
    // The direction of a batted ball's left-right angle: below -15 left, below 15 centre, else right.
    static int GetDirection(float lrValue);

    ZoneList& GetHotColdData() { return *locationHotCold_; }
    // The last table with these flags; a new zeroed one is appended when none exists.
    std::shared_ptr<LocationHotCold> GetHotColdData(bool isPitcher, bool isLeft);

    // Both overwrite or add index by index for as many entries as the given counts and the table
    // hold (totals only where hotColdTotal has them too).
    void SetHotColdCount(bool isPitcher, bool isLeft, std::span<const int> hotColdTotal,
                         std::span<const int> hotColdCount);
    void AddHotColdCount(bool isPitcher, bool isLeft, std::span<const int> hotColdCount);  // counts only
    // One ball in play from a location; a course outside 0..8 adds nothing (the table is still made).
    void AddHotColdCount(bool isPitcher, bool isLeft, int course, int hotColdCount, bool isOut);

    // Nine entries, -1 where the location has no total; a ratio shorter than nine is replaced.
    bool GetHotColdRatio(bool isPitcher, bool isLeft, std::vector<float>& ratio);
    // Both hands together: -1 without totals, 0 without counts, else counts / totals.
    bool GetHotColdRatio(bool isPitcher, std::vector<float>& ratio);

private:
    static void PrepareRatio(std::vector<float>& ratio);

    std::shared_ptr<std::array<DirectionHitBall, 2>> directionHitBall_;
    std::shared_ptr<ZoneList> locationHotCold_;
};
