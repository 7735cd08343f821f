/*
 * Checks card widgets, unit widgets and the timer box on objects built by hand, so most cases need
 * no template or table content. A test adds a component, wires just the parts it needs, calls the
 * widget and reads back texts, active flags or recorded calls. The timer box tests extend the base
 * fixture with a wired box and one list that collects the answers of the boxes they open. Static
 * state such as the box pointer, the sound player and the resource root is set by a test and put
 * back afterwards. The last test loads the real templates from the source tree.
 */
#include "tests/ui/UIFixture.h"

#include "base/sound/UISoundPlayer.h"
#include "club/card/PlayerBase.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Sprite.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/serialize/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tables/card/StatUnit.h"
#include "tables/progression/ItemUnit.h"
#include "ui/cards/PlayerCard.h"
#include "ui/cards/PlayerStatUI.h"
#include "ui/message/TimerBoxUI.h"
#include "ui/toolkit/UIButton.h"
#include "ui/toolkit/UISpriteAtlas.h"
#include "ui/widgets/ReverseHorizontalLayoutGroup.h"
#include "ui/widgets/UnitButton.h"
#include "ui/widgets/UnitImage.h"

#include <memory>
#include <string>
#include <vector>

namespace CardWidgetsTestLocal {

namespace {

using Card::SelectType;

class CardWidgetsTest : public UITest::UIFixture {
protected:
    // Creates a new object for the component, under the given parent if there is one, and returns
    // the component so that callers can wire it straight into a widget's fields.
    template <class T>
    static T* Add(const std::string& name, Engine::GameObject* parent = nullptr) {
        return MakeUIObject(name, parent)->AddComponent<T>();
    }
};

TEST_F(CardWidgetsTest, SelectedShowsTheEffectOfItsType) {
    // The last three fields are the expected state of the selection mark, the button effect and
    // the button itself.
    struct Case { bool active; SelectType type; bool select; bool effect; bool enabled; };
    // Select shows the mark and blocks the button, while Enable shows the same mark and leaves it
    // usable. None lights the button effect instead. The last row shows that an inactive card
    // drops both effects and is not clickable, even when the type is Select.
    const Case cases[] = {{true, SelectType::None, false, true, true},
                          {true, SelectType::Select, true, false, false},
                          {true, SelectType::Enable, true, false, true},
                          {false, SelectType::Select, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new card per case, so no effect left on by the previous row can hide a missing switch.
        auto* card = Add<PlayerCard>("Card");
        card->sprite_SelectEffect = Add<Vesk::UI::UISpriteAtlas>("Select", card->gameObject());
        card->sprite_ButtonEffect = Add<Vesk::UI::UISpriteAtlas>("Effect", card->gameObject());
        card->button_Card = card->gameObject()->AddComponent<Vesk::UI::UIButton>();
        card->SetSelected(c.active, c.type);
        EXPECT_EQ(card->sprite_SelectEffect->gameObject()->activeSelf(), c.select);
        EXPECT_EQ(card->sprite_ButtonEffect->gameObject()->activeSelf(), c.effect);
        EXPECT_EQ(card->button_Card->interactable(), c.enabled);
    }
}

TEST_F(CardWidgetsTest, AdjustSwapsOnlyAHeldCardAndApplyWithoutACardChangesNothing) {
    auto* card = Add<PlayerCard>("Card");
    // The cast picks the constructor that takes a PlayerData pointer. The cards carry a number and
    // no data, which is enough here because the test compares pointers.
    auto first = std::make_shared<PlayerBase>(7, static_cast<const PlayerData*>(nullptr));
    auto second = std::make_shared<PlayerBase>(8, static_cast<const PlayerData*>(nullptr));
    // With no card held, Adjust refuses and leaves the slot empty, so a first card has to come
    // through Apply.
    EXPECT_FALSE(card->Adjust(first));
    EXPECT_EQ(card->playerBase, nullptr);
    card->Apply(first);
    // A null card is ignored rather than clearing the widget, so the first card is still held
    // afterwards.
    card->Apply(std::shared_ptr<PlayerBase>());
    EXPECT_EQ(card->playerBase, first);
    EXPECT_TRUE(card->Adjust(second));
    EXPECT_EQ(card->playerBase, second);
}

TEST_F(CardWidgetsTest, StatRowsFromACardHideZeroAndFromAUnitShowIt) {
    auto* panel = Add<PlayerStatUI>("Stats");
    for (int i = 0; i < 2; ++i) {
        panel->stats.push_back({UnitEnum::PlayerStat::None, Add<Engine::Text>("N", panel->gameObject()),
                                Add<Engine::Text>("S", panel->gameObject()), Add<Engine::Text>("A", panel->gameObject())});
    }
    panel->SetType(0, UnitEnum::PlayerStat::B_Power);
    // The panel has rows 0 and 1, so index 2 must be ignored without touching either of them.
    panel->SetType(2, UnitEnum::PlayerStat::P_Mental);  // past the last row
    panel->stats[1].statType = static_cast<UnitEnum::PlayerStat>(42);  // outside 1..10 counts as None
    EXPECT_EQ(panel->stats[0].statType, UnitEnum::PlayerStat::B_Power);

    // Apply accepts a card or a unit pointer, and a bare nullptr could not choose between them.
    // Without a card the row shows an empty text, whereas a unit holding 0 shows "0" below.
    panel->Apply(static_cast<const PlayerBase*>(nullptr));
    EXPECT_EQ(panel->stats[0].txtStat->text(), "");
    StatUnit unit;
    unit.stats[static_cast<int>(PlayerStat::B_Power)] = 0;
    panel->Apply(&unit);
    EXPECT_EQ(panel->stats[0].txtStat->text(), "0");
    // This row has the out-of-range type 42, so it reads as None and shows zero instead of
    // indexing past the unit's statistics.
    EXPECT_EQ(panel->stats[1].txtStat->text(), "0");
    unit.stats[static_cast<int>(PlayerStat::B_Power)] = 55;
    // The value replaces {0} in the format, so 55 becomes "55!".
    panel->Apply(&unit, "{0}!");
    EXPECT_EQ(panel->stats[0].txtStat->text(), "55!");

    panel->SetAddStat(&unit);
    // A bonus of 55 gives "+55" and a visible label. A zero bonus still writes "+0" but switches
    // its label off, so the active flag decides what a player sees.
    EXPECT_EQ(panel->stats[0].addStat->text(), "+55");
    EXPECT_TRUE(panel->stats[0].addStat->gameObject()->activeSelf());
    EXPECT_EQ(panel->stats[1].addStat->text(), "+0");
    EXPECT_FALSE(panel->stats[1].addStat->gameObject()->activeSelf());
}

TEST_F(CardWidgetsTest, UnitButtonRunsItsActionBeforeItsSound) {
    std::vector<std::string> calls;
    struct Player : IUISoundPlayer {
        explicit Player(std::vector<std::string>& calls) : calls(calls) {}
        void PlayUISound(UIEffectSound type, bool, float, float) override {
            calls.push_back("sound " + std::to_string(static_cast<int>(type)));
        }
        void StopBGMSound() override {}
        // A reference to the test's own list, so sounds and actions land in one sequence and their
        // order can be compared.
        std::vector<std::string>& calls;
    } player(calls);
    // The player lives on this test's stack, so it has to be unbound before the test returns, or
    // the binding would point at a dead object.
    UISound::Bind(&player);
    auto* unit = Add<Unit::UnitButton>("Buy");
    unit->button_Object = unit->gameObject()->AddComponent<Engine::Button>();
    unit->Init();
    unit->Apply("Buy", [&] { calls.push_back("action"); }, UIEffectSound::Cancel);
    unit->button_Object->onClick.Invoke();
    // The second Apply replaces both the action and the sound. With a null action the click still
    // plays its sound, so it adds just "sound 103" to the list.
    unit->Apply("Buy", nullptr, UIEffectSound::Ok);
    unit->button_Object->onClick.Invoke();
    UISound::Bind(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"action", "sound 104", "sound 103"}));
}

TEST_F(CardWidgetsTest, UnitImageWithoutANameKeepsItsSpriteAndNeedsAUnitImage) {
    auto* image = Add<UnitImage>("Icon");
    auto sprite = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f));
    image->SetSprite(sprite);
    // An empty sprite name leaves the picture alone but still records the atlas name. The atlas
    // has no sprites, so a lookup could not have supplied one.
    image->SetSprite(std::make_shared<Engine::SpriteAtlas>("Atlas", std::vector<std::shared_ptr<Engine::Sprite>>{}),
                     std::string_view());
    EXPECT_EQ(image->sprite(), sprite);
    EXPECT_EQ(image->mAtlasName, "Atlas");
    Engine::GameObject* plain = MakeUIObject("Plain");
    // The static form reports false both for an object without a UnitImage and for a null object,
    // so callers can pass either.
    EXPECT_FALSE(UnitImage::SetSprite(plain, std::string_view("x")));
    EXPECT_FALSE(UnitImage::SetSprite(static_cast<Engine::GameObject*>(nullptr), std::string_view("x")));
}

TEST_F(CardWidgetsTest, ReverseGroupPlacesChildrenBackwardsAndLeavesTheHierarchy) {
    Engine::GameObject* root = MakeUIObject("Row");
    // A width of 300 holds three children of 100 exactly, so spare space plays no part in the
    // positions.
    static_cast<Engine::RectTransform*>(root->transform())->SetSizeDelta({300, 100});
    root->AddComponent<ReverseHorizontalLayoutGroup>();
    for (const char* name : {"A", "B", "C"}) {
        static_cast<Engine::RectTransform*>(MakeUIObject(name, root)->transform())->SetSizeDelta({100, 100});
    }
    // The positions are read after one frame, which gives the layout its chance to run.
    Engine::Application::RunFrame();
    auto x = [&](int i) {
        return static_cast<Engine::RectTransform*>(root->transform()->GetChild(i))->anchoredPosition().x;
    };
    // A is the first child yet stands furthest right, followed by B and then C. The child order
    // itself must stay A, B, C, since only the placement is reversed.
    EXPECT_GT(x(0), x(1));
    EXPECT_GT(x(1), x(2));
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(Engine::LayoutGroup::CheckChildrenOfAll());
}

// A timer box with a Cancel button, a countdown and a slot per money.
class TimerBoxTest : public CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        box = Add<TimerBoxUI>("TimerBox");
        box->btnCancel.button = Add<Engine::Button>("Cancel", box->gameObject());
        box->btnOK.button = Add<Engine::Button>("Ok", box->gameObject());
        box->group_Timer = MakeUIObject("Timer", box->gameObject());
        box->text_RemainSec = Add<Engine::Text>("Remain", box->gameObject());
        for (const char* name : {"Slot0", "Slot1"}) {
            TimerBoxUI::IconItem slot;
            slot.goSlot = MakeUIObject(name, box->gameObject());
            slot.txtCount = Add<Engine::Text>("Count", slot.goSlot.get());
            box->uiIcons.push_back(slot);
        }
        // Open finds its box through this static, so it is set once the parts are wired. TearDown
        // clears it before the base fixture runs its own.
        TimerBoxUI::main = box;
    }
    void TearDown() override {
        TimerBoxUI::main = nullptr;
        CardWidgetsTest::TearDown();
    }

    // The callbacks append to the fixture's list, so answers from successive boxes appear in the
    // order given. They capture this fixture and must not be called after it is gone.
    TimerBoxUI::Callback Record() {
        return [this](MsgID id) { answers.push_back(id); };
    }

    TimerBoxUI* box = nullptr;
    std::vector<MsgID> answers;
};

TEST_F(TimerBoxTest, CountdownLocksCancelAndAnswersCancelAtZero) {
    struct Case { int remain; int lock; std::vector<bool> usable; };
    // One entry in usable stands for one second. With 5 seconds and a lock of 2, Cancel is blocked
    // for two readings and usable for three. A lock as long as the countdown never frees the
    // button, and a lock of 0 never blocks it.
    const Case cases[] = {{5, 2, {false, false, true, true, true}}, {3, 3, {false, false, false}}, {3, 0, {true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.remain) + "/" + std::to_string(c.lock));
        // The list is shared by all three cases, so an answer from the previous one would break
        // the emptiness check below.
        answers.clear();
        TimerBoxUI::Open(MsgType::Cancel, Record(), "t", "m", "", c.remain, c.lock);
        std::vector<bool> usable;
        std::vector<std::string> shown;
        for (int s = 0; s < c.remain; ++s) {
            // One frame lets the box update its label and button before they are read; the full
            // second passes after the reading.
            Engine::Application::RunFrame();
            usable.push_back(box->btnCancel.button->interactable());
            shown.push_back(box->text_RemainSec->text());
            EXPECT_TRUE(answers.empty());
            Engine::Application::RunFor(1.0);
        }
        EXPECT_EQ(usable, c.usable);
        EXPECT_EQ(shown.front(), std::to_string(c.remain));
        // The readings count down from the starting number to 1, so zero is never among them.
        EXPECT_EQ(shown.back(), "1");
        // A little extra time carries the countdown past zero despite rounding of the frame times.
        // Cancel is then answered even where the button was locked throughout.
        Engine::Application::RunFor(0.1);
        EXPECT_EQ(answers, (std::vector<MsgID>{MsgID::Cancel}));
        EXPECT_FALSE(box->isActive());
    }
}

TEST_F(TimerBoxTest, SecondOpenAnswersTheFirstByItsKindAndHideOnlyCloseCallsNothing) {
    TimerBoxUI::Open(MsgType::Ok, Record(), "first");
    TimerBoxUI::Open(MsgType::OkCancel, Record(), "second");
    // Opening a second box settles the first at once. A box with just Ok answers Ok, while one
    // that offers Cancel answers Cancel, as the third box does below.
    EXPECT_EQ(answers, (std::vector<MsgID>{MsgID::Ok}));
    // True hides the box without calling its callback, so the list stays as it was. False further
    // down closes with an answer.
    TimerBoxUI::Close(true);
    EXPECT_EQ(answers, (std::vector<MsgID>{MsgID::Ok}));
    TimerBoxUI::Open(MsgType::OkCancel, Record(), "third");
    TimerBoxUI::Close(false);
    EXPECT_EQ(answers, (std::vector<MsgID>{MsgID::Ok, MsgID::Cancel}));
}

TEST_F(TimerBoxTest, CashTakesTheFirstSlotAndGoldTheNext) {
    TimerBoxUI::Open(MsgType::Ok, Record(), "pay", 300, 1500, 0);
    EXPECT_TRUE(box->uiIcons[0].isActive());
    EXPECT_TRUE(box->uiIcons[1].isActive());
    // The amount passed second takes the first slot, so slots do not follow argument order.
    // Amounts are shown with a thousands separator, 1500 as "1,500".
    EXPECT_EQ(box->uiIcons[0].txtCount->text(), "1,500");
    EXPECT_EQ(box->uiIcons[1].txtCount->text(), "300");
}

// Uses no fixture, so there is no box at all: Open returns null and Close must cope with the
// missing pointer.
TEST(TimerBoxMain, WithoutTheBoxEveryOpenAnswersNothing) {
    TimerBoxUI::main = nullptr;
    EXPECT_EQ(TimerBoxUI::Open(MsgType::Ok, "x"), nullptr);
    TimerBoxUI::Close(false);
}

// The shipped card, icon and box templates open without an error and with every reference.
TEST_F(CardWidgetsTest, ShippedTemplatesOpenCleanly) {
    // The resource root is shared by the whole process, so the old one is kept and put back at the
    // end. The new path comes from a build-time constant and does not depend on the working
    // directory.
    const auto previous = Engine::Resources::root();
    Engine::Resources::SetRoot(std::filesystem::path(VESK_SOURCE_DIR) / "data/resources");
    for (const char* name : {"UI/PlayerCard/PlayerCard", "UI/PlayerCard/PlayerBackCard", "UI/PlayerCard/PlayerDualCard",
                             "UI/ItemUI/ItemIconUI", "UI/Common/BoxUI/TimerBoxUI"}) {
        SCOPED_TRACE(name);
        auto prefab = Engine::Resources::Load<Engine::PrefabAsset>(name);
        ASSERT_NE(prefab, nullptr);
        // A fresh capture per template ties an error to the template named in the trace.
        Engine::LogCapture log;
        Engine::GameObject* go = Engine::Prefab::Instantiate(*prefab, nullptr);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
    }
    Engine::Resources::SetRoot(previous);
}

}  // namespace

}  // namespace CardWidgetsTestLocal
