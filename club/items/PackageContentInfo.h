#pragma once

#include "base/EnumNames.h"

VESK_ENUM(PackageContentType, int, (Item, 0), (PlayerCard, 1), (Max, 2))

// One line of a package, a mail attachment or a reward: a card id for PlayerCard, else an item
// id. A plain value.
class PackageContentInfo {
public:
    PackageContentInfo(PackageContentType type, int contentID, int contentCount)
        : type(type), contentID(contentID), contentCount(contentCount) {}

    bool isCard() const { return type == PackageContentType::PlayerCard; }
    void AddCount(int count) { contentCount += count; }

    PackageContentType type = PackageContentType::Max;
    int contentID = 0;
    int contentCount = 0;
};
