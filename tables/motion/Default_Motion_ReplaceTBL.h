#pragma once

#include "base/EnumNames.h"
#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/motion/Default_Motion_ReplaceClip.h"

#include <string>
#include <string_view>
#include <vector>

VESK_ENUM(MOTION_REPLACE_TYPE, int, (None, 0), (Offense, 1), (Defense, 2))

// The replacements of the player models' default motions. This build ships none: the table
// reads no file and every question is answered with "no replacement", so no generic loader fits.
class Default_Motion_ReplaceTBL : public Singleton<Default_Motion_ReplaceTBL>, public ITable {
public:
    // No description of its own: the class name.
    std::string ToString() const override { return "Default_Motion_ReplaceTBL"; }
    bool Initialize() override { return true; }
    void Destroy() override {}

    bool LoadInfo(std::string_view path, std::string_view file);
    bool LoadClip(std::string_view path, std::string_view file);

    // An empty name, and false: no animator replaces the default.
    bool GetAnimatorName(MOTION_REPLACE_TYPE type, std::string& name) const;
    // A new empty list, and false: no clip is replaced.
    bool GetClipList(MOTION_REPLACE_TYPE type, std::vector<Default_Motion_ReplaceClip>& list) const;

protected:
    Default_Motion_ReplaceTBL() = default;
};
