#pragma once

#include "tests/tables/PlayerTableFixture.h"

// The progression, team and campaign tables fed from given texts; each test starts and ends
// with them emptied.
class ProgressionTableFixture : public PlayerTableFixture {
protected:
    void SetUp() override {
        PlayerTableFixture::SetUp();
        DestroyProgressionTables();
    }
    void TearDown() override {
        DestroyProgressionTables();
        PlayerTableFixture::TearDown();
    }

    static void DestroyProgressionTables();
};
