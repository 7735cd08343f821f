#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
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
class CampaignChapterTBL : public Singleton<CampaignChapterTBL>, public ITable {
public:
    std::string ToString() const override;  // "CampaignChapterTBL(2)"
    bool Initialize() override;
    void Destroy() override { lstData_.clear(); }

    static const std::vector<CampaignChapterData>& GetDataList() { return Inst().lstData_; }
    // The first chapter with the id; null, and the miss logged.
    static const CampaignChapterData* GetData(int chapterID);

protected:
    CampaignChapterTBL() = default;

private:
    bool LoadData(std::string_view path, std::string_view file);

    std::vector<CampaignChapterData> lstData_;
};
