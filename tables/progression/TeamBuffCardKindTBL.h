#pragma once

#include "base/ITable.h"
#include "base/OrderedMap.h"
#include "base/Singleton.h"
#include "tables/progression/TeamBuffTypes.h"

#include <string>
#include <string_view>
#include <vector>

// One card kind of a deck: its background on the buff screens and how it opens.
struct TeamBuffCardKindData {
    int teamID = 0;  // the team group id
    int cardKind = 0;
    std::string imgName;
    TeamBuff::CardKindOpenType openType = TeamBuff::CardKindOpenType::None;
    int openValue = 0;     // completed buffs of the counted kinds that open it
    int openStringID = 0;  // shown with openValue
};

// The card kinds of one deck in file order.
struct TeamBuffCardKindListData {
    int teamID = 0;
    std::vector<TeamBuffCardKindData> lstData;

    void Add(const TeamBuffCardKindData* data) {
        if (data) lstData.push_back(*data);
    }
    // The first row of the card kind, or null.
    const TeamBuffCardKindData* GetData(int cardKind) const;
};

// "TeamBuffCardKind": rows grouped per deck.
class TeamBuffCardKindTBL : public Singleton<TeamBuffCardKindTBL>, public ITable {
public:
    std::string ToString() const override;  // "TeamBuffCardKindTBL(3)", the decks held
    bool Initialize() override;
    void Destroy() override { dicData_.clear(); }

    // Null, and the miss logged.
    static const TeamBuffCardKindListData* GetDataListByTeamID(int teamID);
    // Null after that log for a missing deck, or without a log for a kind the deck lacks.
    static const TeamBuffCardKindData* GetData(int teamID, int cardKind);

    const OrderedMap<int, TeamBuffCardKindListData>& dicData() const { return dicData_; }

protected:
    TeamBuffCardKindTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    OrderedMap<int, TeamBuffCardKindListData> dicData_;
};
