/*
 * Loads the sample tables and follows their references from row to row. SetUp provides the files
 * and then initializes the tables; the first test walks from cards and teams to part templates,
 * the second from templates to settings and on to shaders, layouts and colours. No prefab or
 * texture is loaded, so a failure here points at the table data.
 */
#include "appearance/PartsColorTBL.h"
#include "appearance/PartsItemTBL.h"
#include "appearance/PartsPrefebTBL.h"
#include "appearance/PartsRanderTextureTBL.h"
#include "appearance/PartsSettingTBL.h"
#include "appearance/PartsSource.h"
#include "appearance/PlayerScaleTBL.h"
#include "appearance/PlayerSkinResourceTBL.h"
#include "appearance/ShaderPropertyTBL.h"
#include "appearance/ShaderTBL.h"
#include "appearance/TeamPartsTBL.h"
#include "appearance/TeamUniformTBL.h"
#include "tables/card/PlayerTBL.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tests/appearance/AppearanceTableFixture.h"

#include <vector>

namespace AppearanceSampleContentTestLocal {

namespace {

// The shipped appearance tables load in their registration order and point only at rows that
// exist: every part id at a template, every template at its settings, every setting at its
// shader, layout and colours.
class AppearanceSampleContent : public AppearanceTableFixture {
protected:
    void SetUp() override {
        AppearanceTableFixture::SetUp();
        // The files must be in place before the loop below, as Initialize reads them.
        for (const char* file :
             {"Player", "PlayerParts", "TeamParts", "PlayerScale", "PlayerSkinResource", "TeamUniform", "PartsPrefeb",
              "PartsTexture", "PartsSetting", "PartsItem", "PartsColor", "ShaderProperty", "ShaderTBL"}) {
            ProvideSample(file);
        }
        // The first table that fails ends SetUp, and GoogleTest then skips the test body but still
        // runs TearDown.
        for (ITable* table : tables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
    }
    void TearDown() override {
        for (ITable* table : tables()) table->Destroy();
        AppearanceTableFixture::TearDown();
    }

    // PlayerTBL comes first, then the twelve appearance tables in the order that the registration
    // test expects of the match group. SetUp and TearDown share this list, so a table added here
    // is both loaded and emptied.
    static std::vector<ITable*> tables() {
        return {&PlayerTBL::Inst(),         &TeamUniformTBL::Inst(),
                &PartsItemTBL::Inst(),      &PlayerScaleTBL::Inst(),
                &ShaderPropertyTBL::Inst(), &PartsColorTBL::Inst(),
                &ShaderTBL::Inst(),         &PlayerPartsTBL::Inst(),
                &TeamPartsTBL::Inst(),      &PlayerSkinResourceTBL::Inst(),
                &PartsPrefebTBL::Inst(),    &PartsRanderTextureTBL::Inst(),
                &PartsSettingTBL::Inst()};
    }

    static void ExpectTemplate(int id) {
        // An id below 1 names no template and passes; 1 and above must have a row.
        if (id >= 1) {
            EXPECT_TRUE(PartsPrefebTBL::GetDicData().contains(id)) << id;
        }
    }
};

TEST_F(AppearanceSampleContent, EveryCardAndUniformIsDressed) {
    // Opened before the first lookup, so the error count at the end covers the whole test.
    Engine::LogCapture log;
    for (const auto& [tid, card] : PlayerTBL::GetDicData()) {
        SCOPED_TRACE(tid);
        // Stops at the first card without parts.
        ASSERT_NE(PlayerPartsTBL::GetData(tid), nullptr);
        EXPECT_NE(PlayerSkinResourceTBL::GetData(card.skin), nullptr);
    }
    EXPECT_NE(PlayerPartsTBL::GetData(100000026), nullptr);
    EXPECT_NE(TeamPartsTBL::GetData(1001), nullptr);
    for (const auto& [tid, team] : TeamPartsTBL::GetDicData()) EXPECT_NE(TeamUniformTBL::GetData(tid), nullptr);

    const std::vector<partsType> types = EnumValues<partsType>();
    for (const auto& [cardTID, parts] : PlayerPartsTBL::GetDicData()) {
        for (const auto& [teamTID, team] : TeamPartsTBL::GetDicData()) {
            // Every card is paired with every team, because the source answers for the pair: 3
            // cards and 2 teams would make 6 sources.
            const PlayerParts::PartsSource source(cardTID, teamTID);
            ASSERT_TRUE(source.isValid());
            for (partsType type : types) {
                // These two values are not asked for as part ids.
                if (type == partsType::socks || type == partsType::total) continue;
                ExpectTemplate(source.GetPartsID(type));
            }
            // Pants are asked for through their own call, once for each of the two arguments 0 and
            // 1.
            ExpectTemplate(source.GetPantsID(0));
            ExpectTemplate(source.GetPantsID(1));
            // Needed next to ExpectTemplate, which lets -1 pass: a card without a jersey would go
            // unnoticed in the loop above.
            EXPECT_NE(source.GetPartsID(partsType::jersey), -1);
        }
    }
    // Card 100000026 has parts but no player row: one miss per uniform it was dressed in.
    EXPECT_EQ(log.Count(Engine::LogType::Error), TeamPartsTBL::GetDicData().size());
}

TEST_F(AppearanceSampleContent, TemplatesPointAtSettingsShadersLayoutsAndColours) {
    for (const auto& [tid, prefab] : PartsPrefebTBL::GetDicData()) {
        SCOPED_TRACE(tid);
        EXPECT_TRUE(prefab.prefabName.has_value());
        EXPECT_GE(prefab.mCount, 1);
        // The first mCount entries of mIDs are the ones in use; entries past them are not checked.
        for (int i = 0; i < prefab.mCount; ++i)
            EXPECT_NE(PartsSettingTBL::GetData(prefab.mIDs[static_cast<size_t>(i)]), nullptr);
    }
    // Guards the layout check below: if no setting named a layout, that branch would never run and
    // the test would pass without having checked one.
    bool anyLayout = false;
    for (const auto& [tid, setting] : PartsSettingTBL::GetDicData()) {
        SCOPED_TRACE(tid);
        EXPECT_NE(ShaderPropertyTBL::GetData(setting.shaderName), nullptr);
        EXPECT_NE(ShaderTBL::GetData(setting.shaderName), nullptr);
        Engine::Color32 color;
        for (int id : setting.colors) {
            // Colour ids below 1 name no colour and are skipped. For the others the returned bool
            // is what counts; the colour written is not looked at.
            if (id >= 1) {
                EXPECT_TRUE(PartsColorTBL::GetColor(id, color)) << id;
            }
        }
        if (setting.randerTextureID >= 1) {
            anyLayout = true;
            EXPECT_NE(PartsRanderTextureTBL::GetData(setting.randerTextureID), nullptr);
        }
    }
    EXPECT_TRUE(anyLayout);
}

}  // namespace

}  // namespace AppearanceSampleContentTestLocal
