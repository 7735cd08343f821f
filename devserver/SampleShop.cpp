/*
 * Puts the sample account's shop into a chosen state by writing one purchase count, the account's
 * creation date and the club's money.
 */
#include "devserver/SampleShop.h"

#include "devserver/ClubStore.h"
#include "devserver/Store.h"
#include "engine/log/Debug.h"

namespace DevServer {

void SampleShop::Seed(Store& store, const ServerTables& tables, std::int64_t userKey) {
    const ServerTables::Product* limited = tables.FindProduct(LimitedProduct);
    const ServerTables::Product* ended = tables.FindProduct(EndedProduct);
    // Both products are checked before the first write, so a catalogue that lacks them leaves
    // purchases, date and money untouched. A buyMaxCount of at least 1 also keeps the stored count
    // from going negative: 3 gives 2, 1 gives 0.
    if (!limited || !ended || limited->buyMaxCount < 1 || ended->saleSeconds <= 0) {
        Engine::Debug::LogError("[DevServer] the sample shop needs products 1 (limited) and 4 (limited sale) in the catalogue");
        return;
    }
    store.Prepare("INSERT INTO shop_purchases (user_key, prd_uid, count) VALUES (?1, ?2, ?3)"
                  " ON CONFLICT (user_key, prd_uid) DO UPDATE SET count = ?3")
        .Bind(1, userKey)
        .Bind(2, LimitedProduct)
        .Bind(3, limited->buyMaxCount - 1)
        .Run();
    // A sale window runs from the account's creation: dating the account a day further back
    // than the window is long closes it.
    store.Prepare("UPDATE accounts SET created_at = ?1 WHERE user_key = ?2")
        .Bind(1, ClubStore::Now() - ended->saleSeconds - 86400)
        .Bind(2, userKey)
        .Run();
    store.Prepare("UPDATE clubs SET gold = ?1, cash = ?2 WHERE user_key = ?3").Bind(1, Gold).Bind(2, Cash).Bind(3, userKey).Run();
}

}  // namespace DevServer
