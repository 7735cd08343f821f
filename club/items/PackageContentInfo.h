#pragma once

#include "base/EnumNames.h"
#include "base/values/Saturated.h"

#include <cstdint>
#include <vector>

VESK_ENUM(PackageContentType, int, (Item, 0), (PlayerCard, 1), (Max, 2))

// One line of a package, a mail attachment or a reward: a card id for PlayerCard, else an item
// id. A plain value.
class PackageContentInfo {
public:
    PackageContentInfo(PackageContentType type, int contentID, int contentCount)
        : type(type), contentID(contentID), contentCount(contentCount) {}

    bool isCard() const { return type == PackageContentType::PlayerCard; }
    // Two lines of one content from the server may sum past the int range: the count stays at its end.
    void AddCount(int count) { contentCount = Math::SaturatedInt(std::int64_t{contentCount} + count); }

    PackageContentType type = PackageContentType::Max;
    int contentID = 0;
    int contentCount = 0;
};

// Adds a line to a shown list: a line of the same kind and id takes the count. A card and an
// item that share an id are different things and stay apart.
inline void AddPackageContent(std::vector<PackageContentInfo>& list, PackageContentType type, int contentID, int count) {
    for (PackageContentInfo& held : list) {
        if (held.type == type && held.contentID == contentID) {
            held.AddCount(count);
            return;
        }
    }
    list.emplace_back(type, contentID, count);
}
