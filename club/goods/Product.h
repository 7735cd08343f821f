#pragma once

#include "engine/platform/DateTime.h"

// One shop product of the last list answer. Held by ProductManager, shared with the shop box's
// entries.
class Product {
public:
    enum class Type { None = 0, UnLimited = 1, Limited = 2 };
    enum class BuyMethod { Gold = 0, Cash = 1, FREE = 3 };

    // The end of the product's sale, on the wall clock the game's timers read.
    class Timer {
    public:
        void Active(int seconds);
        bool isExpire() const;
        Engine::DateTime expireTime() const { return expireTime_; }

    private:
        Engine::DateTime expireTime_;
    };

    // A Limited product bought up is not, and no product once its sale has ended.
    bool IsValid() const;

    int prdUID = 0;
    Type prdType = Type::None;
    int prdSeq = 0;
    int itemID = 0;
    int itemCount = 0;
    BuyMethod buyMethod = BuyMethod::Gold;
    int buyAmount = 0;
    int saleAmount = 0;
    int buyMaxCount = 0;
    int buyNowCount = 0;
    Timer timer;
};
