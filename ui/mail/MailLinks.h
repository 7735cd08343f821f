#pragma once

#include "club/items/PackageContentInfo.h"
#include "ui/framework/UI.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class MailBase;
namespace Engine {
class GameObject;
}

// What the mail screens reach beyond the UI, handed in by whoever opens the mailbox: the four
// requests, the pages of their answers under a screen slot (and their removal), and the filling
// of an attachment row, which the item screens own.
struct MailLinks {
    using Contents = std::vector<PackageContentInfo>;

    std::function<bool(int pageNo)> sendList;
    std::function<bool(std::int64_t mailUID)> sendView;
    std::function<bool(const std::vector<std::int64_t>& mailUIDs)> sendRecv;
    std::function<bool()> sendRemove;
    std::function<void(UI ui, std::function<void()> onList)> registList;
    std::function<void(UI ui, std::function<void(std::shared_ptr<MailBase>)> onView)> registView;
    std::function<void(UI ui, std::function<void(std::shared_ptr<Contents>)> onRecv)> registRecv;
    std::function<void(UI ui, std::function<void()> onRemove)> registRemove;
    std::function<void(UI ui)> clearRegist;
    std::function<void(Engine::GameObject* row, const PackageContentInfo& content, bool received)> applyContent;
};
