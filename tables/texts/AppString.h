#pragma once

#include "base/settings/GameSetting.h"
#include "tables/card/StringPlayerTBL.h"
#include "tables/texts/StringList.h"

#include <string_view>

// The built-in texts ("AppStringTBL" among the app's resources, loaded at every login start
// before any bundle) and the lookups that fall back to them from the downloaded tables. Texts
// handed out are views into the tables: copy what must outlive the next load.
class AppString {
public:
    AppString() = delete;

    // False, with "[TBL] AppStringTBL load failed!", when the resource is missing or malformed.
    static bool Initialize();
    static void Destroy();

    // The downloaded text, else the built-in one; empty when neither has it, with a warning naming
    // the id and language the first time since the built-in list was loaded.
    static std::string_view GetString(int id, GameSetting::LANGUAGE language);
    static std::string_view GetPlayerString(int id, StringPlayerType type, GameSetting::LANGUAGE language);

    static StringList& lstString();
};
