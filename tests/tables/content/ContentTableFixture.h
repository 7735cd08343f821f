/*
 * Extends the player table fixture to the content tables, which are singletons shared by all tests
 * in the program. Set-up runs the base first and then clears the content tables, and tear-down
 * goes the opposite way.
 */
#pragma once

#include "tests/tables/PlayerTableFixture.h"

#include "tables/content/CommonMoneyTypeTBL.h"
#include "tables/content/CommonSlangTBL.h"
#include "tables/content/ContentsColorTBL.h"
#include "tables/content/ContentsGradientTBL.h"
#include "tables/content/ContentsOutLineTBL.h"
#include "tables/content/ContentsShadowTBL.h"
#include "tables/content/GameCommonTBL.h"
#include "tables/content/InGameColorTBL.h"
#include "tables/content/ItemTBL.h"
#include "tables/content/MailBoxTBL.h"
#include "tables/content/PatchListTBL.h"
#include "tables/content/TeamColorTBL.h"
#include "tables/content/TeamCreateLineupTBL.h"
#include "tables/content/TeamCreateListTBL.h"
#include "tables/content/TeamDivisionTBL.h"
#include "tables/content/TeamGroupTBL.h"
#include "tables/content/TeamListTBL.h"
#include "tables/content/TeamResourceTBL.h"

// The content tables fed from given texts, emptied before and after each test.
class ContentTableFixture : public PlayerTableFixture {
protected:
    void SetUp() override {
        PlayerTableFixture::SetUp();
        DestroyContentTables();
    }
    void TearDown() override {
        DestroyContentTables();
        PlayerTableFixture::TearDown();
    }

    // A new content table has to be added to this list, or its rows stay visible to the next test.
    // Destroy does not reset everything: GameCommonTBL keeps its values and ItemTBL keeps its
    // gold, cash and experience ids, so no test may assume that those start at 0.
    static void DestroyContentTables() {
        ITable* tables[] = {
            &ContentsColorTBL::Inst(),  &ContentsGradientTBL::Inst(), &ContentsOutLineTBL::Inst(),
            &ContentsShadowTBL::Inst(), &InGameColorTBL::Inst(),      &CommonMoneyTypeTBL::Inst(),
            &CommonSlangTBL::Inst(),    &GameCommonTBL::Inst(),       &ItemTBL::Inst(),
            &MailBoxTBL::Inst(),        &TeamGroupTBL::Inst(),        &TeamListTBL::Inst(),
            &TeamColorTBL::Inst(),      &TeamResourceTBL::Inst(),     &TeamDivisionTBL::Inst(),
            &TeamCreateListTBL::Inst(), &TeamCreateLineupTBL::Inst(), &PatchListTBL::Inst(),
        };
        for (ITable* table : tables) table->Destroy();
    }
};
