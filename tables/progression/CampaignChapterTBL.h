#pragma once

#include "base/KeyedTable.h"
#include "tables/progression/EnterTerms.h"
#include "tables/progression/ITerms.h"
#include "tables/progression/OpenTerms.h"

#include <string>
#include <string_view>
#include <vector>

// One campaign chapter: what opens it, what entering it needs, and its reward and looks.
struct CampaignChapterData {
    int chapterID = 0;
    int nameID = 0;
    std::string icon;       // sprite of the campaign icon atlas
    std::string stageIcon;  // the same atlas
    std::vector<Campaign::OpenTerms> lstOpenTerms;    // at most one
    int completeCount = 0;
    std::vector<Campaign::EnterTerms> lstEnterTemrs;  // at most two
    int rewardItemID = 0;
    int rewardItemCount = 0;
    int bodyColorID = 0;
    int topColorID = 0;

    // True without entry terms; otherwise every term must hold for the source.
    bool IsEnterSatisfy(const Campaign::ITerms& source) const;
};

// "CampaignChapter": the chapters in file order.
class CampaignChapterTBL : public ListTable<CampaignChapterTBL, CampaignChapterData> {
public:
    static constexpr std::string_view fileName = "CampaignChapter";
    static constexpr std::string_view description = "CampaignChapterTBL({0})";

    static const std::vector<CampaignChapterData>& GetDataList() { return rows(); }
    // The first chapter with the id; null, and the miss logged.
    static const CampaignChapterData* GetData(int chapterID) {
        return FindFirstOrLog([chapterID](const CampaignChapterData& r) { return r.chapterID == chapterID; },
                              "[TBL] {0} : chapterID({1}) is not exists!", chapterID);
    }

    static CampaignChapterData ReadRow(const TableRow& row);

protected:
    CampaignChapterTBL() = default;
};
