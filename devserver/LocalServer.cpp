/*
 * Runs an HTTP site and two TCP servers, game and match, inside the calling process, with one
 * SQLite store behind them. Running owns all of it and one I/O thread that drives the TCP side
 * through a shared io_context. Calls that touch the store or the TCP connections are posted to
 * that thread and block until it has done them, while calls on the site go to it straight from the
 * caller's thread. The options are kept as live state: a change to the published configuration is
 * written into them first, then the whole site table is rebuilt from them and swapped in.
 */
#include "devserver/LocalServer.h"

#include "base/EnumNames.h"
#include "base/net/PROTOCOL_TYPE.h"
#include "boot/login/Market.h"
#include "boot/service/ServiceKit.h"
#include "devserver/AdvertisedAddress.h"
#include "devserver/CampaignReportService.h"
#include "devserver/CampaignService.h"
#include "devserver/HttpSite.h"
#include "devserver/SampleAccount.h"
#include "devserver/SeasonService.h"
#include "devserver/SiteTable.h"
#include "devserver/Store.h"
#include "devserver/TcpServer.h"
#include "devserver/VersusRoom.h"
#include "engine/log/Debug.h"
#include "engine/log/Exception.h"

#include <asio.hpp>

#include <atomic>
#include <future>
#include <thread>

namespace DevServer {

// Member order is the start order; the destructor stops the TCP side on its own thread first.
struct LocalServer::Running {
    // Handlers are built before the listeners exist, so they capture this and ask for game or
    // match only when they run. The options belong to the LocalServer, which declares them before
    // running_, so references into them outlive this object.
    explicit Running(LocalServerOptions& options)
        : store(options.data / DatabaseName),
          tables(TableFolder(options), options.files / "catalogue.json"),
          campaign(TableFolder(options)),
          campaignSides(TableFolder(options)),
          gameHandlers(options.faults.Apply(WithForcedLogin(BuildHandlers(options)))),
          matchHandlers(BuildMatchHandlers(options)),
          game(io, {Net::SERVER_TYPE::GSERVER, gameHandlers, store, options.limits, *options.clock}, options.listen,
               options.gamePort),
          match(io, {Net::SERVER_TYPE::ASERVER, matchHandlers, store, options.limits, *options.clock}, options.listen,
                options.matchPort),
          site(BuildSite(options, game.port()), options.listen, options.httpPort, options.siteLimits, options.clock),
          work(asio::make_work_guard(io)),
          thread([this] { io.run(); }) {
        // The second patch list names its bundles by full address, so it needs the bound port.
        site.Replace(BuildSite(options, game.port(), site.port()));
    }

    ~Running() {
        // Posted before the work guard is released: with the guard gone first, run() could return
        // and the two stops would never execute.
        asio::post(io, [this] {
            game.Stop();
            match.Stop();
        });
        // Without the guard, run() returns once no work is left. The join must end before any
        // member is destroyed, since the thread uses them.
        work.reset();
        thread.join();
    }

    // The order of wrapping decides who answers first: fault plan outermost, then the forced login
    // code, then the handlers registered here.
    HandlerRegistry BuildHandlers(const LocalServerOptions& options) {
        HandlerRegistry handlers;
        GameServiceParts parts{tables, options.rules, [address = options.advertise] { return address; },
                               [this] { return game.port(); },
                               [this](Store& store, std::int64_t userKey) { CampaignService::OpenStart(store, userKey, campaign); }};
        GameService::Register(handlers, parts);
        CampaignService::Register(handlers, campaign);
        CampaignReportService::Register(handlers, campaign, campaignSides);
        SeasonService::RegisterGame(handlers, {[address = options.advertise] { return address; },
                                               [this] { return match.port(); }});
        // Comes after the services have registered, so that the caller's handlers take precedence
        // over theirs.
        handlers.Override(options.gameHandlers);
        return handlers;
    }

    HandlerRegistry BuildMatchHandlers(const LocalServerOptions& options) {
        HandlerRegistry handlers;
        // Yields a reference to match when called, not now: the member is constructed after these
        // handlers.
        SeasonService::RegisterMatch(handlers, {[this]() -> TcpServer& { return match; },
                                                [address = options.advertise] { return address; }, options.seasonClock,
                                                tables});
        VersusRoom::Register(handlers, versus);
        handlers.Override(options.matchHandlers);
        return handlers;
    }

    // A forced login code answers before the game server's own login handler.
    HandlerRegistry WithForcedLogin(HandlerRegistry handlers) {
        const auto number = static_cast<std::uint16_t>(Net::PROTOCOL_TYPE::R_ACCOUNT_LOGIN);
        const Handler* login = handlers.Find(number);
        // Copies the handler itself, so the wrapper does not depend on the registry entry behind
        // the pointer once Add has run. With no login handler this stays empty and the check
        // inside the wrapper skips it.
        Handler inner = login ? *login : Handler{};
        handlers.Add(number, [this, inner](HandlerCall& call) {
            if (const int code = forcedLoginCode.load(); code != 0) return call.Fail(code);
            if (inner) inner(call);
        });
        return handlers;
    }

    // Static and dependent only on its arguments, so it can rebuild the table at any time. The
    // HTTP port is 0 just for the first table, which must exist before the site has bound its
    // port.
    static SiteTable BuildSite(const LocalServerOptions& options, int gamePort, int httpPort = 0) {
        SiteSource source;
        source.files = options.files;
        source.content = options.content;
        source.versionShort = options.versionShort.empty() ? service::EnvironmentKit().VersionNameShort() : options.versionShort;
        source.market = EnumName(service::Market::Other);
        source.gameAddress = options.advertise;
        source.gamePort = gamePort;
        source.httpPort = httpPort;
        source.config = options.site;
        auto table = SiteTable::Build(source);
        // Thrown while the argument of Replace is still being evaluated, so a failed rebuild
        // leaves the site with the table it had.
        if (!table) throw Engine::Exception("[DevServer] cannot publish the content of " + options.files.string() + " and " +
                                            options.content.string());
        return std::move(*table);
    }

    // Written by the caller's thread and read by the login handler on the I/O thread, hence
    // atomic. 0 means no forcing.
    std::atomic<int> forcedLoginCode{0};

    // With files at "out/files" and no table folder given, the result is "out/bundles/tbl".
    static std::filesystem::path TableFolder(const LocalServerOptions& options) {
        return options.tables.empty() ? options.files.parent_path() / "bundles" / "tbl" : options.tables;
    }

    Store store;
    ServerTables tables;
    CampaignTables campaign;
    CampaignSides campaignSides;
    VersusRoom versus;
    HandlerRegistry gameHandlers;
    HandlerRegistry matchHandlers;
    // Declared before both TCP servers, which are built on it, and so destroyed after them.
    asio::io_context io;
    TcpServer game;
    TcpServer match;
    HttpSite site;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    // Must stay the last member: run() starts as soon as it is constructed, and handlers may then
    // reach everything above.
    std::thread thread;
};

// The advertised address is settled before Running is built, because the handlers copy it at that
// moment. Developers and sample accounts follow, since both need the store and the running I/O
// thread.
LocalServer::LocalServer(LocalServerOptions options) : options_(std::move(options)) {
    if (!options_.clock) throw Engine::Exception("[DevServer] the local server was given no clock for its limits");
    std::filesystem::create_directories(options_.data);
    const Advertised advertised = AdvertisedAddress(options_.listen, options_.advertise, MachineAddresses());
    if (!advertised.warning.empty()) Engine::Debug::LogWarning(advertised.warning);
    options_.advertise = advertised.address;
    running_ = std::make_unique<Running>(options_);
    for (const std::string& identifier : options_.developers) SetDeveloper(identifier, true);
    for (const std::string& identifier : options_.sampleAccounts)
        OnStore([&](Store& store) {
            // The campaign part is added only when Seed returns true, and both happen in one
            // transaction.
            if (SampleAccount::Seed(store, running_->tables, identifier))
                CampaignService::SeedSample(store, identifier, running_->campaign);
        });
}

// Defined here because unique_ptr needs the complete Running type to delete it.
LocalServer::~LocalServer() = default;

// Ports come from the listeners, as the options may still hold 0 for "take a free one".
int LocalServer::httpPort() const { return running_->site.port(); }
int LocalServer::gamePort() const { return running_->game.port(); }
int LocalServer::matchPort() const { return running_->match.port(); }

// Replaces the whole site configuration, so earlier bundle changes last only if the new one
// carries them.
void LocalServer::Configure(SiteConfig site) {
    options_.site = std::move(site);
    running_->site.Replace(Running::BuildSite(options_, running_->game.port(), running_->site.port()));
}

void LocalServer::ReplaceBundle(const std::string& bundleName, std::string bytes, bool listNewDigest) {
    // The entry is created on first use; a later call overwrites these two fields and leaves the
    // others as they were.
    BundleChange& change = options_.site.bundles[bundleName];
    change.bytes = std::move(bytes);
    change.listNewDigest = listNewDigest;
    running_->site.Replace(Running::BuildSite(options_, running_->game.port(), running_->site.port()));
}

void LocalServer::FailBundle(const std::string& bundleName, int status) {
    options_.site.bundles[bundleName].status = status;
    running_->site.Replace(Running::BuildSite(options_, running_->game.port(), running_->site.port()));
}

// Code 4 is stored as 0: after ForceLoginCode(4) a login reaches the inner handler, after
// ForceLoginCode(7) it fails with 7.
void LocalServer::ForceLoginCode(int code) { running_->forcedLoginCode = code == 4 ? 0 : code; }

std::vector<std::string> LocalServer::requests() const { return running_->site.requests(); }

void LocalServer::ClearRequests() { running_->site.ClearRequests(); }

void LocalServer::SetDeveloper(std::string_view identifier, bool developer) {
    OnStore([&](Store& store) { GameService::SetDeveloper(store, identifier, developer); });
}

void LocalServer::OpenVersusRoom(int pauseCount) { running_->versus.Open(pauseCount); }

std::vector<VersusRoom::TurnEnd> LocalServer::VersusTurnEnds() {
    std::vector<VersusRoom::TurnEnd> reports;
    OnStore([&](Store& store) { reports = VersusRoom::TurnEnds(store); });
    return reports;
}

bool LocalServer::CompleteStage(std::int64_t userKey, int stageID) {
    bool known = false;
    OnStore([&](Store& store) {
        known = CampaignService::CompleteStage(store, userKey, running_->campaign, stageID, 0.0);
    });
    return known;
}

void LocalServer::OnStore(const std::function<void(Store&)>& change) {
    // The I/O thread owns the store: the change runs there and this call waits for it.
    OnIo([&] { running_->store.InTransaction([&] { change(running_->store); }); });
}

// Capturing by reference works because get() holds the caller here until the work has finished. An
// exception is carried back and rethrown to the caller instead of escaping run() and ending the
// process. Never call this from the I/O thread: it would wait for work that only it can run.
void LocalServer::OnIo(const std::function<void()>& work) {
    std::promise<void> done;
    asio::post(running_->io, [&] {
        try {
            work();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    done.get_future().get();
}

void LocalServer::CheckDeadlines(Net::SERVER_TYPE server) {
    // Any value other than GSERVER selects the match server.
    OnIo([&] { (server == Net::SERVER_TYPE::GSERVER ? running_->game : running_->match).Sweep(); });
}

ConnectionCounts LocalServer::Connections(Net::SERVER_TYPE server) {
    ConnectionCounts counts;
    OnIo([&] { counts = (server == Net::SERVER_TYPE::GSERVER ? running_->game : running_->match).counts(); });
    return counts;
}

std::string LocalServer::baseAddress() const {
    return "http://" + options_.advertise + ":" + std::to_string(httpPort()) + "/zorb";
}

}  // namespace DevServer
