/*
 * Opens the shipped message box in its different forms and checks what it shows, which answer
 * reaches the callback and which sound is played. The fixture loads the prefab from a temporary
 * resources folder and stores the box in the static MessageBoxUI::main, which the static Open and
 * Close calls work on. Callbacks made by Record add a name and an answer id to one shared list, so
 * a test can compare who was answered, with what, and in which order.
 */
#include "ui/message/MessageBoxUI.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/base/sound/RecordingUISoundPlayer.h"
#include "tests/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace MessageBoxUITestLocal {

namespace {

using UITest::UIFixture;

class MessageBoxUITest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UseTempResources();
        CopyShippedResource("UI/Common/BoxUI/MessageBoxUI.prefab.json");
        // A small panel with a probe component serves as the custom content for the replacement
        // test.
        WriteResource("UI/Test/Content.prefab.json",
                      R"({"name": "Content", "layer": 5, "rect": {"sizeDelta": [10, 10]}, "components": [{"type": "UITest.ProbeUI"}]})");
        MessageBoxUI::main =
            UIBase::MakeUI<MessageBoxUI>(MakeUIObject("Overlay"), UIResc("Common/BoxUI", "MessageBoxUI"), false);
        ASSERT_TRUE(MessageBoxUI::main);
        // The plain pointer lets a test still look at the box after it has cleared main.
        box = MessageBoxUI::main.get();
        ASSERT_TRUE(box->frameUI && box->btnOK.button && box->btnCancel.button && box->txtMessage && box->goMessage);
    }
    void TearDown() override {
        // The static would otherwise still refer to this test's box when the next test begins.
        MessageBoxUI::main = nullptr;
        UIFixture::TearDown();
    }

    MessageBoxUI::OnMessage Record(const std::string& name) {
        // The answer ids are 1 for OK and 2 for Cancel, so Record("a") adds "a:1" when OK is
        // answered. The callback holds this fixture, so it must not be called after the test ends.
        return [this, name](MsgID id) { answers.push_back(name + ":" + std::to_string(static_cast<int>(id))); };
    }
    std::string Title() const { return box->frameUI->text_Title->text(); }
    std::string OkCaption() const { return box->btnOK.txtName->text(); }
    std::string CancelCaption() const { return box->btnCancel.txtName->text(); }
    bool OkShown() const { return box->btnOK.button->gameObject()->activeSelf(); }
    bool CancelShown() const { return box->btnCancel.button->gameObject()->activeSelf(); }

    MessageBoxUI* box = nullptr;
    RecordingUISoundPlayer sound;
    std::vector<std::string> answers;
};

TEST_F(MessageBoxUITest, OpenFormsFillCaptionAndTitleDefaultsByPath) {
    struct Case {
        const char* what;
        std::function<void()> open;
        std::vector<std::string> shown;  // message, image message, title, OK, Cancel
    };
    // An id shows as its own number here, so the expected texts tell which id was picked. Leaving
    // the button ids out gives 900951 and 900952, while an explicit 0 gives 1001001 and 1001002,
    // and -1 for Cancel acts like 0. A title id of 0 still falls back to 900958, but a message id
    // of 0 shows an empty text. The typed backslash and n in "m\\nx" become a real line break.
    const Case cases[] = {
        {"texts, all empty", [] { MessageBoxUI::Open(MsgType::OkCancel, ""); },
         {"Message", "Message", "MessageTitle", "900951", "900952"}},
        {"texts given", [] { MessageBoxUI::Open(MsgType::OkCancel, "m\\nx", "t", "o", "c"); },
         {"m\nx", "m\nx", "t", "o", "c"}},
        {"ids, defaults", [] { MessageBoxUI::Open(MsgType::OkCancel, 5); },
         {"5", "5", "900958", "900951", "900952"}},
        {"ids of 0", [] { MessageBoxUI::Open(MsgType::OkCancel, 0, 0, 0, 0); },
         {"", "", "900958", "1001001", "1001002"}},
        {"ids with callback", [this] { MessageBoxUI::Open(MsgType::OkCancel, Record("a"), 7, 8, 9, -1); },
         {"7", "7", "8", "9", "1001002"}},
    };
    // The box is not closed between cases, so each form must also overwrite what the one before it
    // left in the labels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        EXPECT_TRUE(box->isActive());
        EXPECT_EQ((std::vector<std::string>{box->txtMessage->text(), box->txtImageMsg->text(), Title(), OkCaption(),
                                            CancelCaption()}),
                  c.shown);
    }
}

TEST_F(MessageBoxUITest, ButtonsFollowTheType) {
    struct Case {
        MsgType type;
        bool ok;
        bool cancel;
    };
    for (const Case& c : {Case{MsgType::Ok, true, false}, Case{MsgType::Cancel, false, true}, Case{MsgType::OkCancel, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        MessageBoxUI::Open(c.type, "x");
        EXPECT_EQ(OkShown(), c.ok);
        EXPECT_EQ(CancelShown(), c.cancel);
    }
}

TEST_F(MessageBoxUITest, AButtonAnswersOnceWithItsSound) {
    MessageBoxUI::Open(MsgType::OkCancel, Record("a"), "x");
    box->btnOK.button->onClick.Invoke();
    // The second press still plays the sound but finds no callback to answer, hence 103 twice and
    // "a:1" once.
    box->btnOK.button->onClick.Invoke();
    MessageBoxUI::Open(MsgType::OkCancel, Record("b"), "y");
    box->btnCancel.button->onClick.Invoke();
    EXPECT_EQ(answers, (std::vector<std::string>{"a:1", "b:2"}));
    EXPECT_EQ(sound.sounds, (std::vector<int>{103, 103, 104}));
    EXPECT_FALSE(box->isActive());
}

TEST_F(MessageBoxUITest, OpenOverAnOpenMessageAnswersItByItsType) {
    MessageBoxUI::Open(MsgType::Ok, Record("ok"), "1");
    MessageBoxUI::Open(MsgType::Cancel, Record("cancel"), "2");
    MessageBoxUI::Open(MsgType::OkCancel, Record("both"), "3");
    MessageBoxUI::Open(MsgType::Ok, "4");
    // A replaced message is answered as if it had been closed: OK if that is its only button,
    // Cancel if it has a Cancel button. No click took place, so no sound is expected.
    EXPECT_EQ(answers, (std::vector<std::string>{"ok:1", "cancel:2", "both:2"}));
    EXPECT_TRUE(box->isActive());
    EXPECT_EQ(box->txtMessage->text(), "4");
    EXPECT_TRUE(sound.sounds.empty());
}

TEST_F(MessageBoxUITest, CloseForcedDropsAndNotForcedAnswersKeepingTheNextCallback) {
    MessageBoxUI::Open(MsgType::OkCancel, Record("a"), "x");
    // A forced close drops the callback without an answer.
    MessageBoxUI::Close(true);
    EXPECT_FALSE(box->isActive());
    EXPECT_TRUE(answers.empty());

    MessageBoxUI::Open(MsgType::OkCancel, [this](MsgID id) {
        answers.push_back("first:" + std::to_string(static_cast<int>(id)));
        // This runs inside Close, while the first message is still being answered. Close must not
        // hide the box or clear the callback after the answer, or the message opened here would be
        // lost.
        MessageBoxUI::Open(MsgType::Ok, Record("second"), "next");
    }, "x");
    MessageBoxUI::Close();
    EXPECT_TRUE(box->isActive());
    EXPECT_EQ(box->txtMessage->text(), "next");
    // Only "second" may answer now, which proves that its callback survived the close of the
    // first.
    box->OnOk();
    EXPECT_EQ(answers, (std::vector<std::string>{"first:2", "second:1"}));
}

TEST_F(MessageBoxUITest, BackKeyAndFrameCloseAnswerByType) {
    MessageBoxUI::Open(MsgType::Ok, Record("back"), "x");
    // The back key gives an OK-only message its OK answer, yet plays the same sound 104 as closing
    // by the frame.
    EXPECT_TRUE(box->Shuts());
    MessageBoxUI::Open(MsgType::OkCancel, Record("frame"), "x");
    ASSERT_TRUE(box->frameUI);
    box->frameUI->OnClickClose();
    EXPECT_EQ(answers, (std::vector<std::string>{"back:1", "frame:2"}));
    EXPECT_EQ(sound.sounds, (std::vector<int>{104, 104}));
    EXPECT_FALSE(box->isActive());
}

TEST_F(MessageBoxUITest, CustomContentIsReplacedByTheNextMessage) {
    MessageBoxUI::Open(MsgType::Ok, Record("a"), UIResc("Test", "Content"), "x");
    ASSERT_TRUE(box->uiObj);
    // A Ref reads as empty once its object is destroyed, so it can be tested after the content has
    // been replaced.
    Engine::Ref<UIBase> first = box->uiObj;
    EXPECT_EQ(first->transform()->parent(), box->goMessage->transform());
    MessageBoxUI::Open(MsgType::Ok, Record("b"), UIResc("Test", "Content"), "y");
    // The old content is looked for only after a frame has run, by which time its removal must be
    // done.
    Engine::Application::RunFrame();
    EXPECT_FALSE(first);
    ASSERT_TRUE(box->uiObj);
    // One child means that the new content took the place of the old instead of being added beside
    // it.
    EXPECT_EQ(box->goMessage->transform()->childCount(), 1);
    MessageBoxUI::Open(MsgType::Ok, "plain");
    Engine::Application::RunFrame();
    EXPECT_FALSE(box->uiObj);
    EXPECT_EQ(box->goMessage->transform()->childCount(), 0);
}

TEST_F(MessageBoxUITest, ItsClipPlaysFromTheStartAndStopsAtTheEnd) {
    box->PlayAnimation();  // no clip animation: nothing
    auto* animation = box->gameObject()->AddComponent<Engine::Animation>();
    // Playing must come from PlayAnimation alone, not from the activation two lines below.
    animation->playAutomatically = false;
    animation->SetClip(std::make_shared<Engine::AnimationClip>("Pop", 0.5f));
    box->SetActive(true);
    box->PlayAnimation();
    Engine::Application::RunFor(0.2);
    EXPECT_TRUE(animation->IsPlaying("Pop"));
    // The clip is 0.2 s in, and playing it again must rewind it to 0 instead of letting it run on.
    box->PlayAnimation();
    EXPECT_FLOAT_EQ(animation->GetState("Pop")->time, 0.0f);
    box->StopAnimation();
    EXPECT_FALSE(animation->isPlaying());
    // Stopping moves the clip to its end at 0.5 s, so the box is left in its final pose and not
    // halfway.
    EXPECT_FLOAT_EQ(animation->GetState("Pop")->time, 0.5f);
}

TEST_F(MessageBoxUITest, StaticCallsWithoutTheOverlayDoNothing) {
    MessageBoxUI::main = nullptr;
    // With no box registered, Open returns null and leaves the existing object inactive.
    EXPECT_EQ(MessageBoxUI::Open(MsgType::Ok, "x"), nullptr);
    MessageBoxUI::Close();
    EXPECT_FALSE(box->isActive());
}

}  // namespace

}  // namespace MessageBoxUITestLocal
