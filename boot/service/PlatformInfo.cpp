/*
 * Gives a login platform its colour and name id from a constant table, with a neutral look for
 * types that have no row.
 */
#include "boot/service/PlatformInfo.h"

namespace service {

namespace {

struct Look {
    LoginType type;
    float red, green, blue;
    int nameID;
};

// Colour parts run from 0 to 1. A new login type needs a row here to get a look of its own.
constexpr Look Looks[] = {
    {LoginType::Facebook, 0.09f, 0.46f, 0.94f, 960017},
    {LoginType::GooglePlay, 0.63f, 0.74f, 0.18f, 960018},
    {LoginType::Guest, 0.29f, 0.30f, 0.43f, 960019},
    {LoginType::Apple, 0.0f, 0.0f, 0.0f, 960033},
};

}  // namespace

void PlatformInfo::Set(LoginType platformType) {
    type = platformType;
    // The fallback for a type without a row, such as None: white with name id 0. Starting from it
    // also clears the look of an earlier Set; isConnect is left alone.
    Look look{platformType, 1.0f, 1.0f, 1.0f, 0};
    for (const Look& l : Looks) {
        if (l.type == platformType) look = l;
    }
    signatureColor[0] = look.red;
    signatureColor[1] = look.green;
    signatureColor[2] = look.blue;
    signatureColor[3] = 1.0f;
    nameID = look.nameID;
}

}  // namespace service
