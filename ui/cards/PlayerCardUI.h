#pragma once

#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>

class PlayerBase;

namespace Card {
// How a card shows that it is chosen or can be chosen.
enum class SelectType { None = 0, Select = 1, Enable = 2 };
}  // namespace Card

// The card widget that every card view derives from; never made on its own. The card it shows
// belongs to the card collection or was built for display; the widget only shares it.
class PlayerCardUI : public UIBase {
public:
    using OnClickCard = std::function<void(const std::shared_ptr<PlayerBase>&)>;

    // A display card of the player id, shown when one could be built.
    virtual void Apply(int playerTID);
    // Keeps the card when one is given.
    virtual void Apply(const std::shared_ptr<PlayerBase>& card);
    virtual bool Adjust(int playerTID);
    // Swaps a held card for the given one without redrawing; false, and nothing changed, when
    // the widget holds none.
    virtual bool Adjust(const std::shared_ptr<PlayerBase>& card);
    virtual void SetSelected(bool isActive, Card::SelectType type) {
        (void)isActive;
        (void)type;
    }
    virtual void SetRaycast(bool isRaycast) { (void)isRaycast; }
    virtual void SetActiveCard(bool value) { SetActive(value); }
    virtual void SetAddRating(bool bActive, int rating, int stringID) {
        (void)bActive;
        (void)rating;
        (void)stringID;
    }

    static std::shared_ptr<PlayerBase> GetPlayerBase(int playerTID);

    std::shared_ptr<PlayerBase> playerBase;
    OnClickCard onClickCard;

protected:
    PlayerCardUI() = default;
    PlayerCardUI(const PlayerCardUI& other) : UIBase(other) {}
};
