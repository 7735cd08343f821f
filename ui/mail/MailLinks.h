#pragma once

#include "club/items/PackageContentInfo.h"
#include "ui/framework/ScreenAnswers.h"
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
// requests, their answers (the view's with the mail, the receipt's with what came), and the
// filling of an attachment row, which the item screens own.
struct MailLinks {
    using Contents = std::vector<PackageContentInfo>;

    std::function<bool(int pageNo)> sendList;
    std::function<bool(std::int64_t mailUID)> sendView;
    std::function<bool(const std::vector<std::int64_t>& mailUIDs)> sendRecv;
    std::function<bool()> sendRemove;
    ScreenAnswers answers{UI::MailBoxUI};
    std::function<void(Engine::GameObject* row, const PackageContentInfo& content, bool received)> applyContent;
};
