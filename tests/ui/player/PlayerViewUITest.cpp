/*
 * Opens the player view and the stuff view on the sample content and checks what they load, where
 * they hang it and what they log when something is absent. Each test picks its card or piece from
 * the tables by a condition, opens or applies the view, and where loading takes frames runs the
 * application until the loader is done. Two kinds of loader are used: the real one from
 * AsyncAsset::Maker, and one that answers at once with no asset. The view pointer is static, so it
 * is cleared after each test.
 */
#include "tests/ui/player/PlayerUIFixture.h"

#include "base/assets/AsyncAsset.h"
#include "base/assets/IAsyncAsset.h"
#include "club/card/PlayerHand.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/Transform.h"
#include "tables/card/PlayerTBL.h"
#include "tables/parts/PlayerPartsTBL.h"
#include "tables/progression/StuffListTBL.h"
#include "ui/framework/UIManager.h"
#include "ui/player/PlayerViewUI.h"
#include "ui/stuff/StuffViewUI.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PlayerViewUITestLocal {

namespace {

// Answers every request at once with nothing, as a bundle without the asset would.
class EmptyLoader : public IAsyncAsset {
public:
    void RequestAsset(int index, std::string path, std::string file, AsyncAssetData::dgOnAsyncLoadResult onResult) override {
        requests_.push_back(std::make_shared<AsyncAssetData>(index, std::move(path), std::move(file), std::move(onResult)));
    }
    void RequestAssetType(int index, std::string path, std::string file, int type,
                          AsyncAssetData::dgOnAsyncLoadResult onResult) override {
        requests_.push_back(
            std::make_shared<AsyncAssetData>(type, index, std::move(path), std::move(file), std::move(onResult)));
    }
    void StartAsyncLoad() override {
        // Counting starts again at zero, so a second start over the same list does not push the
        // count past its size.
        answered_ = 0;
        // Works on a copy, because a callback may request more or call Reset, which would
        // invalidate an iteration over the member. The copied shared pointers also keep the
        // running request alive.
        const auto requests = requests_;
        for (const auto& r : requests) {
            // Counted before the callback runs, so a view that asks IsDone from the last callback
            // already gets true.
            ++answered_;
            if (r->onResult) r->onResult(*r);
        }
    }
    // With no requests this is true at once, 0 against 0. Requests added after a start make it
    // false until the next start.
    bool IsDone() const override { return answered_ == static_cast<int>(requests_.size()); }
    std::shared_ptr<AsyncAssetData> FindAsset(int) const override { return nullptr; }
    void Reset() override {
        requests_.clear();
        answered_ = 0;
    }

private:
    std::vector<std::shared_ptr<AsyncAssetData>> requests_;
    int answered_ = 0;
};

class PlayerViewUITest : public UITest::PlayerUIFixture {
protected:
    void TearDown() override {
        // The pointer is static and would otherwise carry this test's view over into the next one.
        PlayerViewUI::playerViewUI = nullptr;
        PlayerUIFixture::TearDown();
    }
    // The first card with a parts row whose row matches.
    static std::shared_ptr<PlayerBase> Card(const std::function<bool(const PlayerData&)>& fits) {
        // Rows without a parts row are skipped, since the view has nothing to dress them with. If
        // no row fits the result is null, so the tests assert on the card before using it.
        for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
            if (!fits(row) || !PlayerPartsTBL::GetData(tid)) continue;
            return PlayerFactory::BuildNewCard(tid);
        }
        return nullptr;
    }
    static void RunUntilLoaded(const PlayerViewUI& view) {
        // Gives up after 50 frames, so a load that never ends shows as a failed expectation and
        // not as a hang. A view without a loader uses up all 50.
        for (int i = 0; i < 50 && !(view.loader() && view.loader()->IsDone()); ++i) Engine::Application::RunFrame();
    }
    static std::string WaitClip(const PlayerViewUI& view) {
        // The override controller is indexed by the name of the clip being replaced, so D_wait1
        // yields the clip now standing in for it. An empty string means there is no controller or
        // no clip.
        if (!view.animOverrideCtrl) return {};
        auto clip = (*view.animOverrideCtrl)["D_wait1"];
        return clip ? clip->name() : std::string();
    }
};

TEST_F(PlayerViewUITest, TheHandPicksTheStandingClipAndTheObjectIsReusedForTheNextCard) {
    auto pitcher = Card([](const PlayerData& r) {
        return r.IsPitcher() && r.throwhand == static_cast<int>(PlayerPitcherHand::R_Over);
    });
    // Position 1 is left out because its controller follows the throwing hand even though it is
    // dressed as a batter, so its standing clip would not tell the hitting side.
    auto switchHitter = Card([](const PlayerData& r) {
        return !r.IsPitcher() && r.mainposition != 1 && r.hithand == static_cast<int>(PlayerHand::RTBH);
    });
    auto rightHitter = Card([](const PlayerData& r) {
        return !r.IsPitcher() && r.mainposition != 1 && r.hithand == static_cast<int>(PlayerHand::RTRH);
    });
    ASSERT_TRUE(pitcher && switchHitter && rightHitter);

    PlayerViewUI* view = PlayerViewUI::Open(pitcher->uniqueID(), 1, AsyncAsset::Maker());
    ASSERT_NE(view, nullptr);
    RunUntilLoaded(*view);
    // Kept to compare after each later Apply: the same pointer must come back, with only its clip
    // changed.
    Engine::GameObject* player = view->player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform()->parent(), view->goPlayerRoot->transform());
    EXPECT_EQ(player->layer(), PlayerViewUI::UILayer);
    EXPECT_FALSE(view->goLoading->activeSelf());
    EXPECT_EQ(WaitClip(*view), "P_R_WindUpPosition_Wait");

    struct Case { std::shared_ptr<PlayerBase> card; std::string clip; };
    const Case cases[] = {{switchHitter, "B_L_Batting_Wait"}, {rightHitter, "B_R_Batting_Wait"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        view->Apply(c.card, 1);
        RunUntilLoaded(*view);
        EXPECT_EQ(view->player(), player);
        EXPECT_EQ(WaitClip(*view), c.clip);
        EXPECT_FALSE(view->goLoading->activeSelf());
    }
    // A second Open while the view exists returns that view and does not build another.
    EXPECT_EQ(PlayerViewUI::Open(pitcher->uniqueID(), 1, AsyncAsset::Maker()), view);
}

TEST_F(PlayerViewUITest, MissingAssetsAreLoggedAndTheViewFinishesWithWhatItHas) {
    auto card = Card([](const PlayerData& r) { return !r.IsPitcher(); });
    ASSERT_NE(card, nullptr);
    // The capture has to exist before Open. This loader answers inside StartAsyncLoad and no frame
    // is run here, so the error is already logged when Open returns.
    Engine::LogCapture log;
    PlayerViewUI* view = PlayerViewUI::Open(card->uniqueID(), 1, [](Engine::MonoBehaviour&) {
        return std::make_unique<EmptyLoader>();
    });
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "parts Load Error : "));
    EXPECT_NE(view->player(), nullptr);
    EXPECT_FALSE(view->goLoading->activeSelf());
}

TEST_F(PlayerViewUITest, WithoutALoaderTheViewNamesIt) {
    Engine::LogCapture log;
    // The maker is null, so any card id will do and the first one in the table is taken. Open
    // still returns a view, but one with no player object.
    PlayerViewUI* view = PlayerViewUI::Open(PlayerTBL::GetDicData().begin()->first, 1, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[PlayerViewUI] the asset loader maker is not set"));
    EXPECT_EQ(view->player(), nullptr);
}

TEST_F(PlayerViewUITest, ThePieceIsPlacedByKindAndAnUnknownIdShowsNothing) {
    const StuffData* piece = nullptr;
    for (const auto& [id, row] : StuffListTBL::GetDicData()) {
        // A row with a right-hand parts item above 0 is a piece that has something to show; the
        // first one found is enough.
        if (row.partsItem_R > 0) {
            piece = &row;
            break;
        }
    }
    ASSERT_NE(piece, nullptr);
    auto* root = Engine::GameObject::Create("StuffView");
    auto* view = root->AddComponent<StuffViewUI>();
    view->goStuffRoot = Engine::GameObject::Create("StuffRoot");
    view->Init();
    // The loader is set before Apply, and the wait below uses it without a null check.
    view->SetLoader(AsyncAsset::Maker());
    view->Apply(piece->stuffID);
    for (int i = 0; i < 50 && !view->asyncLoader->IsDone(); ++i) Engine::Application::RunFrame();
    ASSERT_NE(view->goPart.get(), nullptr);
    EXPECT_EQ(view->goPart->transform()->parent(), view->goStuffRoot->transform());
    EXPECT_EQ(view->goPart->layer(), StuffViewUI::UILayer);

    Engine::LogCapture log;
    // The capture starts only now, so the error can come from this call alone. The piece shown
    // before must go as well, and not stay up under an unknown id.
    view->Apply(-1);
    EXPECT_EQ(view->goPart.get(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "not exists stuff!!"));
}

}  // namespace

}  // namespace PlayerViewUITestLocal
