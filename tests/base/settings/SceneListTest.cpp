/*
 * Checks how a scene list is read and registered, using the real data file, broken lists written
 * to a temporary file, and the scene manager. Read answers with an optional that is empty when a
 * list is refused, while the reason goes to the error log, so the refusal test looks at both. The
 * last test resets the application before and after itself, because the scene manager is reached
 * through static calls and is shared by the whole process.
 */
#include "base/settings/SceneList.h"

#include "engine/log/Debug.h"
#include "engine/loop/Application.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace SceneListTestLocal {

TEST(SceneList, ClientListInBuildOrder) {
    const auto names = SceneList::Read(VESK_SOURCE_DIR "/data/scenes.json");
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(*names, (std::vector<std::string>{"LogoScene", "LoginScene", "TeamCreateScene", "LobbyScene",
                                                "SeasonScene", "CampaignScene", "GamePlayScene", "LoadScene",
                                                "BreakScene", "VS_Stadium01"}));
}

TEST(SceneList, MalformedListsAreRefused) {
    struct Case { const char* name; const char* text; const char* error; };
    const Case cases[] = {
        {"torn file", "{\"scenes\": [\"LogoScene\", ", "is not valid JSON"},
        {"no list", "{\"scene\": []}", "has no \"scenes\" list"},
        {"list of the wrong kind", "{\"scenes\": \"LogoScene\"}", "has no \"scenes\" list"},
        {"a number for a name", "{\"scenes\": [\"LogoScene\", 3]}", "holds a scene without a name"},
        {"an empty name", "{\"scenes\": [\"\"]}", "holds a scene without a name"},
        {"a name twice", "{\"scenes\": [\"LogoScene\", \"LogoScene\"]}", "names LogoScene twice"},
    };
    Engine::Debug::SetConsoleEnabled(false);
    const auto path = std::filesystem::path(::testing::TempDir()) / "scenes-malformed.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before Read opens it; trunc drops the text of the previous case.
        std::ofstream(path, std::ios::trunc) << c.text;
        Engine::LogCapture log;
        EXPECT_FALSE(SceneList::Read(path).has_value());
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error));
    }
    Engine::LogCapture log;
    EXPECT_FALSE(SceneList::Read(path.string() + ".missing").has_value());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "cannot be read"));
}

TEST(SceneList, RegisteredScenesKeepTheirBuilders) {
    Engine::Application::Reset();
    Engine::SceneManager::RegisterScene("LobbyScene", [](Engine::Scene) { Engine::GameObject::Create("Built"); });
    // LoginScene is the one new name, hence 1. LobbyScene already has a builder, and finding
    // "Built" after its load shows that Register did not replace it.
    EXPECT_EQ(SceneList::Register({"LoginScene", "LobbyScene"}), 1);
    Engine::SceneManager::LoadScene("LobbyScene");
    EXPECT_NE(Engine::GameObject::Find("Built"), nullptr);
    Engine::SceneManager::LoadScene("LoginScene");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "LoginScene");
    Engine::Application::Reset();
}

}  // namespace SceneListTestLocal
