/*
 * Funnels exceptions caught elsewhere into one path: each overload reduces the error to a key and
 * a trace text, and Handle drops a repeat of the last key, logs the shortened report and stops
 * game time. The last key is shared static state, and RestartGame clears it so that the same
 * failure can be reported again.
 */
#include "core/app/AppCrash.h"

#include "core/flow/AppScene.h"
#include "engine/log/Debug.h"
#include "engine/log/Exception.h"
#include "engine/loop/Time.h"
#include "tables/GameGlobal.h"

#include <typeinfo>

namespace {

// Empty pieces are not counted, so blank lines do not use up this limit.
constexpr int ReportedPieces = 6;

// Lines joined with CR LF, the form the report splits.
std::string TraceOf(const Engine::Exception& e) {
    std::string trace;
    for (const std::string& line : e.StackLines()) {
        if (!trace.empty()) trace += "\r\n";
        trace += line;
    }
    return trace;
}

}  // namespace

// An engine error is keyed by its throw site alone, so two different messages from one method
// count as the same failure.
void AppCrash::CrashProcess(const std::exception& e) {
    if (const auto* engineError = dynamic_cast<const Engine::Exception*>(&e)) {
        Handle(engineError->TargetSite(), TraceOf(*engineError));
        return;
    }
    // A library error carries no throw site: its type and text stand for the method.
    std::string key = std::string(typeid(e).name()) + ": " + e.what();
    Handle(key, e.what());
}

// Rethrowing is how the held exception gets a type again. Errors not derived from std::exception
// share one key, so a second one in a row is dropped.
void AppCrash::CrashProcess(std::exception_ptr error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        CrashProcess(e);
    } catch (...) {
        Handle("unknown", "unknown exception");
    }
}

// The answer is ignored: a lost network goes back to login even on Cancel, and the other kinds do
// nothing here.
void AppCrash::CrashProcess(Crash type, MsgID) {
    if (type == Crash::NetworkLost) RestartGame(MsgID::Ok);
}

void AppCrash::RestartGame(MsgID answer) {
    prevCrash.clear();
    if (answer != MsgID::Cancel) AppScene::Load(SceneType::LoginScene, true);
}

void AppCrash::StopGame() { Engine::Time::SetTimeScale(0.0f); }

// With "Foo.Bar () in /src/Foo.cs:12" the piece becomes "Foo.Bar( Foo.cs:12)". A piece without "
// (" or without a separator is used whole in that place.
std::string AppCrash::Report(std::string_view stackTrace) {
    std::string report = "[" + std::string(stackTrace) + "]\n";
    int pieces = 0;
    size_t start = 0;
    while (pieces < ReportedPieces) {
        const size_t end = stackTrace.find('\r', start);
        const std::string_view piece =
            stackTrace.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!piece.empty()) {
            report += piece.substr(0, piece.find(" ("));
            // Traces from the phones carry '/' paths, those from the editor '\' paths.
            const size_t separator = piece.find_last_of("\\/");
            report += "( ";
            report += separator == std::string_view::npos ? piece : piece.substr(separator + 1);
            report += ")";
            ++pieces;
        }
        if (end == std::string_view::npos) break;
        // Only the CR is skipped. The LF of a CR LF pair stays at the head of the next piece and
        // puts it on its own line of the report.
        start = end + 1;
    }
    return report;
}

void AppCrash::Handle(const std::string& key, const std::string& stackTrace) {
    if (key == prevCrash) return;
    // Only the latest key is kept, so failures A, B, A give three reports and A, A, B give two.
    prevCrash = key;
    const std::string report = Report(stackTrace);
    Engine::Debug::LogError(report);
    GameGlobal::LogFile(report);
    StopGame();
}
