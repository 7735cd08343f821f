#pragma once

#include <string>
#include <utility>

// One clip replacement of a default motion: the clip a player model has and the clip that
// stands in for it.
struct Default_Motion_ReplaceClip {
    Default_Motion_ReplaceClip(std::string originalClip, std::string replaceClip)
        : OriginalClip(std::move(originalClip)), ReplaceClip(std::move(replaceClip)) {}

    std::string OriginalClip;
    std::string ReplaceClip;
};
