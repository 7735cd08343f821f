/*
 * Builds eight templates of the player detail screens one after another and fails on any problem
 * that loading them writes to the log.
 */
#include "tests/ui/SampleContentFixture.h"

#include "engine/log/Debug.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIResc.h"

#include <string>
#include <vector>

namespace PlayerDetailTemplatesTestLocal {

namespace {

using PlayerDetailTemplatesTest = UITest::SampleContentFixture;

// Every field path, method and clip document of the shipped templates resolves.
TEST_F(PlayerDetailTemplatesTest, EveryTemplateLoadsWithoutAProblem) {
    const char* names[] = {"SkillUpFxBoxUI", "SkillToolTipItemUI", "ChangeJokerBoxUI", "PlayerConvertBoxUI",
                           "EffectPlayerEnchantBoxUI", "StuffBoxUI", "StuffItemUI", "StuffToolTipUI"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // A new capture for each name, started before the copy is made, ties a logged problem to
        // the template named in the trace.
        Engine::LogCapture log;
        Engine::GameObject* copy = UIManager::MakeOBJ(UIResc("PlayerDetailUI", name));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(Problems(log), std::vector<std::string>{});
    }
}

}  // namespace

}  // namespace PlayerDetailTemplatesTestLocal
