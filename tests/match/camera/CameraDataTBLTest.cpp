/*
 * Feeds table text to the camera tables and checks the rows, log messages and exceptions that come
 * out. Most tests build lines with CamLine and send them through Load; depth-of-field records come
 * in a second step that attaches them to rows already loaded. CameraDataTBL is a single shared
 * instance whose loads append, so it is emptied around every test and between loads that must not
 * add up. The last tests cover the hit-camera constants and the sample files.
 */
#include "match/camera/CameraDataTBL.h"
#include "match/camera/HitCameraMovementTBL.h"

#include "base/TableLoadError.h"
#include "engine/log/Debug.h"
#include "tests/tables/MatchTableFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CameraDataTBLTestLocal {

namespace {

// A CAM line with 21 fields; `extra` adds ",<extra>" cells after the damping.
std::string CamLine(int no, std::string_view type, std::string_view level = "_02", std::string_view clip = "-",
                    std::string_view extra = "") {
    // The position is (3, 1.5, -2), the rotation (10, 20, 0), the fov 35 and the offset (0, 1, 0).
    // The two flags are written "True" and "false" on purpose, so both spellings are exercised by
    // every row.
    std::string line = std::to_string(no) + ",shot" + std::to_string(no) + ",TraceTarget," + std::string(type) + "," +
                       std::string(level) + ",3,1.5,-2,10,20,0,35,0.3,500,True,false," + std::string(clip) +
                       ",0,1,0,3";
    // An empty extra adds no comma, so the line keeps exactly 21 fields instead of gaining a blank
    // 22nd.
    if (!extra.empty()) line += "," + std::string(extra);
    return line + "\n";
}

class CameraDataTBLTest : public MatchTableFixture {
protected:
    void SetUp() override {
        MatchTableFixture::SetUp();
        // Rows left in the shared instance would be counted along with this test's own, because
        // loading appends.
        CameraDataTBL::Inst().Destroy();
    }
    void TearDown() override {
        CameraDataTBL::Inst().Destroy();
        MatchTableFixture::TearDown();
    }
    static CameraDataTBL& tbl() { return CameraDataTBL::Inst(); }
    // Reads the camera rows only, through LoadData and without the depth-of-field step that
    // Initialize includes. It does not empty the table first, so a second Load in one test needs a
    // Destroy before it.
    static bool Load(std::string_view cam) {
        Provide("CameraData", cam);
        return tbl().LoadData("TBL", "CameraData");
    }
};

TEST_F(CameraDataTBLTest, ReadsEveryColumnOfARow) {
    ASSERT_TRUE(Load("Ver.20191206\n" + CamLine(7, "Batter_View_01", "_01", "BatterIn", "45.5")));
    // The version line is taken off before the rows, so it leaves one row and not two.
    ASSERT_EQ(tbl().rows().size(), 1u);
    const CameraData& d = tbl().rows()[0];
    EXPECT_EQ(d.no, 7);
    EXPECT_EQ(d.name, "shot7");
    EXPECT_EQ(d.action, CameraActionType::TraceTarget);
    EXPECT_EQ(d.type, CameraType::Batter_View_01);
    EXPECT_EQ(d.level, CameraLevel::_01);
    EXPECT_EQ(d.position, Engine::Vector3(3.0f, 1.5f, -2.0f));
    EXPECT_EQ(d.rotation, Engine::Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_FLOAT_EQ(d.fov, 35.0f);
    EXPECT_FLOAT_EQ(d.near, 0.3f);
    EXPECT_FLOAT_EQ(d.far, 500.0f);
    EXPECT_TRUE(d.activeName);
    EXPECT_FALSE(d.activeCatcherArm);
    EXPECT_EQ(d.animationClip, std::optional<std::string>("BatterIn"));
    EXPECT_EQ(d.offset, Engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(d.damping, 3.0f);
    EXPECT_FLOAT_EQ(d.shadowDistance, 45.5f);
    EXPECT_FALSE(d.dof.has_value());
    EXPECT_EQ(tbl().readVersion(), 20191206);
    EXPECT_EQ(tbl().ToString(), "CameraDataTBL(1)");
}

TEST_F(CameraDataTBLTest, ShadowDistanceIsOptionalAndLaterFieldsIgnored) {
    // Row 1 stops at 21 fields and gets shadow distance 0. Row 2 has 23: the 22nd is read as 12,
    // and "junk" is ignored although it is no number.
    ASSERT_TRUE(Load(CamLine(1, "GameStart") + CamLine(2, "GameStart", "_02", "-", "12,junk")));
    ASSERT_EQ(tbl().rows().size(), 2u);
    EXPECT_FLOAT_EQ(tbl().rows()[0].shadowDistance, 0.0f);
    EXPECT_FLOAT_EQ(tbl().rows()[1].shadowDistance, 12.0f);
}

TEST_F(CameraDataTBLTest, DashMeansNoClipAndBlankIsAnEmptyName) {
    ASSERT_TRUE(Load(CamLine(1, "GameStart", "_02", "-") + CamLine(2, "GameStart", "_02", "")));
    // The two cells give different results: a dash leaves the optional unset, while a blank sets
    // it to an empty string.
    EXPECT_FALSE(tbl().rows()[0].animationClip.has_value());
    EXPECT_EQ(tbl().rows()[1].animationClip, std::optional<std::string>(""));
}

TEST_F(CameraDataTBLTest, VersionLineRules) {
    Engine::LogCapture log;
    ASSERT_TRUE(Load(CamLine(1, "GameStart")));
    EXPECT_EQ(tbl().rows().size(), 1u);  // the first line is a row
    // A file without a version line reads as version 0, and that alone raises no warning.
    EXPECT_EQ(tbl().readVersion(), 0);
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());

    // Without this the row from the first load would stay and the count below would be 3.
    tbl().Destroy();
    ASSERT_TRUE(Load("Ver.20180101\n" + CamLine(1, "GameStart") + CamLine(2, "GameEnd")));
    // A version mismatch is only a warning; both rows are still loaded.
    EXPECT_EQ(tbl().rows().size(), 2u);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              (std::vector<std::string>{"[TBL] Versions do not match : 20191206 != 20180101.(CAM file)"}));
}

TEST_F(CameraDataTBLTest, BlankLineEndsTheFileAndLoadsAppend) {
    ASSERT_TRUE(Load(CamLine(1, "GameStart") + "\n" + CamLine(2, "GameEnd")));
    // Row 2 stands after the blank line and is never read, yet the load succeeds.
    EXPECT_EQ(tbl().rows().size(), 1u);
    // Loading the same text again adds its one row a second time, since LoadData does not clear
    // the table.
    ASSERT_TRUE(tbl().LoadData("TBL", "CameraData"));
    EXPECT_EQ(tbl().rows().size(), 2u);
}

TEST_F(CameraDataTBLTest, BadCellsEndTheLoad) {
    // Each line spoils a single thing, so a failure points to one rule. The numbers, enumeration
    // names, flags and field count are all strict, unlike extra fields at the end, which are
    // accepted.
    const std::string bad[] = {
        "1,x,TraceTarget,GameStart,_02,a,0,0,0,0,0,30,0.3,500,True,False,-,0,0,0,3\n",     // word for a number
        "1,x,TraceTarget,NoSuchType,_02,0,0,0,0,0,0,30,0.3,500,True,False,-,0,0,0,3\n",    // unknown member
        "1,x,tracetarget,GameStart,_02,0,0,0,0,0,0,30,0.3,500,True,False,-,0,0,0,3\n",     // case counts
        "1,x,TraceTarget,GameStart,_02,0,0,0,0,0,0,30,0.3,500,Yes,False,-,0,0,0,3\n",      // not a bool
        "1,x,TraceTarget,GameStart,_02,0,0,0,0,0,0,30,0.3,500,True,False,-,0,0,0\n",       // 20 fields
    };
    for (const std::string& line : bad) {
        SCOPED_TRACE(line);
        tbl().Destroy();
        // A malformed cell is reported by an exception and not by a false return, so callers of
        // LoadData have to be ready for both.
        EXPECT_THROW(Load(line), TableLoadError);
    }
}

TEST_F(CameraDataTBLTest, EnumerationsAcceptNumbersAndAllIsLevelTwo) {
    // 113 and 220 are the numeric values of the two types, and the level cell takes a number in
    // the same way. A row written with _All reads back as _02.
    ASSERT_TRUE(Load(CamLine(1, "113", "_All") + CamLine(2, "220", "0")));
    EXPECT_EQ(tbl().rows()[0].type, CameraType::AutoPlayCamera_01);
    EXPECT_EQ(tbl().rows()[0].level, CameraLevel::_02);
    EXPECT_EQ(tbl().rows()[1].type, CameraType::NotOut);
    // NotOut is 220, the last value before Max, so a type added at the end moves this number.
    EXPECT_EQ(static_cast<int>(CameraType::Max), 221);
}

TEST_F(CameraDataTBLTest, DofRecordsJoinByNumberAndType) {
    // Two rows share number 7 and differ only in type, so a join by number alone would reach the
    // wrong one.
    ASSERT_TRUE(Load(CamLine(7, "Batter_View_02") + CamLine(7, "Batter_View_01") + CamLine(8, "GameStart")));
    Provide("CameraData_DOF",
            "Ver.20191206\n"
            "7,Batter_View_01,Distance,0,0,0,4,2.8,35\n"
            "7,Batter_View_01,Position,1,2,3,6,4,50,extra\n"  // replaces the first
            "8,Batter_View_01,Object,0,0,0,1,1,1\n"           // row 8 has another type: dropped
            "9,GameStart,Distance,0,0,0,1,1,1\n");
    // The camera rows have to be loaded first, because each record is attached to an existing row.
    // Records 8 and 9 find no partner, and the call still succeeds.
    ASSERT_TRUE(tbl().LoadData_DOF("TBL", "CameraData_DOF"));
    const auto& rows = tbl().rows();
    EXPECT_FALSE(rows[0].dof.has_value());
    ASSERT_TRUE(rows[1].dof.has_value());
    EXPECT_EQ(rows[1].dof->focusType, CameraData::DOF::FocusType::Position);
    EXPECT_EQ(rows[1].dof->focusPosition, Engine::Vector3(1.0f, 2.0f, 3.0f));
    // Distance 6, aperture 4 and focal length 50 come from the second record for this row; the
    // first had 4, 2.8 and 35.
    EXPECT_FLOAT_EQ(rows[1].dof->focusDistance, 6.0f);
    EXPECT_FLOAT_EQ(rows[1].dof->aperture, 4.0f);
    EXPECT_FLOAT_EQ(rows[1].dof->focalLength, 50.0f);
    EXPECT_FALSE(rows[2].dof.has_value());
}

TEST_F(CameraDataTBLTest, InitializeNamesAMissingDofFile) {
    Engine::LogCapture log;
    Provide("CameraData", CamLine(1, "GameStart"));
    // Only the camera rows are provided. Initialize fails over the second file but keeps the row
    // it has already read.
    EXPECT_FALSE(tbl().Initialize());
    EXPECT_EQ(tbl().rows().size(), 1u);
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_FALSE(errors.empty());
    // Only the last error is compared, so messages logged earlier during the failed load do not
    // matter.
    EXPECT_EQ(errors.back(), "[TBL] Table load failed! : CameraDataTBL(1)'s DOF( DepthOfField )");
}

TEST_F(CameraDataTBLTest, GatherTakesTypeAtOrBelowLevelInFileOrder) {
    // The rows are deliberately not in level order, and number 2 has a low enough level but
    // another type.
    ASSERT_TRUE(Load(CamLine(1, "GameStart", "_02") + CamLine(2, "GameEnd", "_00") + CamLine(3, "GameStart", "_00") +
                     CamLine(4, "GameStart", "_01")));
    // The list starts with a null entry to show that gathering clears it: were it kept, numbers()
    // would read through a null pointer.
    std::vector<const CameraData*> list{nullptr};
    const auto numbers = [&] {
        std::vector<int> out;
        for (const CameraData* d : list) out.push_back(d->no);
        return out;
    };
    EXPECT_TRUE(CameraDataTBL::GatherFromTBL(CameraType::GameStart, CameraLevel::_00, list));
    EXPECT_EQ(numbers(), (std::vector<int>{3}));
    EXPECT_TRUE(CameraDataTBL::GatherFromTBL(CameraType::GameStart, CameraLevel::_01, list));
    EXPECT_EQ(numbers(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(CameraDataTBL::GatherFromTBL(CameraType::GameStart, CameraLevel::_All, list));
    // _All reaches up to _02, so all three GameStart rows qualify. They come as 1, 3, 4, which is
    // file order and not order of level.
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(CameraDataTBL::GatherFromTBL(CameraType::NotOut, CameraLevel::_02, list));
    // A search that finds nothing also empties the list, so the three earlier results do not
    // linger.
    EXPECT_TRUE(list.empty());
}

TEST_F(CameraDataTBLTest, HitCameraMovementKeepsTheFirstNineteenLines) {
    Engine::LogCapture log;
    // Line n holds n + 0.5, so slot 0 reads 0.5 and slot 18, the last one kept, reads 18.5. The
    // other six lines are dropped without failing the load.
    Provide("HitCameraMovement", Lines(25));
    ASSERT_TRUE(HitCameraMovementTBL::Inst().LoadData("TBL", "HitCameraMovement"));
    EXPECT_FLOAT_EQ(HitCameraMovementTBL::GetData(HitCameraMovementDataType::Distance_Lerp_Min), 0.5f);
    EXPECT_FLOAT_EQ(HitCameraMovementTBL::GetData(HitCameraMovementDataType::Cam_Fov_Time_Delay), 18.5f);
    EXPECT_FLOAT_EQ(HitCameraMovementTBL::GetData(HitCameraMovementDataType::Max), 0.0f);
    EXPECT_FLOAT_EQ(HitCameraMovementTBL::GetData(static_cast<HitCameraMovementDataType>(-1)), 0.0f);
    // A lookup outside the slots gives 0 and logs an error. The message uses the enumerator's name
    // where there is one and the bare number otherwise.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[TBL] HitCameraMovementTBL (19) : type(Max) find failed!",
                                        "[TBL] HitCameraMovementTBL (19) : type(-1) find failed!"}));
    // Valid indexes run from 0 to 18, so both neighbours of the range are refused.
    EXPECT_FALSE(HitCameraMovementTBL::Inst().AddData(19, 1.0f));
    EXPECT_FALSE(HitCameraMovementTBL::Inst().AddData(-1, 1.0f));
}

}  // namespace

namespace {

TEST_F(CameraDataTBLTest, SampleFilesLoadWithEveryViewTheFlowAsksFor) {
    Engine::LogCapture log;
    ProvideSample("CameraData");
    ProvideSample("CameraData_DOF");
    ProvideSample("HitCameraMovement");
    ASSERT_TRUE(tbl().Initialize());
    ASSERT_TRUE(HitCameraMovementTBL::Inst().Initialize());
    // No warning means, among other things, that the sample's version line matches the version the
    // table expects.
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
    EXPECT_EQ(tbl().readVersion(), 20191206);
    std::vector<const CameraData*> rows;
    for (CameraType type : {CameraType::Batter_View_01, CameraType::Batter_View_02, CameraType::Batter_View_03,
                            CameraType::Pitcher_View_01, CameraType::Pitcher_View_04, CameraType::AutoPlayCamera_01,
                            CameraType::AutoPlayCamera_End, CameraType::TraceCamera_01, CameraType::TraceCamera_02,
                            CameraType::Wild_Pitch_Defense, CameraType::Steal_Defense, CameraType::NotOut,
                            CameraType::Pitcher_ZoomInCam_L, CameraType::Pitcher_ZoomInCam_R}) {
        EXPECT_TRUE(CameraDataTBL::GatherFromTBL(type, CameraLevel::_02, rows)) << EnumName(type);
    }
    // The loop reuses the list for every type, so the batter view is gathered again here. The
    // assertion guards the rows[0] access that follows.
    ASSERT_TRUE(CameraDataTBL::GatherFromTBL(CameraType::Batter_View_01, CameraLevel::_02, rows));
    EXPECT_TRUE(rows[0]->dof.has_value());
    EXPECT_GT(HitCameraMovementTBL::GetData(HitCameraMovementDataType::Distance_Lerp_Max), 0.0f);
}

}  // namespace

}  // namespace CameraDataTBLTestLocal
