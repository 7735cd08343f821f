#include "appearance/PartsPrefebTBL.h"
#include "base/assets/AsyncAssetData.h"
#include "base/assets/Resource.h"
#include "core/dev/PartsViewTool.h"
#include "engine/asset/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "tests/appearance/AppearanceAssetFixture.h"

#include <string>
#include <vector>

namespace PartsViewToolTestLocal {

namespace {

// The viewer on an inactive screen object (so it never starts on its own), with a label and a
// two-row template table.
class PartsViewToolTest : public AppearanceAssetFixture {
protected:
    void SetUp() override {
        AppearanceAssetFixture::SetUp();
        Provide("PartsPrefeb", "11,D_Cap_Default,300,Cap/D_Cap_Default,0,0\n12,B_Bat_Default_L,101,Bat/B_Bat,0,0\n");
        ASSERT_TRUE(PartsPrefebTBL::Inst().Initialize());
        screen = Engine::GameObject::Create("PartsViewTool");
        screen->SetActive(false);
        tool = screen->AddComponent<PartsViewTool>();
        Engine::GameObject* label = Engine::GameObject::Create("Label");
        label->transform()->SetParent(screen->transform(), false);
        tool->label_Name = label->AddComponent<Engine::Text>();
    }
    void TearDown() override {
        Engine::Object::DestroyImmediate(screen);
        PartsPrefebTBL::Inst().Destroy();
        AppearanceAssetFixture::TearDown();
    }
    std::string Label() const { return tool->label_Name->text(); }

    Engine::GameObject* screen = nullptr;
    PartsViewTool* tool = nullptr;
};

TEST_F(PartsViewToolTest, StepButtonsWalkTheTableAndShowMissesInTheLabel) {
    Engine::LogCapture quiet;  // loads from an inactive screen are refused and logged
    // Plain functions, not member-function pointers: gcc 12 under -fsanitize=vptr miscompiles a
    // call through one whose object is a fixture member (`this` is read from a register only the
    // virtual arm of the call sets).
    using Press = void (*)(PartsViewTool&);
    const Press prev = [](PartsViewTool& t) { t.OnClickPrev(); };
    const Press next = [](PartsViewTool& t) { t.OnClickNext(); };
    struct Step {
        Press press;
        int idx;
        std::string label;
    };
    const Step steps[] = {
        {prev, -1, "ID:0 not exists!!"},
        {next, 0, "ID:11 NAME:D_Cap_Default"},
        {next, 1, "ID:12 NAME:B_Bat_Default_L"},
        {next, 2, "ID:0 not exists!!"},
        {prev, 1, "ID:12 NAME:B_Bat_Default_L"},
    };
    for (const Step& s : steps) {
        s.press(*tool);
        SCOPED_TRACE(s.idx);
        EXPECT_EQ(tool->idx, s.idx);
        EXPECT_EQ(Label(), s.label);
    }
}

TEST_F(PartsViewToolTest, LoadResultsAreCachedOnceByKindAndFailuresLogged) {
    auto first = std::make_shared<Engine::Texture2D>(2, 2, "D_Cap_Tex");
    auto second = std::make_shared<Engine::Texture2D>(2, 2, "D_Cap_Tex");
    AsyncAssetData loaded(3, 0, "Player/Texture/Parts", "D_Cap_Tex", nullptr);
    loaded.assetData = first;
    tool->OnAsyncLoadResult(loaded);
    loaded.assetData = second;
    tool->OnAsyncLoadResult(loaded);
    EXPECT_EQ(Resource::TextureTable().Find<Engine::Texture2D>("D_Cap_Tex"), first);

    AsyncAssetData other(2, 1, "Player/Sound", "whoosh", nullptr);
    other.assetData = std::make_shared<Engine::Texture2D>(2, 2, "whoosh");
    tool->OnAsyncLoadResult(other);
    EXPECT_EQ(Resource::TextureTable().Find<Engine::Texture2D>("whoosh"), nullptr);

    Engine::LogCapture log;
    AsyncAssetData missing(4, 2, "Player/Materials", "D_Cap_Mat", nullptr);
    tool->OnAsyncLoadResult(missing);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"parts Load Error : Player/Materials D_Cap_Mat"});
}

}  // namespace

}  // namespace PartsViewToolTestLocal
