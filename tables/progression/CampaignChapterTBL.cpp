/*
 * Parses a chapter line into its open and entry terms, reward and looks, and tests the entry terms
 * against a source. Terms that fail their validity test never reach the lists, so the check need
 * not filter them.
 */
#include "tables/progression/CampaignChapterTBL.h"

#include "tables/TableUtil.h"

#include <algorithm>

bool CampaignChapterData::IsEnterSatisfy(const Campaign::ITerms& source) const {
    // Stops at the first term that does not hold.
    return std::all_of(lstEnterTemrs.begin(), lstEnterTemrs.end(),
                       [&source](const Campaign::EnterTerms& terms) { return terms.IsSatisfy(source); });
}

CampaignChapterData CampaignChapterTBL::ReadRow(const TableRow& row) {
    CampaignChapterData data;
    data.chapterID = row.Int(0);
    data.nameID = row.Int(1);
    data.icon = row.Text(2);
    data.stageIcon = row.Text(3);
    // The type setters fold unknown numbers into Max, which the validity tests then drop.
    Campaign::OpenTerms open;
    open.termsID(row.Int(4));
    open.termsValue = row.Int(5);
    if (open.isValid()) data.lstOpenTerms.push_back(open);
    data.completeCount = row.Int(6);
    // Two passes over type and value pairs, columns 7 and 8, then 9 and 10. If only the second
    // pair is valid, it becomes the first list entry.
    for (size_t col = 7; col <= 9; col += 2) {
        Campaign::EnterTerms enter;
        enter.termsID(row.Int(col));
        enter.termsValue = row.Int(col + 1);
        if (enter.isValid()) data.lstEnterTemrs.push_back(enter);
    }
    data.rewardItemID = row.Int(11);
    data.rewardItemCount = row.Int(12);
    data.bodyColorID = row.Int(13);
    data.topColorID = row.Int(14);
    return data;
}
