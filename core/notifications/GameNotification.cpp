/*
 * Read only clears the flag and keeps kind and value, so the notice still compares equal
 * afterwards.
 */
#include "core/notifications/GameNotification.h"

bool GameNotification::Read() {
    active_ = false;
    return false;
}

bool GameNotification::IsEqurls(const INoti* other) const {
    return other && other->notiType() == type_ && other->notiValue() == value_;
}
