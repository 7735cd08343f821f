/*
 * Checks the committed campaign tables themselves, not the manager's logic. It walks the chapters
 * and their stages, gathers the kinds of term, mode and reward in sets, and compares the sets with
 * what the sample data must cover. A table edit that drops the last example of a kind fails here.
 */
#include "club/campaign/CampaignManager.h"

#include "tests/club/campaign/CampaignFixture.h"

#include <set>

namespace CampaignSampleContentTestLocal {

namespace {

using CampaignSampleContent = CampaignFixture;

// The committed campaign rows cover every open term, both entry terms, every stage mode and
// both claimable reward kinds, and every stage finds its rows.
TEST_F(CampaignSampleContent, CoversTermsModesAndRewards) {
    const CampaignManager& mgr = CampaignManager::Inst();
    std::set<Campaign::OpenTermsType> opens;
    std::set<Campaign::EnterTermsType> enters;
    std::set<Campaign::ModeType> modes;
    std::set<CampaignStageRewardData::RewardType> rewards;
    for (const auto& chapter : mgr.lstChapter) {
        SCOPED_TRACE(chapter->chapterID());
        for (const auto& term : *chapter->lstOpenTerms()) opens.insert(term.termsType);
        for (const auto& term : *chapter->lstEnterTerms()) enters.insert(term.termsType);
        // With fewer stages than it needs cleared, a chapter could not be completed by playing its
        // stages.
        EXPECT_GE(static_cast<int>(chapter->lstBase.size()), chapter->completeCount());
        for (const auto& stage : chapter->lstBase) {
            // Both rows are read just below, so a missing one has to end the test here.
            ASSERT_TRUE(stage->settingData && stage->rewardData);
            modes.insert(stage->settingData->modeType);
            rewards.insert(stage->rewardData->rewardType);
        }
    }
    using O = Campaign::OpenTermsType;
    using E = Campaign::EnterTermsType;
    using M = Campaign::ModeType;
    using R = CampaignStageRewardData::RewardType;
    // Whole sets are compared, so an extra kind fails as a missing one does. The rewards below may
    // hold other kinds too.
    EXPECT_EQ(opens, (std::set<O>{O::None, O::Chapter, O::TotalStage}));
    EXPECT_EQ(enters, (std::set<E>{E::TeamLevel, E::TeamRating}));
    EXPECT_EQ(modes, (std::set<M>{M::Team, M::Batter, M::Pitcher, M::Tutorial}));
    EXPECT_TRUE(rewards.count(R::Item) && rewards.count(R::Player));
}

}  // namespace

}  // namespace CampaignSampleContentTestLocal
