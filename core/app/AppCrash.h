#pragma once

#include "base/MsgID.h"

#include <exception>
#include <string>
#include <string_view>

// The kinds of failure the app reacts to by an answer.
enum class Crash { NetworkLost = 0, Null = 1, Argument = 2, IndexOutOfRange = 3, StackOverflow = 4, total = 5 };

// The common end of failures caught in scene code: one report per throwing method, written to
// the log and the game log file, and game time stopped until the next scene starts.
class AppCrash {
public:
    // Never rethrows. A repeat from the method that threw the last reported failure is dropped.
    static void CrashProcess(const std::exception& e);
    // For catch (...) sites; an empty pointer is no failure.
    static void CrashProcess(std::exception_ptr error);
    static void CrashProcess(Crash type, MsgID answer);
    // Forgets the last failure; anything but Cancel goes back to the login scene at once.
    static void RestartGame(MsgID answer);
    static void StopGame();

    // "[trace]\n" and then, for the first six non-empty pieces of the trace split at CR, the
    // text before the first " (" and "( file)" with the text after the last path separator.
    static std::string Report(std::string_view stackTrace);

private:
    static void Handle(const std::string& key, const std::string& stackTrace);

    static inline std::string prevCrash;
};
