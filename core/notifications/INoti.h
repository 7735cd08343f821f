#pragma once

#include "core/notifications/GameNotiType.h"

// A badge notice: a kind, a value and an active flag.
class INoti {
public:
    virtual ~INoti() = default;

    virtual GameNotiType notiType() const = 0;
    virtual int notiValue() const = 0;
    virtual bool isActive() const = 0;
    virtual bool Read() = 0;
    virtual void Refresh() = 0;
    virtual bool IsEqurls(const INoti* other) const = 0;
    virtual void SetActive(bool flag) = 0;
};
