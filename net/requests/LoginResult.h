#pragma once

namespace Net {

// What a login answer may tell beyond its result; nothing fills one yet.
struct LoginResult {
    bool isNewAccount = false;
    bool isRecommandUpdate = false;
};

}  // namespace Net
