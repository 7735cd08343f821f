#pragma once

#include "base/BreakType.h"
#include "net/answers/PacketRegister.h"
#include "tables/progression/TeamBuffTypes.h"
#include "ui/framework/UIManager.h"

#include <memory>
#include <string>

// The break scene's screen root, one empty slot: it opens the notice of a break and carries the
// page registrations of a few test notifications, which nothing else sends.
class BreakSceneUI : public UIManager {
public:
    BreakSceneUI() = default;
    // A copy gets a register of its own.
    BreakSceneUI(const BreakSceneUI& other) : UIManager(other) {}

    // One notice per break type: connection failure, maintenance, update, or the general one.
    static void Apply(BreakType bt);

    void Init() override;
    void Clear() override;
    // The screen has no page: the back key is not its.
    bool Shuts() override { return false; }
    void Start() override;

    // The OK control: back to the login.
    void OnClickOK();

    void OnRecv_A_ACCOUNT_CREATE();
    void OnRecv_A_USER_NAME();
    void OnRecv_A_TEAM_DECK_OPEN();
    void OnRecv_A_TEAM_UPGRADE_NEW();
    void OnDel();

    const PacketRegister& pk() const { return *pk_; }

private:
    std::unique_ptr<PacketRegister> pk_ = std::make_unique<PacketRegister>();
};
