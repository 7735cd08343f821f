/*
 * Reports success for each load without looking at its arguments, and false for each query.
 */
#include "tables/motion/Default_Motion_ReplaceTBL.h"

bool Default_Motion_ReplaceTBL::LoadInfo(std::string_view, std::string_view) { return true; }

bool Default_Motion_ReplaceTBL::LoadClip(std::string_view, std::string_view) { return true; }

bool Default_Motion_ReplaceTBL::GetAnimatorName(MOTION_REPLACE_TYPE, std::string& name) const {
    // Cleared so that a reused string cannot carry an earlier name past the false result.
    name.clear();
    return false;
}

bool Default_Motion_ReplaceTBL::GetClipList(MOTION_REPLACE_TYPE, std::vector<Default_Motion_ReplaceClip>& list) const {
    list = {};
    return false;
}
