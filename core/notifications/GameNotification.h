#pragma once

#include "core/notifications/INoti.h"

// The one notice kind of the client.
class GameNotification : public INoti {
public:
    GameNotification() = default;
    GameNotification(GameNotiType kind, int value, bool active) : type_(kind), value_(value), active_(active) {}

    GameNotiType notiType() const override { return type_; }
    int notiValue() const override { return value_; }
    bool isActive() const override { return active_; }
    // Clears the flag; answers false.
    bool Read() override;
    void Refresh() override {}
    // Same kind and value.
    bool IsEqurls(const INoti* other) const override;
    void SetActive(bool flag) override { active_ = flag; }

    void SetType(GameNotiType kind) { type_ = kind; }
    void SetType(int kind) { type_ = static_cast<GameNotiType>(kind); }
    void SetValue(int value) { value_ = value; }
    // Active when above 0.
    void SetActive(int flag) { active_ = flag > 0; }

private:
    GameNotiType type_ = GameNotiType::Quest_New;
    int value_ = 0;
    bool active_ = false;
};
