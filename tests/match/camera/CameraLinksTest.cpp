/*
 * Checks that CameraLinks can be used with some or all of its links unset. Each case fills in a
 * different set of links and AskAll calls every accessor twice. The errors logged must then match
 * the list for that case, and the answers must be either those of the links or the idle defaults.
 */
#include "match/camera/CameraLinks.h"

#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CameraLinksTestLocal {

namespace {

// Asks every link twice; a link left out answers as an idle match would.
void AskAll(const Match::CameraLinks& links) {
    // The second round must add nothing to the log. The order of the calls fixes the order of the
    // expected messages.
    for (int i = 0; i < 2; ++i) {
        links.Paused();
        links.Ball();
        links.BallPosition();
        links.LoseBallPlayDone();
        links.BallHolderFootStep();
    }
}

TEST(CameraLinks, EachMissingLinkIsLoggedOnceByNameAndPresentOnesAnswer) {
    struct Case {
        const char* name;
        bool paused;
        bool ball;
        std::vector<std::string> errors;
    };
    const std::string prefix = "[CAMERA] the camera has no link to ";
    const Case cases[] = {
        {"all present", true, true, {}},
        {"pause flag missing", false, true, {prefix + "the pause flag"}},
        {"ball links missing", true, false,
         {prefix + "the ball object", prefix + "the ball position", prefix + "the loose-ball catch",
          prefix + "the ball holder"}},
        {"none", false, false,
         {prefix + "the pause flag", prefix + "the ball object", prefix + "the ball position",
          prefix + "the loose-ball catch", prefix + "the ball holder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case matters because what has been logged is remembered per
        // object: the last two cases both expect the ball errors.
        Match::CameraLinks links;
        if (c.paused) links.isPaused = [] { return true; };
        if (c.ball) {
            // A link that is set but answers null counts as present and logs nothing.
            links.ballObject = [] { return nullptr; };
            links.ballPosition = [] { return Engine::Vector3{1, 2, 3}; };
            links.loseBallPlayDone = [] { return true; };
            links.ballHolderFootStep = [] { return std::optional<Engine::Vector3>(Engine::Vector3{4, 5, 6}); };
        }
        Engine::LogCapture log;
        AskAll(links);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);
        // Unset links answer not paused, position zero, catch not played and no holder.
        EXPECT_EQ(links.Paused(), c.paused);
        EXPECT_EQ(links.BallPosition(), c.ball ? Engine::Vector3(1, 2, 3) : Engine::Vector3::zero);
        EXPECT_EQ(links.LoseBallPlayDone(), c.ball);
        EXPECT_EQ(links.BallHolderFootStep(), c.ball ? std::optional<Engine::Vector3>(Engine::Vector3{4, 5, 6})
                                                     : std::nullopt);
    }
}

}  // namespace

}  // namespace CameraLinksTestLocal
