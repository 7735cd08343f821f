#pragma once

#include "ui/framework/UIBase.h"

// The equipment manager: the club's pieces, their making and release. The making answer closes
// it before the making effect plays.
class StuffManagerBoxUI : public UIBase {
public:
    // Hides the box when it is open; forced, also while it would refuse to close.
    static void Close(bool force);

    void OnClose();
    bool Shuts() override;

    bool isCanClose = true;
};
