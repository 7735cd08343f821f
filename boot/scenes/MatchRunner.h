#pragma once

#include "boot/scenes/GamePlayScene.h"
#include "engine/ui/DrawingHold.h"
#include "match/hub/MatchParts.h"
#include "match/run/MatchRecord.h"
#include "match/run/StallWatch.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Match {

class DataManager;
class GameManager;

// What one watched match is made of. Teams are computer-team ids of the sample content; a
// stage's own computer side is kept and its user side is the user's club: the given club of that
// side, or the default user club.
struct MatchOptions {
    int seed = 1;
    int awayTeam = 0;  // 0: the default away club
    int homeTeam = 0;  // 0: the default home club
    int stageID = 0;   // 0: no stage, two clubs
    int innings = 0;   // regulation innings; 0 keeps the match set-up's
    bool realtime = false;
    double stallSeconds = 600.0;  // no state change for this long ends the match as stalled
    double limitSeconds = 6.0 * 3600.0;  // of virtual time, whatever happens
};

// Plays watched matches headless on the virtual clock: prepares the content and the match data
// as a campaign stage start does, opens the game-play scene, which builds the whole match, steps
// frames until the match exits or stalls, and reads the play-by-play, the line score and the
// box score from the match's own recorders. One match at a time; the match objects live only
// inside Play. A match without a watcher switches off, once loaded, the stadium's behaviours
// that only change what would be drawn, its screens' scaling and input, and holds all drawing
// (the screens' frame pass, the cameras' renders).
class MatchRunner {
public:
    static constexpr int DefaultAwayTeam = 9002;
    static constexpr int DefaultHomeTeam = 9001;
    // A club of its own, so a stage never plays a computer team against its copy.
    static constexpr int DefaultUserClub = 9003;

    // Loads every design table of the data folder once per process. False, logged, when the
    // folder has no tables.
    static bool PrepareContent(const std::string& dataDir);
    // Empties the tables and the campaign again, for a clean process state.
    static void ReleaseContent();

    // Builds the match data as the campaign mode's prepared match (GameData), which holds it
    // until the next build; a stage is started as the campaign starts it. Null, logged, when a
    // team or the stage is unknown.
    static DataManager* BuildMatchData(const MatchOptions& options);
    // What the game-play scene expects to find: the stadium scenes by name and the parents of
    // the players, coaches, umpires and the ball. An engine reset forgets both.
    static void PrepareScene();
    // The parts of a match nobody watches: a test's own parts, with the drawing-only work of
    // the players' late step and the shadows' fades left out where the test left them unset.
    static MatchParts HeadlessParts(MatchParts parts);
    // What the game-play scene of a headless match reaches outside it: the exit's message box,
    // no server to tell or leave, no protocol, and the content as PrepareContent left it.
    static GamePlayScene::Outside HeadlessOutside();

    // The parts go to the match the game-play scene builds: a test's fakes; none for a real match.
    explicit MatchRunner(MatchOptions options, MatchParts parts = {})
        : options_(options), parts_(std::move(parts)), watch_(options.stallSeconds) {}

    // Called as each half-inning ends (the last when the match ends), with its inning and half.
    std::function<void(int inning, bool top)> halfInningEnded;

    // The screens' object tree, one object a line indented by depth, each hidden object marked
    // and each text widget's text quoted; empty when no screen is open.
    static std::string DumpScreens();

    // Builds and plays one match. Every finished play goes to onPlay as it happens.
    MatchRecord Play(const std::function<void(const PlayLine&)>& onPlay = {});
    // Plays a match of data that is already prepared; the data is not owned.
    MatchRecord Play(DataManager& data, const std::function<void(const PlayLine&)>& onPlay = {});

    // A match that another loop drives (the client's own game-play scene): BeginWatch once it
    // has loaded, Observe after every frame, EndWatch while its objects still live (at its exit).
    void BeginWatch();
    void Observe(MatchRecord& record, const std::function<void(const PlayLine&)>& onPlay);
    void EndWatch(MatchRecord& record, const std::function<void(const PlayLine&)>& onPlay);

    // 0 for a match that ended, 2 for a stall, 1 for one that could not start.
    static int ExitCode(const MatchRecord& record);
    const std::string& startError() const { return startError_; }

private:
    bool Start(DataManager& data);
    void Step(MatchRecord& record, const std::function<void(const PlayLine&)>& onPlay);
    void ReadSituations(MatchRecord& record);
    // The careless kind of the pitch being thrown and the chances it was drawn with.
    static void CountCareless(CarelessTally& tally);
    void FinishPending(MatchRecord& record, const std::function<void(const PlayLine&)>& onPlay);
    void ObserveFigures();
    void Collect(MatchRecord& record) const;

    MatchOptions options_;
    MatchParts parts_;
    std::string startError_;
    StallWatch watch_;
    std::vector<PlayLine> pending_;
    // Held from an unwatched match's start to its end.
    std::optional<Engine::DrawingHold> drawingHold_;
    int situationsRead_ = 0;
    int pitchesInAppearance_ = 0;
    int lastState_ = -1;
    std::string stateName_;
    static constexpr double FigureLookInterval = 0.25;  // seconds of game time
    double nextFigureLook_ = 0.0;
    std::map<std::pair<int, bool>, std::size_t> figureSlots_;  // the watch's, by role and home side
    int runsBefore_ = 0;
    int maxOuts_ = 0;
    int halfInning_ = 0;  // inning * 2 + bottom
    std::vector<std::pair<int, bool>> halvesSeen_;
};

}  // namespace Match
