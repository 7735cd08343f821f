#pragma once

#include "tests/club/card/CardTableFixture.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class PlayerBase;

// Cards made to order for list, rule and lineup tests. The overall weights put everything on
// the first statistic, so a batter's overall is its contact and a pitcher's its control.
struct CardDef {
    int tid = 0;
    int playerNO = 0;  // 0: the same as tid
    int mainPos = 6;   // a PlayerPosition
    int rating = 100;
    int overall = 50;
    int kind = 1;
    int teamGroup = 1;
    int year = 2023;
    int hand = 0;       // batting-hand code
    int throwHand = 0;  // pitching-hand code
    std::vector<int> fitness = {};  // extra (position, value) pairs; the main position gets 80
    std::string photo = "photo";
};

class CardListFixture : public CardTableFixture {
protected:
    // Loads the card tables with one row per def (plus any extra table texts).
    void LoadCards(std::initializer_list<CardDef> defs, const std::map<std::string, std::string>& extra = {});
    void LoadCards(const std::vector<CardDef>& defs, const std::map<std::string, std::string>& extra = {});

    // A card of a loaded def, with the def's fitness values set.
    std::shared_ptr<PlayerBase> Make(int tid) const;
    std::vector<std::shared_ptr<PlayerBase>> Make(std::initializer_list<int> tids) const;
    static std::vector<int> Tids(const std::vector<std::shared_ptr<PlayerBase>>& cards);

    // Rows of the card tables for the defs; usable outside a fixture.
    static std::map<std::string, std::string> CardTexts(const std::vector<CardDef>& defs);

private:
    std::vector<CardDef> defs_;
};
