/*
 * Checks how AppResc hands out card and item icon templates, using small prefab files written into
 * a test resource folder. Cards are asked of the asset loader on every use, so a changed or
 * removed file shows after AssetLoader::UnLoadResc. Icons are loaded together at the first use and
 * then kept, failures included. The tests tell templates apart by the names of their root objects.
 */
#include "ui/framework/AppResc.h"

#include "engine/object/GameObject.h"
#include "tests/core/AssetTestFolder.h"
#include "ui/cards/PlayerBackCard.h"
#include "ui/cards/PlayerCard.h"
#include "ui/cards/PlayerDualCard.h"
#include "ui/units/UnitIconUI.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace AppRescTestLocal {

namespace {

// The name and component are pasted into the JSON unescaped, so they must hold no quotes or
// backslashes.
std::string Template(const std::string& name, const std::string& component) {
    return R"({ "name": ")" + name + R"(", "components": [ { "type": ")" + component + R"(" } ] })";
}

// "(none)" stands for a null component, so a list of names can show gaps without a separate null
// check.
std::string NameOf(const Engine::Component* component) {
    return component ? component->gameObject()->name() : "(none)";
}

std::vector<std::string> IconNames() {
    return {NameOf(AppResc::ItemIcon_100()), NameOf(AppResc::ItemIcon_140()), NameOf(AppResc::ItemIcon_172()),
            NameOf(AppResc::ItemIcon_256())};
}

// Each size goes into both the file name and the root name, so ItemIcon140.prefab.json holds an
// object called ItemIcon140.
const std::vector<std::string> iconSizes = {"100", "140", "172", "256"};

// The name serves as the template's file name, as its component type and as the root name expected
// of the shipped template, so it has to match all three.
struct Accessor {
    const char* name;
    // The accessors return different card types; the common base pointer lets one table hold them.
    // The call is put off until a test has written its files.
    std::function<const Engine::Component*()> use;
};

const Accessor cardAccessors[] = {
    {"PlayerCard", [] { return AppResc::playerCard(); }},
    {"PlayerBackCard", [] { return AppResc::playerBackCard(); }},
    {"PlayerDualCard", [] { return AppResc::playerDualCard(); }},
};

class AppRescTest : public AssetTestFolder {
protected:
    void WriteCard(const std::string& file, const std::string& text) {
        WriteResource("UI/PlayerCard/" + file + ".prefab.json", Bytes(text));
    }
    void WriteIcons() {
        for (const auto& size : iconSizes) {
            WriteResource("Common/ItemIcon/ItemIcon" + size + ".prefab.json",
                          Bytes(Template("ItemIcon" + size, "Unit.UnitIconUI")));
        }
    }
    void RemoveIcons() {
        std::filesystem::remove_all(root_ / "resources" / "Common");
        // Files deleted directly on disk need this refresh before resources are asked for again.
        Engine::Resources::Refresh();
    }
};

TEST_F(AppRescTest, EachCardIsTheComponentOfItsOwnTemplate) {
    // Distinct root names show which template each accessor reached.
    for (const Accessor& a : cardAccessors) WriteCard(a.name, Template(std::string(a.name) + "Root", a.name));
    for (const Accessor& a : cardAccessors) {
        SCOPED_TRACE(a.name);
        const Engine::Component* card = a.use();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(NameOf(card), std::string(a.name) + "Root");
        // The template itself never wakes; screens copy it.
        EXPECT_FALSE(card->gameObject()->activeInHierarchy());
    }
}

TEST_F(AppRescTest, AMissingOrBrokenCardTemplateGivesNoneAndIsLogged) {
    struct Case {
        const char* label;
        const char* text;  // null: no file
        const char* error;
    };
    // "another widget" is a valid prefab with the wrong component, "no component" one with none;
    // both must be refused just like a missing file.
    const Case cases[] = {
        {"no file", nullptr, "[AppResc] template is missing: UI/PlayerCard/"},
        {"another widget", R"({ "name": "Icon", "components": [ { "type": "Unit.UnitIconUI" } ] })",
         "component"},
        {"no component", R"({ "name": "Bare" })", "component"},
    };
    for (const Case& c : cases) {
        for (const Accessor& a : cardAccessors) {
            SCOPED_TRACE(std::string(c.label) + " / " + a.name);
            // Every pairing starts from a flushed cache and an empty UI folder, so a template from
            // the previous round cannot answer for this one.
            AssetLoader::UnLoadResc();
            std::filesystem::remove_all(root_ / "resources" / "UI");
            Engine::Resources::Refresh();
            if (c.text) WriteCard(a.name, c.text);
            Engine::LogCapture log;
            EXPECT_EQ(a.use(), nullptr);
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error));
        }
    }
    // A card of another kind in the template is not taken for the one asked.
    AssetLoader::UnLoadResc();
    // The file is found and holds a card, but of type PlayerBackCard, so the PlayerCard accessor
    // still gives null.
    WriteCard("PlayerCard", Template("PlayerCard", "PlayerBackCard"));
    EXPECT_EQ(AppResc::playerCard(), nullptr);
}

TEST_F(AppRescTest, EveryUseAsksTheLoaderSoAChangedTemplateIsSeen) {
    WriteCard("PlayerCard", Template("First", "PlayerCard"));
    PlayerCard* first = AppResc::playerCard();
    ASSERT_NE(first, nullptr);
    // Until the scene changes, the loader's cache answers with the same template.
    WriteCard("PlayerCard", Template("Second", "PlayerCard"));
    EXPECT_EQ(AppResc::playerCard(), first);

    // Flushing the cache is what makes the rewritten file visible: the same accessor now answers
    // Second instead of First.
    AssetLoader::UnLoadResc();
    EXPECT_EQ(NameOf(AppResc::playerCard()), "Second");

    // Reloaded but unchanged, it is the same template object, not another copy.
    PlayerCard* second = AppResc::playerCard();
    // This flush follows no change to the file, so the pointer taken before it must still be the
    // answer.
    AssetLoader::UnLoadResc();
    EXPECT_EQ(AppResc::playerCard(), second);

    // Gone from the content, it is gone from the answers as well.
    AssetLoader::UnLoadResc();
    std::filesystem::remove_all(root_ / "resources" / "UI");
    Engine::Resources::Refresh();
    EXPECT_EQ(AppResc::playerCard(), nullptr);
}

TEST_F(AppRescTest, ItemIconsAreLoadedOnceAtTheFirstUse) {
    WriteIcons();
    WriteCard("PlayerBackCard", Template("PlayerBackCard", "PlayerBackCard"));
    // Here a card is the first use; the icons are asked for afterwards, while their files still
    // exist.
    ASSERT_NE(AppResc::playerBackCard(), nullptr);
    const std::vector<std::string> loaded = {"ItemIcon100", "ItemIcon140", "ItemIcon172", "ItemIcon256"};
    EXPECT_EQ(IconNames(), loaded);
    Unit::UnitIconUI* icon = AppResc::ItemIcon_172();

    // Neither a flushed cache nor lost files reach icons already loaded.
    RemoveIcons();
    AssetLoader::UnLoadResc();
    // The card's file was not removed, so the card loads again after the flush, while the icons
    // below come from what was kept.
    ASSERT_NE(AppResc::playerBackCard(), nullptr);
    EXPECT_EQ(IconNames(), loaded);
    EXPECT_EQ(AppResc::ItemIcon_172(), icon);
    EXPECT_FALSE(icon->gameObject()->activeInHierarchy());
}

TEST_F(AppRescTest, IconsMissingAtTheFirstUseStayNone) {
    // Sizes 100 and 172 get no file, 140 a good one, and 256 a file without the icon component, so
    // each way to fail is met once or more.
    WriteResource("Common/ItemIcon/ItemIcon140.prefab.json", Bytes(Template("ItemIcon140", "Unit.UnitIconUI")));
    WriteResource("Common/ItemIcon/ItemIcon256.prefab.json", Bytes(R"({ "name": "Plain" })"));
    Engine::LogCapture log;
    // An icon is a first use as much as a card is.
    EXPECT_EQ(IconNames(), (std::vector<std::string>{"(none)", "ItemIcon140", "(none)", "(none)"}));
    // The whole error list is compared, in size order: one line for each icon that failed and none
    // for 140.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[AppResc] template is missing: Common/ItemIcon/ItemIcon100",
                                        "[AppResc] template is missing: Common/ItemIcon/ItemIcon172",
                                        "[AppResc] template Common/ItemIcon/ItemIcon256 has no UnitIconUI component"}));

    // Now all four files are good and the cache is flushed, yet the three failed icons stay null:
    // the first attempt is final, for failures too.
    WriteIcons();
    AssetLoader::UnLoadResc();
    EXPECT_EQ(IconNames(), (std::vector<std::string>{"(none)", "ItemIcon140", "(none)", "(none)"}));
}

TEST_F(AppRescTest, TheShippedTemplatesCarryTheirWidgets) {
    // Leaves the test folder for the shipped resources, so this test fails when a real template
    // loses its widget or its root is renamed.
    Engine::Resources::SetRoot(VESK_SOURCE_DIR "/data/resources");
    Engine::LogCapture log;
    for (const Accessor& a : cardAccessors) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(NameOf(a.use()), a.name);
    }
    EXPECT_EQ(IconNames(), (std::vector<std::string>{"ItemIcon100", "ItemIcon140", "ItemIcon172", "ItemIcon256"}));
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

}  // namespace

}  // namespace AppRescTestLocal
