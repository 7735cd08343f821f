#pragma once

#include "ui/team/TeamManageLinks.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// The answers one team-management box registers under its slot: set again whenever the box is
// handed new links, and removed through the same links.
class TeamManageRegist {
public:
    using Answer = std::pair<int, std::function<void()>>;

    // Logs an error naming the box when the links cannot register.
    void Set(const TeamManageLinks& links, UI ui, std::string_view owner, std::vector<Answer> answers);
    void Clear();

private:
    std::function<void(UI, int)> clear_;
    UI ui_ = UI::Max;
    std::vector<int> answers_;
};

// True when the link is bound; otherwise logs "[owner] name is not set".
bool IsLinkSet(bool bound, std::string_view owner, std::string_view name);
