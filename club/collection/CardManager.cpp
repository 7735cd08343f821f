/*
 * Resets the collection and keeps its two inventory numbers, of which the maximum is never stored
 * below the common table's default.
 */
#include "club/collection/CardManager.h"

#include "base/Format.h"
#include "engine/log/Debug.h"
#include "tables/content/GameCommonTBL.h"

#include <algorithm>

bool CardManager::Initialize(int count) {
    lstCards.Cleanup();
    invenCount = count;
    // Zero makes the maximum fall back to the table default, dropping any earlier value.
    SetPlayerInvenMaxCount(0);
    return count > 0;
}

void CardManager::Destroy() {
    lstCards.Cleanup();
    invenCount = 0;
}

void CardManager::SetPlayerInvenMaxCount(int count) {
    maxPlayerInvenCount = std::max(count, GameCommonTBL::GetData(GameCommonType::PlayerInven_Default));
}

void CardManager::ResetInvenCount(int count) {
    Engine::Debug::Log(Text::Format("[CARD] inven count reset! ({0} > {1})", invenCount, count));
    invenCount = count;
}
