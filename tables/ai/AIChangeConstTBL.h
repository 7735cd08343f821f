#pragma once

#include "base/KeyedTable.h"

#include <array>

// The computer's relief rules; -1 means any in every condition.
struct AIPlayerChangeData {
    int mode = -1;           // 1 local matches only, 2 network matches only, else any
    int position = -1;       // the current pitcher's role: 10 starter, 11 reliever, 12 closer
    int inning = -1;
    int outCount = -1;
    int strikeCount = -1;
    int ballCount = -1;
    // 0 empty, 1 first, 2 second, 3 third, 4 loaded, 5 first and second, 6 first and third,
    // 7 second and third; other values any.
    int runnerState = -1;
    int lead = -1;      // the fielding team is tied (0), ahead (1) or behind (2)
    int scoreGap = -1;  // the absolute run difference at most
    int hits = -1;      // the rest are lower bounds on the pitcher's records
    int homerun = -1;
    int BSD = -1;
    float stamina = -1.0f;
    int inningRuns = -1;
    int runs = -1;
    int outs = -1;
    // Relievers in order of preference: pitcher slot minus 4.
    std::array<int, 6> pitcherType{};
};

// The computer's pinch-hitting rules.
struct AIBatterChangeData {
    bool batter = false;     // for a position player at bat, else for a pitcher at bat
    int hitCondition = -1;   // -1 any; else no hit yet and 1: 3 at-bats, 2: 4, 3: 5 or more
    int statType = 0;        // kept; the rule matches positions itself
    bool positionMatching = false;
    int inning = 0;          // the current inning at least
    int situationID = 0;
};

// Defensive-change and pinch-running rules: loaded and kept, no rule reads them.
struct AIDefenseChangeData {
    int position = 0;
    int statType = 0;
    bool positionMatching = false;
    int inning = 0;
    int situationID = 0;
};

struct AIRunnerChangeData {
    int runnerBase = 0;
    int statType = 0;
    bool positionMatching = false;
    int inning = 0;
    int situationID = 0;
};

class AIPlayerChangeConstTBL : public ListTable<AIPlayerChangeConstTBL, AIPlayerChangeData> {
public:
    static constexpr std::string_view description = "AIPlayerChangeConstTBL({0})";
    static constexpr std::string_view fileName = "AIPlayerChangeConst";
    static AIPlayerChangeData ReadRow(const TableRow& row);

protected:
    AIPlayerChangeConstTBL() = default;
};

class AIBatterChangeConstTBL : public ListTable<AIBatterChangeConstTBL, AIBatterChangeData> {
public:
    static constexpr std::string_view description = "AIBatterChangeConstTBL({0})";
    static constexpr std::string_view fileName = "AIBatterChangeConst";
    static AIBatterChangeData ReadRow(const TableRow& row);

protected:
    AIBatterChangeConstTBL() = default;
};

class AIDefenseChangeConstTBL : public ListTable<AIDefenseChangeConstTBL, AIDefenseChangeData> {
public:
    static constexpr std::string_view description = "AIDefenseChangeConstTBL({0})";
    static constexpr std::string_view fileName = "AIDefenseChangeConst";
    static AIDefenseChangeData ReadRow(const TableRow& row);

protected:
    AIDefenseChangeConstTBL() = default;
};

class AIRunnerChangeConstTBL : public ListTable<AIRunnerChangeConstTBL, AIRunnerChangeData> {
public:
    static constexpr std::string_view description = "AIRunnerChangeConstTBL({0})";
    static constexpr std::string_view fileName = "AIRunnerChangeConst";
    static AIRunnerChangeData ReadRow(const TableRow& row);

protected:
    AIRunnerChangeConstTBL() = default;
};
