/*
 * Opens the hall's bank and reports its balances, both through bankCustomer, which finds the
 * account and tests its password.
 */
#include "practice-server/hall/Hall.h"
#include "protocol/Hall.h"

namespace practice::hall {

namespace {

/// The account whose bank the request opens; otherwise the request has been refused.
template <class Record>
const Account* bankCustomer(const Request& request) {
    const auto record = request.read<Record>();
    if (!record)
        return nullptr;
    const Account* account = request.world.accounts.find(&Account::userID, record->dwUserID.get());
    // An unknown user and a wrong password end in the same refusal.
    if (account && account->opensBank(record->szInsurePass.view(), record->byLogonKind))
        return account;
    request.refuse("wrong bank password", SUB_HALL_BANK_LOGON_FAILURE, "银行密码不正确，请查证后再试。");
    return nullptr;
}

} // namespace

void logOnToBank(const Request& request) {
    // Success leaves no mark on the connection, so sendBankInfo asks for the password again.
    if (bankCustomer<CMD_BankLogon>(request))
        request.client.send(MAIN_HALL_USER, SUB_HALL_BANK_LOGON_SUCCESS);
}

void sendBankInfo(const Request& request) {
    if (const Account* account = bankCustomer<CMD_BankInfoQuery>(request))
        request.client.send(MAIN_HALL_USER, SUB_HALL_BANK_INFO,
                            tagInsureInfo{.lScore = account->score, .lInsure = account->insure});
}

} // namespace practice::hall
