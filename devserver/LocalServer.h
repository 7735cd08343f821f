#pragma once

#include "devserver/FaultPlan.h"
#include "devserver/GameService.h"
#include "devserver/HandlerRegistry.h"
#include "devserver/HttpSite.h"
#include "devserver/SeasonStream.h"
#include "devserver/ServerClock.h"
#include "devserver/SiteTable.h"
#include "devserver/TcpServer.h"
#include "devserver/VersusRoom.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace DevServer {

class Store;

// How the local server is started. Ports 0 take free ones.
struct LocalServerOptions {
    std::string listen = "127.0.0.1";
    // The address clients are told to reach the servers at; empty: the bound one (for a wildcard
    // binding, the machine's first non-loopback address, with a warning).
    std::string advertise;
    int httpPort = 0;
    int gamePort = 0;
    int matchPort = 0;
    std::filesystem::path data;      // folder of the database file
    std::filesystem::path content;   // the pack output: patch.json and the bundle folders
    std::filesystem::path files;     // config.json and the files it names
    std::string versionShort;        // empty: the app's version without dots
    SiteConfig site;                 // a run's changes to the published configuration
    std::filesystem::path tables;    // the design tables' CSV files; empty: bundles/tbl beside `files`
    GameRules rules;
    SeasonClock seasonClock;         // the time season games stream by (tests make it fast)
    std::vector<std::string> developers;  // account identifiers marked developers at start
    std::vector<std::string> sampleAccounts;  // identifiers given the sample club at start
    FaultPlan faults;  // none unless vesk-devserver's command line sets them
    ConnectionLimits limits;  // of each of the game and match listeners
    SiteLimits siteLimits;
    std::shared_ptr<const ServerClock> clock = ServerClock::Steady();  // the limits' deadlines
    // Handlers of the same number replace the game server's own (tests).
    HandlerRegistry gameHandlers;
    HandlerRegistry matchHandlers;
};

// The local peer: the bundle server over HTTP and the game and match servers over TCP, with
// their store. Serves from construction until destruction on threads of its own.
class LocalServer {
public:
    static constexpr const char* DatabaseName = "vesk-dev.sqlite";

    // Throws Engine::Exception when a port cannot be bound, the store cannot be opened or the
    // content cannot be read (the reason is in the message).
    explicit LocalServer(LocalServerOptions options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int httpPort() const;
    int gamePort() const;
    int matchPort() const;
    // The configuration base address the client's Config::svrName takes, "http://127.0.0.1:P/zorb".
    std::string baseAddress() const;
    // Marks the account of the identifier a developer, in a transaction of its own.
    void SetDeveloper(std::string_view identifier, bool developer);
    // Test API, until match results report it: the account cleared the campaign stage. False for
    // a stage the campaign tables do not know.
    bool CompleteStage(std::int64_t userKey, int stageID);

    // Test API, versus: opens the match server's versus room with empty seats and these time-outs
    // per side; the next two match-server connections that send a versus notice take the home
    // and the away seat.
    void OpenVersusRoom(int pauseCount = 3);
    // The turn-end reports the room stored, oldest first.
    std::vector<VersusRoom::TurnEnd> VersusTurnEnds();

    // Test API: publishes the configuration again with these changes (service value, maintenance,
    // whitelist, file names, files that answer 404, an empty body or bad JSON). Throws
    // Engine::Exception when the content cannot be read.
    void Configure(SiteConfig site);
    // Test API, bundles: the bundle answers with these bytes from now on, listed with their own
    // digest and size (a changed bundle) or, with listNewDigest false, under the packed ones.
    void ReplaceBundle(const std::string& bundleName, std::string bytes, bool listNewDigest = true);
    // The bundle answers this HTTP status from now on.
    void FailBundle(const std::string& bundleName, int status);
    // Test API, login: every login answers this refusal code (1 to 255 but 4; 0 ends forcing).
    void ForceLoginCode(int code);

    // Test API, limits: the game or match server's connections past their deadlines on the
    // clock are closed now, as its periodic check would; what each listener holds.
    void CheckDeadlines(Net::SERVER_TYPE server);
    ConnectionCounts Connections(Net::SERVER_TYPE server);

    // The HTTP paths asked for since the start or the last ClearRequests.
    std::vector<std::string> requests() const;
    void ClearRequests();

private:
    struct Running;

    void OnStore(const std::function<void(Store&)>& change);
    // Runs the work on the I/O thread and waits for it.
    void OnIo(const std::function<void()>& work);

    LocalServerOptions options_;
    std::unique_ptr<Running> running_;
};

}  // namespace DevServer
