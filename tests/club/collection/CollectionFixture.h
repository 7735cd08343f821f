#pragma once

#include "tests/club/card/CardTableFixture.h"

#include <string>

// The card tables plus cards of every main position kind the collection tells apart:
// 1006 BENCH, 1007 P, 1008 CP, and the common game table with an inventory default of 50.
class CollectionFixture : public CardTableFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Extra tables fed after the card tables; keys are table file names.
    void LoadExtra(const std::map<std::string, std::string>& texts);

    // The committed sample text of a table file under data/bundles/tbl/.
    static std::string SampleText(const std::string& file);
    static std::string PlayerRow(int tid, int mainPosition);
};
