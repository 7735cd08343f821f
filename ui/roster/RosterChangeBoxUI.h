#pragma once

#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

// What keeps the box's answer pages registered; made by the shell, which knows the network.
class IRosterChangeBoxProtocol {
public:
    virtual ~IRosterChangeBoxProtocol() = default;
};

// The list of the club's rosters, where one is chosen or copied. Its answer pages live in the
// protocol it makes when it initialises, through `protocolMaker`, which its opener binds.
class RosterChangeBoxUI : public UIBase {
public:
    void Init() override;
    // The roster list anew from the club's rosters.
    void Apply();

    const std::vector<int>& rosterNos() const { return rosterNos_; }
    const IRosterChangeBoxProtocol* protocol() const { return protocol_.get(); }

    std::function<std::unique_ptr<IRosterChangeBoxProtocol>(RosterChangeBoxUI&)> protocolMaker;

private:
    std::unique_ptr<IRosterChangeBoxProtocol> protocol_;
    std::vector<int> rosterNos_;
};
