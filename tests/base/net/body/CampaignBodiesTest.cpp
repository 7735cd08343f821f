#include "tests/base/net/body/BodyCases.h"

#include "base/net/body/CampaignBodies.h"

namespace CampaignBodiesTestLocal {

namespace {

using namespace Net;
using BodyCases::Case;

const Case<Body::R_CAMPAIGN> campaign{"R_CAMPAIGN", {}, ""};
// A count byte, then per chapter its id, cleared count and reward flag; no result byte.
const Case<Body::A_CAMPAIGN> chapters{"A_CAMPAIGN", {{{1, 3, 0}, {2, 0, 1}}},
                                      "02  01000000 03000000 00  02000000 00000000 01"};
const Case<Body::A_CAMPAIGN> noChapter{"A_CAMPAIGN none", {}, "00"};
const Case<Body::R_CAMPAIGN_STAGE> stage{"R_CAMPAIGN_STAGE", {7}, "07000000"};
// The chapter, a count, then per stage its id, reward flag and clear date (a double).
const Case<Body::A_CAMPAIGN_STAGE> stages{"A_CAMPAIGN_STAGE", {1, {{1001, 1, 1.0}}},
                                          "01000000 01  e9030000 01 000000000000f03f"};
const Case<Body::A_CAMPAIGN_STAGE> noStage{"A_CAMPAIGN_STAGE none", {3, {}}, "03000000 00"};
// Three chapters are thirteen bytes.
const Case<Body::R_CAMPAIGN_NEW_CHAPTER> newChapters{"R_CAMPAIGN_NEW_CHAPTER", {{1, 2, 3}},
                                                     "03 01000000 02000000 03000000"};
const Case<Body::A_CAMPAIGN_NEW_CHAPTER> opened{"A_CAMPAIGN_NEW_CHAPTER", {{2}}, "00 01 02000000"};
const Case<Body::A_CAMPAIGN_NEW_CHAPTER> noneOpened{"A_CAMPAIGN_NEW_CHAPTER none", {}, "00 00"};
const Case<Body::R_CAMPAIGN_CHAPTER_REWARD> chapterReward{"R_CAMPAIGN_CHAPTER_REWARD", {1}, "01000000"};
const Case<Body::A_CAMPAIGN_CHAPTER_REWARD> chapterGranted{"A_CAMPAIGN_CHAPTER_REWARD", {1, 101, 2},
                                                           "00 01000000 65000000 02000000"};
const Case<Body::R_CAMPAIGN_STAGE_REWARD> stageReward{"R_CAMPAIGN_STAGE_REWARD", {1001}, "e9030000"};
const Case<Body::A_CAMPAIGN_STAGE_REWARD> stageGranted{"A_CAMPAIGN_STAGE_REWARD", {3006, 30026, 3},
                                                       "00 be0b0000 4a750000 03000000"};

}  // namespace

}  // namespace CampaignBodiesTestLocal
