/*
 * Checks the sample data against the enums and files that depend on it. ProvideSample puts a
 * sample in place, the matching singleton loads it, and the tests follow references onward:
 * situations to commentary groups, groups to file names, file names to clips on disk. Clip paths
 * start at VESK_SOURCE_DIR, so the source tree must be present when the tests run. Another test
 * compares the order of table names in the match register and loads nothing.
 */
#include "tests/tables/MatchTableFixture.h"

#include "core/app/TableRegister.h"
#include "match/camera/CameraData.h"
#include "tables/presentation/CommentatorListTBL.h"
#include "tables/presentation/CommentatorTBL.h"
#include "tables/presentation/IngameDirectionConditionTBL.h"
#include "tables/presentation/IngameDirectionConstTBL.h"
#include "tables/presentation/IngameDirectionInfoTBL.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace PresentationSampleContentTestLocal {

namespace {

class PresentationSampleContent : public MatchTableFixture {
protected:
    // The tables are shared by the whole test process, so the loaded samples are dropped here
    // before the base fixture goes down.
    void TearDown() override {
        IngameDirectionConditionTBL::Inst().Destroy();
        IngameDirectionInfoTBL::Inst().Destroy();
        CommentatorTBL::Inst().Destroy();
        CommentatorListTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }
};

TEST_F(PresentationSampleContent, TablesLoadTheirSamplesWithoutErrors) {
    for (const char* file :
         {"IngameDirectionCondition", "IngameDirectionInfo", "IngameDirectionConst", "Commentator", "CommentatorList"}) {
        ProvideSample(file);
    }
    // The capture stays open to the end of the test. The first count covers loading, the second
    // also covers the lookups made in between.
    Engine::LogCapture log;
    ASSERT_TRUE(IngameDirectionConditionTBL::Inst().Initialize());
    ASSERT_TRUE(IngameDirectionInfoTBL::Inst().Initialize());
    ASSERT_TRUE(IngameDirectionConstTBL::Inst().Initialize());
    ASSERT_TRUE(CommentatorTBL::Inst().Initialize());
    ASSERT_TRUE(CommentatorListTBL::Inst().Initialize());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    // Every kind of staged moment has its times.
    for (int kind = 1; kind < static_cast<int>(IngameDirectionInfo::Max); ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_NE(IngameDirectionInfoTBL::GetData(kind), nullptr);
    }
    // Every shot names a camera, every group a first-row weight.
    for (IngameDirectionType type : EnumValues<IngameDirectionType>()) {
        const auto* groups = IngameDirectionConditionTBL::GetData(type);
        // A type without groups is acceptable. If its lookup logged an error, the final count of 0
        // would fail.
        if (!groups) continue;
        for (const auto& [link, rows] : *groups) {
            SCOPED_TRACE(EnumName(type) + " " + std::to_string(link));
            // The weight is checked on the front row alone, so later rows may hold 0. Calling
            // front() relies on a stored group having at least one row.
            EXPECT_GE(rows.front().probability, 1);
            for (const auto& row : rows) {
                // A camera name of length 0 or 1 is taken as no camera and is not parsed; longer
                // text must be the exact name of a camera type.
                if (row.camType.size() > 1) {
                    EXPECT_TRUE(EnumParse<CameraType>(row.camType).has_value()) << row.camType;
                }
            }
        }
    }
    // Every situation the match may name has its commentary, every group of it exists, and every
    // file has its clip.
    for (CommentarySituation s : EnumValues<CommentarySituation>()) {
        // None and Max are walked too and may lack a row. For other situations a missing row is
        // reported, and the loop then moves on without touching the null pointer.
        const CommentatorData* row = CommentatorTBL::Inst().TryGetValue(s);
        if (s != CommentarySituation::None && s != CommentarySituation::Max) {
            EXPECT_NE(row, nullptr) << EnumName(s);
        }
        if (!row) continue;
        for (int id : row->CommentatorList) {
            // Ids of 0 or below are treated as unused places in the list and are not looked up.
            if (id <= 0) continue;
            const auto* files = CommentatorListTBL::GetCommentatorListData(id);
            // This has to be an ASSERT, because the loop below dereferences the pointer.
            ASSERT_NE(files, nullptr) << id;
            for (const auto& f : *files) {
                const auto clip = std::filesystem::path(VESK_SOURCE_DIR) / "data/resources/Sound/commentary" /
                                  (f.FileName + ".clip.json");
                EXPECT_TRUE(std::filesystem::exists(clip)) << f.FileName;
            }
        }
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(PresentationSampleContent, TablesHoldTheirRegistryPositions) {
    const std::vector<std::string_view> ours = {"IngameDirectionInfoTBL", "CommentatorTBL", "CommentatorListTBL",
                                                "IngameDirectionConstTBL", "IngameDirectionConditionTBL"};
    std::vector<std::string_view> seen;
    // Slots of other tables are skipped, so this fixes the relative order of the five names and
    // not their absolute index. A name that is absent, listed twice or moved past another of the
    // five makes the lists differ.
    for (const TableRegister::Slot& slot : TableRegister::MatchSlots()) {
        if (std::find(ours.begin(), ours.end(), slot.name) == ours.end()) continue;
        EXPECT_NE(slot.table, nullptr) << slot.name;
        seen.push_back(slot.name);
    }
    EXPECT_EQ(seen, ours);
}

}  // namespace

}  // namespace PresentationSampleContentTestLocal

#include "match/hub/GameSoundTypes.h"
#include "tables/sound/SoundListTBL.h"

namespace PresentationSampleContentTestLocal {

namespace {

// Every match effect and cheer key of the sample list names a clip that ships.
TEST_F(PresentationSampleContent, EveryMatchSoundHasASampleClip) {
    ProvideSample("SoundList");
    ASSERT_TRUE(SoundListTBL::Inst().Initialize());
    const std::filesystem::path sound = std::filesystem::path(VESK_SOURCE_DIR) / "data/resources/Sound";
    // Failures are gathered rather than asserted one by one, so a single run reports several
    // missing clips together.
    std::vector<std::string> missing;
    // The enum's number serves as the row key within its group. The row's filepath is relative to
    // the given folder and lacks the .clip.json ending, which is added here.
    auto expect = [&](SoundGroupType group, int key, const std::filesystem::path& folder) {
        const SoundData* row = SoundListTBL::GetSound(group, key);
        if (!row) {
            missing.push_back(std::string(EnumName(group)) + " " + std::to_string(key) + ": no row");
        } else if (!std::filesystem::exists(folder / (row->filepath + ".clip.json"))) {
            missing.push_back(row->filepath);
        }
    };
    for (const Match::EffectSoundType value : EnumValues<Match::EffectSoundType>()) {
        if (value != Match::EffectSoundType::Max) expect(SoundGroupType::Effect, static_cast<int>(value), sound);
    }
    for (const Match::CheerSoundType value : EnumValues<Match::CheerSoundType>()) {
        // Cheer paths are resolved under the cheersong folder, effect paths directly under Sound.
        if (value != Match::CheerSoundType::Max) expect(SoundGroupType::Cheer, static_cast<int>(value), sound / "cheersong");
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    // The fixture's teardown does not cover this table, so it is emptied here. The comparison
    // above is an EXPECT, which lets the test reach this line even when clips are missing.
    SoundListTBL::Inst().Destroy();
}

}  // namespace

}  // namespace PresentationSampleContentTestLocal
