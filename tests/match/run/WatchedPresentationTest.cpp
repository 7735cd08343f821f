#include "base/EnumNames.h"
#include "base/settings/GameSetting.h"
#include "boot/scenes/MatchRunner.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "match/direction/MatchDirection.h"
#include "match/hub/GameManager.h"
#include "match/presentation/IPresentationWatcher.h"
#include "tests/match/run/SampleContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace WatchedPresentationTestLocal {

namespace {

using Role = Vesk::Mechanism::E_PLAYER_POSITION;

// A request of the flow for a cut-scene: when, in which state, the seconds it was given,
// whether it left a follower queued, and whether it waits in the queue itself (asked for in the
// frame another one started).
struct Request {
    IngameDirectionType type;
    Match::GameStateType state;
    float at;
    float seconds;
    bool linked;
    bool queues;
    bool waits = false;
};

struct StateEntry {
    Match::GameStateType state;
    float at;
};

struct Log {
    std::vector<Request> requests;
    std::vector<StateEntry> states;
    std::vector<std::string> announced;
};

// The match's own direction, with every request written down as the flow makes it.
class RecordingDirection : public Match::IGameDirection {
public:
    RecordingDirection(Match::GameManager& match, Match::IPresentationWatcher* watcher, Log& log)
        : match_(match), real_(Match::DirectionStage::Parts{match, watcher}), log_(log) {}

    void Initialize() override { real_.Initialize(); }
    // The queued cut-scene starts here once the running one has played its time.
    void Update() override {
        const IngameDirectionType queued = real_.nextDirectionType;
        real_.Update();
        if (queued != IngameDirectionType::None && real_.nextDirectionType != queued) {
            Note(queued, real_.directionTime, true);
        }
    }
    bool hasNextDirection() const override { return real_.hasNextDirection(); }
    bool holdsPlay() const override { return real_.holdsPlay(); }
    void PlayNextDirection(bool mirror, Role pos, bool link) override {
        const IngameDirectionType queued = real_.nextDirectionType;
        real_.PlayNextDirection(mirror, pos, link);
        Note(queued, real_.directionTime, true);
    }
    float PlayDirection(IngameDirectionType type, bool mirror, Role position, bool Link) override {
        const float seconds = real_.PlayDirection(type, mirror, position, Link);
        Note(type, seconds, Link, seconds == 0.0f && real_.nextDirectionType == type);
        return seconds;
    }
    void Clear() override { real_.Clear(); }

private:
    void Note(IngameDirectionType type, float seconds, bool linked, bool waits = false) {
        log_.requests.push_back({type, match_.GetGameState(), Engine::Time::time(), seconds, linked,
                                 real_.nextDirectionType != IngameDirectionType::None, waits});
    }

    Match::GameManager& match_;
    Match::MatchDirection real_;
    Log& log_;
};

// Writes down when each state of the match begins.
class StateWatcher : public Match::IPresentationWatcher {
public:
    explicit StateWatcher(Log& log) : log_(log) {}
    void OnDirection(IngameDirectionType, const std::vector<const IngameDirectionConditionData*>&, float) override {}
    void OnCameraShot(CameraType, std::string_view) override {}
    void OnCommentary(CommentarySituation, std::string_view) override {}
    void OnSound(std::string_view) override {}
    void OnScreen(Match::GameStateType state, const Match::MatchScreenTexts& texts) override {
        log_.states.push_back({state, Engine::Time::time()});
        // A result stays announced over the states until the next pitch: one line per result.
        if (!texts.hitResult.empty() && texts.hitResult != lastResult_) log_.announced.push_back(texts.hitResult);
        lastResult_ = texts.hitResult;
    }

private:
    Log& log_;
    std::string lastResult_;
};

// States whose entry leaves a running cut-scene on screen. The play goes on under it in Control
// and Score; TurnEnd empties the direction's queue but shows no shot of its own, so a cut-scene
// with no follower queued keeps the screen until the state after it (a walk while the runner
// goes ends the play at once, and the steal's cut-scene outlasts Control).
bool KeepsDirection(Match::GameStateType state, const Request& request) {
    using S = Match::GameStateType;
    return state == S::Control || state == S::Score || (state == S::TurnEnd && !request.queues);
}

// The staged moments, whose length the flow takes from the direction info table.
bool Staged(Match::GameStateType state) {
    using S = Match::GameStateType;
    for (S staged : {S::StadiumIntro, S::TeamIntro, S::PitcherAdmission, S::BatterAdmission, S::ChangeInning,
                     S::ChangePlayer, S::HomeRun, S::GameEnd}) {
        if (state == staged) return true;
    }
    return false;
}

constexpr float frame = 0.021f;

Match::MatchRecord PlaySeed(int seed, Match::MatchParts parts) {
    Match::MatchOptions options;
    options.seed = seed;
    Match::MatchRunner runner(options, std::move(parts));
    return runner.Play();
}

class DirectionLength : public MatchTest::SampleContentTest, public ::testing::WithParamInterface<int> {};

// Over a seeded watched match: every cut-scene the flow asks for plays (the sample has rows for
// each), and runs its whole length before the flow plays over it or moves to a state that drops
// it; one asked for in the frame another started plays after it; a staged moment lasts as long
// as the cut-scenes played in it, not longer.
TEST_P(DirectionLength, EveryCutSceneThePlayAsksForRunsItsLength) {
    Log log;
    StateWatcher watcher(log);
    Match::MatchParts parts;
    parts.watcher = &watcher;
    parts.direction = [&log, &watcher](Match::GameManager& match) {
        return std::make_unique<RecordingDirection>(match, &watcher, log);
    };
    const Match::MatchRecord record = PlaySeed(GetParam(), std::move(parts));
    ASSERT_TRUE(record.ended) << record.stallReport;
    ASSERT_FALSE(log.requests.empty());
    ASSERT_FALSE(log.states.empty());

    for (std::size_t i = 0; i < log.requests.size(); ++i) {
        const Request& r = log.requests[i];
        SCOPED_TRACE(EnumName(r.type) + " in " + EnumName(r.state) + " at " + std::to_string(r.at));
        if (r.waits) {
            // It plays from the queue once the one before it has run its time.
            ASSERT_GT(i, 0u);
            const Request& before = log.requests[i - 1];
            EXPECT_LT(r.at - before.at, frame / 2) << "waits without a cut-scene started in its frame";
            const auto played = std::find_if(log.requests.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                             log.requests.end(), [&](const Request& later) {
                                                 return later.type == r.type && later.linked && !later.waits;
                                             });
            ASSERT_NE(played, log.requests.end()) << "never played from the queue";
            EXPECT_GE(played->at - before.at + frame, before.seconds);
            continue;
        }
        EXPECT_GT(r.seconds, 0.0f);
        float cut = -1.0f;
        std::string by;
        for (std::size_t j = i + 1; j < log.requests.size() && cut < 0.0f; ++j) {
            if (!log.requests[j].linked && !log.requests[j].waits) {
                cut = log.requests[j].at;
                by = EnumName(log.requests[j].type) + " in " + EnumName(log.requests[j].state);
            }
        }
        for (const StateEntry& entry : log.states) {
            if (entry.at > r.at && !KeepsDirection(entry.state, r) && (cut < 0.0f || entry.at < cut)) {
                cut = entry.at;
                by = "state " + EnumName(entry.state);
                break;
            }
        }
        if (cut >= 0.0f) {
            EXPECT_GE(cut - r.at + frame, r.seconds) << "cut after " << (cut - r.at) << " s by " << by;
        }
    }

    for (std::size_t s = 0; s + 1 < log.states.size(); ++s) {
        const StateEntry& entry = log.states[s];
        if (!Staged(entry.state)) continue;
        const float leaves = log.states[s + 1].at;
        float ends = -1.0f;
        for (const Request& r : log.requests) {
            if (r.at >= entry.at && r.at < leaves) ends = std::max(ends, r.at + r.seconds);
        }
        SCOPED_TRACE(EnumName(entry.state) + " at " + std::to_string(entry.at));
        ASSERT_GE(ends, 0.0f) << "no cut-scene";
        EXPECT_LE(leaves - ends, 0.15f) << "the moment runs on " << (leaves - ends) << " s after its cut-scene";
    }
}

INSTANTIATE_TEST_SUITE_P(TwentySeeds, DirectionLength, ::testing::Range(1, 21));

using StrikeOutRecord = MatchTest::SampleContentTest;

// Between two computer teams every strike-out is announced with the record line of the pitcher
// who made it, counting from one: the shown numbers are each pitcher's 1..K of the box score.
TEST_F(StrikeOutRecord, TheAnnouncementCountsThePitchersStrikeOuts) {
    // The record line is read in Korean, whatever language a test before this one left set.
    const GameSetting::LANGUAGE language = GameSetting::Language;
    GameSetting::Language = GameSetting::LANGUAGE::KOR;
    struct Restore {
        GameSetting::LANGUAGE language;
        ~Restore() { GameSetting::Language = language; }
    } restore{language};
    Log log;
    StateWatcher watcher(log);
    Match::MatchParts parts;
    parts.watcher = &watcher;
    const Match::MatchRecord record = PlaySeed(1, std::move(parts));
    ASSERT_TRUE(record.ended) << record.stallReport;

    std::vector<int> expected;
    for (const Match::TeamBox* box : {&record.away, &record.home}) {
        for (const Match::PitchingLine& line : box->pitching) {
            for (int k = 1; k <= line.strikeOuts; ++k) expected.push_back(k);
        }
    }
    std::vector<int> shown;
    for (const std::string& text : log.announced) {
        if (text.rfind("StrikeOut", 0) != 0) continue;
        int k = 0;
        EXPECT_EQ(std::sscanf(text.c_str(), "StrikeOut %d번째 탈삼진", &k), 1) << text;
        shown.push_back(k);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(shown.begin(), shown.end());
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(shown, expected);
}

}  // namespace

}  // namespace WatchedPresentationTestLocal
