#pragma once

#include "base/EnumNames.h"
#include "base/TableReader.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Vesk::Mechanism {

// Switches that force or forbid fielding, throwing and running behaviours, read once from a
// built-in flag file. Where the file's folder is absent every switch is off. Owned by the hub.
class Option {
public:
    VESK_ENUM_NESTED(Flag, int,
                     (None, 0), (Always_Dynamic_Catch, 1), (Always_Tough_Catch, 2), (Always_Safe_Catch, 3),
                     (Always_Line_Drive_Catch, 4), (Disable_Dynamic_Catch, 5), (Disable_Tough_Catch, 6),
                     (Disable_Safe_Catch, 7), (Disable_Line_Drive_Catch, 8), (Disable_Running_Throw, 9),
                     (Disable_Toss, 10), (Disable_Rounding, 11), (Disable_AI_Steal, 12), (Disable_AI_Bunt, 13),
                     (Disable_AI_Additional_Lead, 14), (Disable_WildPitch, 15), (Disable_Error_Center_Pitch, 16),
                     (Disable_AI_Hold, 17), (Disable_HitRewind, 18), (Simple_Defense_Animation, 19),
                     (Disable_RunCatch, 20), (Disable_Juggle, 21), (Disable_ThrowError, 22),
                     (Disable_SpecialThrow, 23), (Max, 24))

    void Initialize();
    bool GetFlag(Flag flag) const;
    void AddFlag(Flag flag, bool value) { dic_CatchFlag[flag] = value; }
    void SetFlag(Flag flagSetting) { AddFlag(flagSetting, true); }
    void Additional_Set_Flag() const;

private:
    void LoadData();
    static bool FindFolder();
    bool OpenFile(const std::string& path);
    bool ReadLine(std::string& outText);
    bool CloseFile();
    void ReadEveryFlag() const;

    std::map<Flag, bool> dic_CatchFlag;
    // The flag file's text and its line reader, only while it is read.
    std::string ms;
    std::optional<TextReader> sr;
};

}  // namespace Vesk::Mechanism
