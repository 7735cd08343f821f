#pragma once

// One level of one card kind. prevExp and nextExp are experience totals, filled as the level
// table loads; nextExp stays 0 on the highest level.
struct PlayerLevelupExpData {
    int cardKind = 0;
    int level = 0;
    int needExp = 0;  // from the level below to this one
    int prevExp = 0;
    int nextExp = 0;
    int totalTendencyPoint = 0;
    bool isMax = false;

    PlayerLevelupExpData() = default;
    PlayerLevelupExpData(int cardKind, int level) : cardKind(cardKind), level(level) {}

    int realNeedExp() const { return nextExp - prevExp; }

    static bool CompareByLevel(const PlayerLevelupExpData& a, const PlayerLevelupExpData& b) {
        return a.level < b.level;
    }
};
