/*
 * Maps a money type to its slot in one array and does the account's money reads and writes there.
 * The typed calls all go through GetMoney, whose range check turns a bad type into null; a read
 * then gives 0 and a write does nothing. Reset needs no type and walks the array itself.
 */
#include "club/account/GameMoney.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "engine/log/Debug.h"

#include <cstdint>

const GMoneyData* GameMoney::GetMoney(MoneyType type) const {
    // Compared unsigned so negative values fall out too.
    const auto index = static_cast<std::uint32_t>(static_cast<int>(type));
    // With 101 slots, index 100 passes, while 101 and -1, which has become 4294967295, both fail
    // this one test.
    if (index >= static_cast<std::uint32_t>(SlotCount)) {
        Engine::Debug::LogError(Text::Format(" >> Money Type erorr : {0}", EnumName(type)));
        return nullptr;
    }
    return &moneys[index];
}

GMoneyData* GameMoney::GetMoney(MoneyType type) {
    // Casting const away is allowed because this overload runs only on a non-const object; the
    // range check and its log stay in one place.
    return const_cast<GMoneyData*>(static_cast<const GameMoney&>(*this).GetMoney(type));
}

int GameMoney::GetValue(MoneyType type) const {
    const GMoneyData* slot = GetMoney(type);
    return slot ? slot->current() : 0;
}

void GameMoney::SetValue(MoneyType type, int value) {
    if (GMoneyData* slot = GetMoney(type)) slot->SetValue(value);
}

void GameMoney::AddValue(MoneyType type, int value) {
    if (GMoneyData* slot = GetMoney(type)) slot->AddValue(value);
}

bool GameMoney::InitPrevExchange(MoneyType type) {
    GMoneyData* slot = GetMoney(type);
    if (!slot) return false;
    slot->SetPreviousValue();
    return true;
}

int GameMoney::GetPreviousValue(MoneyType type) const {
    const GMoneyData* slot = GetMoney(type);
    return slot ? slot->previous() : 0;
}

int GameMoney::GetChangedValue(MoneyType type) const {
    const GMoneyData* slot = GetMoney(type);
    return slot ? slot->GetChangedValue() : 0;
}

void GameMoney::Reset() {
    for (GMoneyData& slot : moneys) slot.SetValue(0);
}
