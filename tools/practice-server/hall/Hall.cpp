/*
 * Routes each hall request to its handler by looking up its pair of main and sub numbers in a
 * fixed table. A new request type needs a row here and a declaration in the hall namespace.
 */
#include "practice-server/hall/Hall.h"

#include "protocol/Account.h"

namespace practice {

namespace {

struct Handler {
    std::uint16_t main;
    std::uint16_t sub;
    void (*handle)(const Request&);
};

// The pair is the key, and the first match wins, so a second row with the same pair would not be
// reached. Two different pairs may share a handler, as the two password changes do.
constexpr Handler kHandlers[] = {
    {MAIN_HALL_LOGON, SUB_HALL_LOGON, hall::logOn},
    {MAIN_HALL_LOGON, SUB_HALL_REGISTER, hall::registerPlayer},
    {MAIN_HALL_LIST, SUB_HALL_GET_ONLINE, hall::sendOnlineCounts},
    {MAIN_HALL_USER, SUB_HALL_MATCH_RANK_QUERY, hall::sendRanking},
    {MAIN_HALL_USER, SUB_HALL_BANK_LOGON, hall::logOnToBank},
    {MAIN_HALL_USER, SUB_HALL_BANK_INFO_QUERY, hall::sendBankInfo},
    {MAIN_HALL_USER, SUB_HALL_INSURE_SAVE, hall::deposit},
    {MAIN_HALL_USER, SUB_HALL_INSURE_TAKE, hall::withdraw},
    {MAIN_HALL_USER, SUB_HALL_INSURE_QUERY_TARGET, hall::findTarget},
    {MAIN_HALL_USER, SUB_HALL_INSURE_TRANSFER, hall::transfer},
    {MAIN_HALL_USER, SUB_HALL_INSURE_QUERY_RECORD, hall::sendRecords},
    {MAIN_HALL_USER, SUB_HALL_MODIFY_INSURE_PASS, hall::changePassword},
    {MAIN_HALL_USER, SUB_HALL_MODIFY_LOGON_PASS, hall::changePassword},
    {MAIN_HALL_USER, SUB_HALL_MODIFY_BASE_INFO, hall::changeBaseInfo},
    {MAIN_HALL_USER, SUB_HALL_MODIFY_PERSONAL_INFO, hall::changeDetails},
    {MAIN_HALL_USER, SUB_HALL_QUERY_PERSONAL_INFO, hall::sendDetails},
};

} // namespace

void Hall::onRequest(const Request& request) {
    for (const Handler& handler : kHandlers)
        if (request.is(handler.main, handler.sub))
            return handler.handle(request);
    // Reached only when no row matched, since a match returns from inside the loop.
    request.fault("unknown hall request");
}

} // namespace practice
