#pragma once

// One purchase as the purchase answer reports it, handed to the shop box's page.
struct PurcahseResult {
    int prdUID = 0;
    int purchaseItemID = 0;
    int purchaseItemCount = 0;
};
