/*
 * Answers for a node's fixed values from its table row and falls back to a set value when there is
 * no row. The points are held by the node itself, and the row supplies the maximum they are
 * measured against.
 */
#include "club/tendency/PlayerTendencyNodeBase.h"

#include "tables/progression/TendencyListTBL.h"

int PlayerTendencyNodeBase::nodeNo() const { return data_ ? data_->nodeNo : 0; }
int PlayerTendencyNodeBase::tendencyID() const { return data_ ? data_->tendencyID : 0; }
int PlayerTendencyNodeBase::nodeLevel() const { return data_ ? data_->nodeLevel : 1; }
std::string PlayerTendencyNodeBase::iconName() const { return data_ ? data_->iconName : "-"; }
const PlayerTendency::PrevNodeDataList* PlayerTendencyNodeBase::prevNodes() const {
    // The list stays inside the row, so the pointer is valid only as long as the row is.
    return data_ ? &data_->prevNodes : nullptr;
}
int PlayerTendencyNodeBase::prevNodeCount() const { return data_ ? data_->prevNodeCount() : 0; }
int PlayerTendencyNodeBase::maxPoint() const { return data_ ? data_->maxCount : 0; }
int PlayerTendencyNodeBase::nodeKind() const { return data_ ? data_->kindType : 0; }
int PlayerTendencyNodeBase::rating() const { return data_ ? data_->rating : 0; }

// A node without a row equals nothing, not even the ids 0 and 0 its own getters return.
bool PlayerTendencyNodeBase::Equals(int tendencyID, int nodeNo) const {
    return data_ && data_->tendencyID == tendencyID && data_->nodeNo == nodeNo;
}
