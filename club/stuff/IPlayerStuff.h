#pragma once

#include "tables/card/IRating.h"
#include "tables/card/StatUnit.h"
#include "tables/progression/AddStatData.h"
#include "tables/progression/StuffTypes.h"

#include <vector>

struct StuffData;

// The read face of one equipment piece: an owned item, or a card's slot forwarding to the item
// it wears (0, None, false or null for an empty slot).
class IPlayerStuff : public IRating {
public:
    virtual int uID() const = 0;
    virtual const StuffData* stuffData() const = 0;
    virtual int stuffID() const = 0;
    virtual int index() const = 0;
    virtual StuffKind stuffKind() const = 0;
    virtual StuffGrade stuffGrade() const = 0;
    virtual bool isPitcher() const = 0;
    virtual int setID() const = 0;
    // Null when the piece has no bonus list.
    virtual const std::vector<AddStatData>* lstAddStat() const = 0;
    // A new unit holding every bonus of the piece.
    virtual StatUnit GetStatUnit() const = 0;
};
