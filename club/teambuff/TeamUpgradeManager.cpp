/*
 * Keeps the upgrade nodes and a running total of completed values per type. Initialize builds the
 * nodes from the table, and server reports then enter through SetNodeData, which also completes
 * the node's predecessors through PrevNode. Both add a value only on the step from not complete to
 * complete, so the totals match the nodes without being recomputed. Destroy clears nodes, totals
 * and the time reduction together.
 */
#include "club/teambuff/TeamUpgradeManager.h"

#include "base/Format.h"
#include "tables/Utility.h"
#include "engine/log/Debug.h"
#include "tables/progression/TeamUpgradeTBL.h"

#include <unordered_set>

void TeamUpgradeManager::Initialize() {
    for (const auto& [key, row] : TeamUpgradeTBL::GetDicData()) {
        // The node keeps a pointer to the table's row, so the rows must stay in place while the
        // nodes are in use.
        auto [it, added] = dicData.try_emplace(key, &row);
        // On a repeated run an existing node is replaced by a fresh one, losing its state and
        // timer.
        if (!added) it->second = TeamUpgradeRuneBase(&row);
        it->second.tID = key;
    }
}

void TeamUpgradeManager::Destroy() {
    dicData.clear();
    totalTeamUpgrade.fill(0);
    timeReducePer = 0.0f;
}

TeamUpgradeRuneBase* TeamUpgradeManager::GetRuneBase(int tID) {
    auto it = dicData.find(tID);
    if (it != dicData.end()) return &it->second;
    Engine::Debug::LogError(Text::Format("[Data] {0} : TeamUpgradeRuneBase ID ({1}) is not exists!",
                                         Text::Format("dicData({0})", dicData.size()), tID));
    return nullptr;
}

// The quiet lookup for cases where a miss is normal, such as the end of a predecessor chain. It
// scans the nodes one by one, unlike GetRuneBase.
TeamUpgradeRuneBase* TeamUpgradeManager::FindtData(int uID) {
    for (auto& [key, node] : dicData)
        if (key == uID) return &node;
    return nullptr;
}

void TeamUpgradeManager::AddTotal(const TeamUpgradeRuneBase& node) {
    if (!node.data) return;
    const int type = static_cast<int>(node.data->type);
    // The type comes from table data and becomes an array index, so it is checked before the
    // write.
    if (type < 1 || type >= typeCount) {
        Engine::Debug::LogError(Text::Format("[TeamUpgrade] node({0}) type({1}) is out of range", node.tID, type));
        return;
    }
    totalTeamUpgrade[static_cast<std::size_t>(type)] += node.data->value;
}

void TeamUpgradeManager::SetNodeData(int tID, int state, int time) {
    TeamUpgradeRuneBase* node = FindtData(tID);
    if (!node) return;
    // Must be read before SetState overwrites the state. For a node worth 5, the first complete
    // report adds 5 and a second one adds nothing.
    const bool wasComplete = node->isComplete();
    node->SetState(state, time);
    node->time.Active(time);
    // A repeated report of a complete node must not count its value twice.
    if (node->isComplete() && !wasComplete) AddTotal(*node);
    // Runs for a node that is still developing too: a report on a node implies that everything
    // before it is done.
    PrevNode(node->data ? node->data->prevUID : 0);
}

// With rows linking 7 to 6 to 5, and 5 to 0, PrevNode(7) completes 7, 6 and 5, then stops at 0 if
// no node has that id. A node that is already complete adds nothing, but the walk goes on past it.
int TeamUpgradeManager::PrevNode(int prevID) {
    // A chain whose rows link back into themselves must not walk for ever.
    std::unordered_set<int> visited;
    while (visited.insert(prevID).second) {
        TeamUpgradeRuneBase* node = FindtData(prevID);
        if (!node) break;
        if (!node->isComplete()) {
            node->state = TeamUpgrade::State::Complete;
            node->time.Active(0);
            AddTotal(*node);
        }
        prevID = node->data ? node->data->prevUID : 0;
    }
    return 0;
}

// A node in DevelopComplete doesn't block a new start, although its result has not been taken yet.
bool TeamUpgradeManager::IsPossibleDevelop() const {
    for (const auto& [key, node] : dicData)
        if (node.state == TeamUpgrade::State::Developing) return false;
    return true;
}

// Gives the first node of the type in table order, whatever its state; GetList is the one that
// filters by completion.
TeamUpgradeRuneBase* TeamUpgradeManager::GetOperatorTypeToRuneBase(TeamUpgradeType type) {
    for (auto& [key, node] : dicData)
        if (node.data && node.data->type == type) return &node;
    return nullptr;
}

// The pointers lead into dicData and must not be kept across Destroy.
std::vector<TeamUpgradeRuneBase*> TeamUpgradeManager::GetList(TeamUpgradeType type) {
    std::vector<TeamUpgradeRuneBase*> found;
    for (auto& [key, node] : dicData)
        if (node.data && node.data->type == type && node.isComplete()) found.push_back(&node);
    return found;
}

int TeamUpgradeManager::GetTypeTotalValue(TeamUpgradeType type) const {
    const int index = static_cast<int>(type);
    return index >= 1 && index < typeCount ? totalTeamUpgrade[static_cast<std::size_t>(index)] : 0;
}

int TeamUpgradeManager::GetRating() const {
    int sum = 0;
    for (const auto& [key, node] : dicData) sum += node.GetRating();
    return sum;
}

std::string TeamUpgradeManager::ConvertOperatorString(int operatorString, int value) {
    switch (static_cast<TeamUpgrade::OperatorType>(operatorString)) {
        case TeamUpgrade::OperatorType::Add: return Manage::Utility::GetStringFormat(1020005, value);
        case TeamUpgrade::OperatorType::Increase:
        case TeamUpgrade::OperatorType::Deduction: return Manage::Utility::GetStringFormat(1020018, value);
        default: return {};
    }
}
