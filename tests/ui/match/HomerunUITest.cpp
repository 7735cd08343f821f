/*
 * Drives the home-run overlay from its two inputs: state changes, which show or hide the overlay
 * and attach or detach its handler, and play directions, which pick the step to show. The handler
 * sits in the match's GameDirection from entering Hit until leaving TurnEnd, so tests enter Hit
 * before they play a direction. The overlay and its look are separate components on one object,
 * and Init links them to each other.
 */
#include "ui/match/HomerunUI.h"

#include "MatchUIFixture.h"
#include "base/EnumNames.h"
#include "match/presentation/GameDirection.h"
#include "ui/match/Basic_HomerunUI.h"

#include <gtest/gtest.h>

#include <vector>

namespace HomerunUITestLocal {

namespace {

using Match::GameStateType;
using Match::PlayModuleType;

// The home-run overlay with its two-step look, as the single-play template holds it.
class HomerunUITest : public MatchUITest::MatchUIFixture {
protected:
    void SetUp() override {
        MatchUIFixture::SetUp();
        Start(PlayModuleType::SinglePlay);
        direction = dynamic_cast<Match::GameDirection*>(Match::Instance::gameMgr()->gameDirection());
        ASSERT_NE(direction, nullptr);
        Engine::GameObject* go = MakeGroupObject("HomerunUI");
        // The object stays inactive until both components are on it and the step list is filled,
        // so that it becomes active fully built. Init comes after that.
        go->SetActive(false);
        look = go->AddComponent<Basic_HomerunUI>();
        for (const char* name : {"Step_2B", "Step_3B"}) {
            look->lstHomrunSteps.emplace_back(MakeGroupObject(name, go)->AddComponent<UICanvasGroup>());
        }
        overlay = go->AddComponent<HomerunUI>();
        go->SetActive(true);
        overlay->Init();
        overlay->Hide();
    }

    // Reads every entry through its pointer, so it suits only lists in which no step has been
    // destroyed.
    std::vector<bool> Steps() const {
        std::vector<bool> out;
        for (const auto& step : look->lstHomrunSteps) out.push_back(step->isShow());
        return out;
    }
    // Does nothing while no handler is attached, so a test can call it in any state.
    void Play(IngameDirectionType type) {
        if (direction->Callback_PlayDirection) direction->Callback_PlayDirection(type);
    }

    Match::GameDirection* direction = nullptr;
    Basic_HomerunUI* look = nullptr;
    HomerunUI* overlay = nullptr;
};

TEST_F(HomerunUITest, HomeRunPlayFollowsTheDirectionAndTheStates) {
    // Init has tied both components together, but no handler is attached until a state is entered.
    EXPECT_EQ(overlay->ui(), look);
    EXPECT_EQ(look->Archetype.get(), overlay);
    EXPECT_FALSE(direction->Callback_PlayDirection);

    overlay->OnEnter(GameStateType::Hit);
    ASSERT_TRUE(direction->Callback_PlayDirection);
    Play(IngameDirectionType::HomeRun_base2);
    EXPECT_EQ(Steps(), (std::vector<bool>{true, false}));
    Play(IngameDirectionType::HomeRun_base3);
    EXPECT_EQ(Steps(), (std::vector<bool>{false, true}));
    // Choosing a step does not show the overlay itself; that waits for the HomeRun state.
    EXPECT_FALSE(overlay->isShow());

    overlay->OnEnter(GameStateType::HomeRun);
    EXPECT_TRUE(overlay->isShow());
    overlay->OnExit(GameStateType::HomeRun);
    overlay->OnEnter(GameStateType::Score);
    EXPECT_TRUE(overlay->isShow());
    overlay->OnExit(GameStateType::Score);
    EXPECT_FALSE(overlay->isShow());
    overlay->OnEnter(GameStateType::TurnEnd);
    // Entering TurnEnd still keeps the handler. It is leaving that state which removes it.
    EXPECT_TRUE(direction->Callback_PlayDirection);
    overlay->OnExit(GameStateType::TurnEnd);
    EXPECT_FALSE(direction->Callback_PlayDirection);
}

TEST_F(HomerunUITest, AnyOtherDirectionHidesBothSteps) {
    overlay->OnEnter(GameStateType::Hit);
    for (IngameDirectionType other : {IngameDirectionType::HomeRun_base1, IngameDirectionType::Homerun_L,
                                      IngameDirectionType::None}) {
        SCOPED_TRACE(EnumName(other));
        // Shows a step first, so that the other direction has something to hide on each pass.
        Play(IngameDirectionType::HomeRun_base3);
        Play(other);
        EXPECT_EQ(Steps(), (std::vector<bool>{false, false}));
    }
}

TEST_F(HomerunUITest, StepListOfAnotherSizeOrAMissingStep) {
    overlay->OnEnter(GameStateType::Hit);
    look->DeactiveAll();
    // A list longer than the two steps is ignored altogether.
    look->lstHomrunSteps.emplace_back(MakeGroupObject("Extra", look->gameObject())->AddComponent<UICanvasGroup>());
    // Only the middle step is shown, a pattern that HomeRun_base2 would change if the list were
    // handled. Finding it unchanged proves that no entry was touched.
    look->lstHomrunSteps[1]->Show();
    look->lstHomrunSteps[2]->Hide();
    Play(IngameDirectionType::HomeRun_base2);
    EXPECT_EQ(Steps(), (std::vector<bool>{false, true, false}));

    // A missing step is passed over.
    look->lstHomrunSteps.resize(2);
    Engine::Object::DestroyImmediate(look->lstHomrunSteps[0]->gameObject());
    // The second step is still shown from above, so seeing it hidden proves that handling goes on
    // past the missing first step.
    Play(IngameDirectionType::HomeRun_base2);
    EXPECT_FALSE(look->lstHomrunSteps[1]->isShow());
    Play(IngameDirectionType::HomeRun_base3);
    EXPECT_TRUE(look->lstHomrunSteps[1]->isShow());
}

TEST_F(HomerunUITest, DestroyedOverlayLeavesAHarmlessCallback) {
    overlay->OnEnter(GameStateType::Hit);
    Engine::Object::DestroyImmediate(overlay->gameObject());
    // The check is that this call returns normally, whether the handler is still attached or
    // already gone.
    Play(IngameDirectionType::HomeRun_base2);
    SUCCEED();
}

TEST_F(HomerunUITest, VariantBaseFailsWhereAVariantLeavesAnOperationOut) {
    Engine::GameObject* go = MakeGroupObject("Bare");
    auto* bare = go->AddComponent<HomerunUI::CHomerunUI>();
    // The base is added directly, with no variant over it, so both calls land in its own bodies,
    // which throw.
    EXPECT_THROW(bare->Initialize(), Engine::NotImplementedException);
    EXPECT_THROW(bare->Callback_PlayDirection(IngameDirectionType::HomeRun_base2), Engine::NotImplementedException);
}

}  // namespace

}  // namespace HomerunUITestLocal
