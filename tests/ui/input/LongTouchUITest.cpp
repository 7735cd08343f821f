/*
 * Tests a gauge overlay that is controlled by static calls acting on one registered instance.
 * Active places it beside an item and starts a delay, after which the gauge appears and fills;
 * Inactive stops and hides it. The tests run virtual time between the calls and read the gauge's
 * object and fill amount.
 */
#include "InputFixture.h"

#include "engine/loop/Application.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIResc.h"
#include "ui/input/LongTouchUI.h"

namespace LongTouchUITestLocal {

using namespace Engine;

namespace {

// The shipped "Common/LongTouchUI" overlay on a 1080-wide screen.
class LongTouchUITest : public InputTest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        UseTempResources();
        CopyShippedResource("UI/Common/LongTouchUI.prefab.json");
        // The prefab has to be copied before this call, which builds the overlay from it.
        overlay = UIBase::MakeUI<LongTouchUI>(canvas, UIResc("Common", "LongTouchUI"));
    }

    GameObject* gauge() const { return overlay->rt_Parent->gameObject(); }
    float fill() const { return overlay->image_Fill->fillAmount(); }

    LongTouchUI* overlay = nullptr;
};

}  // namespace

TEST_F(LongTouchUITest, RegistersItselfAndStandsBesideTheItemTowardsTheMiddle) {
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(LongTouchUI::instance(), overlay);
    EXPECT_FALSE(gauge()->activeSelf());
    struct Case {
        float x;
        Vector2 at;
    };
    // The middle of the screen is at x 540. An item at 100 gets the gauge to its right and one at
    // 900 to its left, hence the change of sign. The offset is half the given size plus 20: 200 /
    // 2 + 20 = 120 and 100 / 2 + 20 = 70.
    for (const Case& c : {Case{100, {120, 70}}, Case{900, {-120, 70}}}) {
        SCOPED_TRACE(c.x);
        LongTouchUI::Active({c.x, 500, 0}, 200, 100, 0.5f, 0.3f);
        EXPECT_EQ(overlay->rt_Parent->anchoredPosition(), c.at);
        EXPECT_EQ(overlay->transform()->position(), Vector3(c.x, 500, 0));
        EXPECT_TRUE(overlay->isPlay());
        EXPECT_FALSE(gauge()->activeSelf());
    }
}

TEST_F(LongTouchUITest, FillsAfterItsDelayAndIsFullTwoSecondsLater) {
    LongTouchUI::Active({100, 500, 0}, 200, 100, 0.5f, 0.3f);
    Application::RunFor(0.25);
    EXPECT_FALSE(overlay->isFilling());
    // Runs up to the frame in which filling begins, so the times below count from there and not
    // from the call.
    Application::RunUntil([this] { return overlay->isFilling(); }, 10);
    EXPECT_TRUE(gauge()->activeSelf());
    // 1.5 s of the 2 s make about 0.75, which the two bounds enclose; another 0.55 s goes just
    // past the end.
    Application::RunFor(1.5);
    EXPECT_LT(fill(), 1.0f);
    EXPECT_GT(fill(), 0.7f);
    Application::RunFor(0.55);
    EXPECT_FLOAT_EQ(fill(), 1.0f);

    // A second Active starts from an empty, hidden gauge.
    LongTouchUI::Active({900, 500, 0}, 200, 100, 0.5f, 0.3f);
    EXPECT_FLOAT_EQ(overlay->fillAmount(), 0.0f);
    EXPECT_FALSE(overlay->isFilling());
    EXPECT_FALSE(gauge()->activeSelf());
    Application::RunFor(0.5);
    EXPECT_TRUE(overlay->isFilling());
    // The gauge was full before the second call, so a low value shows that it began again from
    // empty.
    EXPECT_LT(fill(), 0.2f);

    LongTouchUI::Inactive();
    Application::RunFor(0.5);
    EXPECT_FALSE(overlay->isPlay());
    EXPECT_FALSE(gauge()->activeSelf());
}

TEST_F(LongTouchUITest, StaticsDoNothingOnceTheOverlayIsGone) {
    LongTouchUI::Active({100, 500, 0}, 200, 100, 0.5f, 0.3f);
    Object::DestroyImmediate(overlay->gameObject());
    EXPECT_EQ(LongTouchUI::instance(), nullptr);
    LongTouchUI::Active({100, 500, 0}, 200, 100, 0.5f, 0.3f);
    LongTouchUI::Inactive();
    // Gives anything still waiting from the first Active time to run after its overlay was
    // destroyed.
    Application::RunFor(1.0);
}

}  // namespace LongTouchUITestLocal
