#pragma once

#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "club/teambuff/TeamUpgradeRuneBase.h"

#include <array>
#include <string>
#include <vector>

enum class TeamUpgradeType : int;

// The team-upgrade tree for the whole login: one node per table row in table order, the sum
// of completed values per upgrade type, and this tree's own time reduction. The server decides
// every start and completion; the answers write them here.
class TeamUpgradeManager : public Singleton<TeamUpgradeManager> {
public:
    static constexpr int typeCount = 19;  // TeamUpgradeType::Max; index 0 stays 0

    // One NoneDevelop node per row; nothing for a missing or empty table.
    void Initialize();
    void Destroy();

    const OrderedMap<int, TeamUpgradeRuneBase>& GetDicData() const { return dicData; }
    // Null, and the miss logged.
    TeamUpgradeRuneBase* GetRuneBase(int tID);
    // Null without a log.
    TeamUpgradeRuneBase* FindtData(int uID);

    // One server report; the node's value joins its type's total only when the report makes it
    // Complete, and its predecessors are completed.
    void SetNodeData(int tID, int state, int time);
    // Completes the predecessors from prevID up; returns 0.
    int PrevNode(int prevID);
    // False while any node is Developing.
    bool IsPossibleDevelop() const;

    TeamUpgradeRuneBase* GetOperatorTypeToRuneBase(TeamUpgradeType type);
    // The Complete nodes of the type, in table order.
    std::vector<TeamUpgradeRuneBase*> GetList(TeamUpgradeType type);
    // 0 for a type outside 1..18.
    int GetTypeTotalValue(TeamUpgradeType type) const;
    const std::array<int, typeCount>& GetTotalUpgrade() const { return totalTeamUpgrade; }
    int GetRating() const;

    // The short effect text of a node; empty for an unknown operator.
    static std::string ConvertOperatorString(int operatorString, int value);

    void AddTimeReducePer(float reducePer) { timeReducePer += reducePer; }

    std::array<int, typeCount> totalTeamUpgrade{};
    OrderedMap<int, TeamUpgradeRuneBase> dicData;
    float timeReducePer = 0.0f;

protected:
    TeamUpgradeManager() = default;

private:
    // Types outside 1..18 are logged and never index the totals.
    void AddTotal(const TeamUpgradeRuneBase& node);
};
