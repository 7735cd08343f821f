#pragma once

// Something that adds rating points to a card's rating: skill levels, tendency nodes, equipment
// and the card itself. Lists of contributors are summed in container order.
class IRating {
public:
    virtual ~IRating() = default;

    virtual int GetRating() const = 0;
};
