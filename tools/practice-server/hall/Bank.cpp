/*
 * Serves the hall's bank: deposits, withdrawals, transfers between players and the list of past
 * transfers. Each handler reads its record, looks up the accounts in request.world and passes a
 * chain of tests, where the first that fails sends the refusal and ends the request. Coins move
 * only after the last test. Deposits and withdrawals share moveToBank; transfer touches only the
 * insure of both accounts and adds the entry that sendRecords later reads.
 */
#include "base/Clock.h"
#include "base/Text.h"
#include "practice-server/hall/Hall.h"
#include "protocol/Account.h"

namespace practice::hall {

namespace {

/// Unless `holds`, refuses the request as the bank does.
bool require(const Request& request, bool holds, std::string_view what, std::string_view text) {
    if (!holds)
        request.refuse(what, SUB_HALL_INSURE_FAILURE, text);
    return holds;
}

// Also refuses zero and negative amounts, without which a negative deposit would work as a
// withdrawal. With funds of 500, amounts from 1 to 500 pass.
bool covers(const Request& request, std::int64_t funds, std::int64_t amount) {
    return require(request, amount > 0 && amount <= funds, "amount not covered", "金额有误或余额不足，请重新输入。");
}

/// The account whose bank the record opens. The client knows the refusal by its first words.
template <class Record>
Account* customer(const Request& request, const Record& record) {
    // An unknown user gets the same refusal as a wrong password.
    Account* account = request.world.accounts.find(&Account::userID, record.dwUserID.get());
    const bool opens = account && account->opensBank(record.szInsurePass.view(), record.byLogonKind);
    return require(request, opens, "wrong bank password", "保险柜密码不正确，请重新进入银行。") ? account : nullptr;
}

template <class Record>
Account* target(const Request& request, const Record& record) {
    Accounts& accounts = request.world.accounts;
    // The one target field holds either a nickname or a game number in digits, as the record's
    // flag says.
    Account* account = record.cbByNickName
                           ? accounts.find(&Account::nickname, fromWire(record.szTarget))
                           : accounts.find(&Account::gameID, base::parseInteger(record.szTarget.view()));
    // The refusal is sent here, so callers simply stop on null.
    require(request, account, "unknown target", "没有找到这位玩家，请查证后再试。");
    return account;
}

// Negative for a withdrawal, which turns both changes round. The amount must have passed covers
// against the side that it is taken from.
void moveToBank(const Request& request, Account& account, std::int64_t amount, std::string_view text) {
    account.score -= amount;
    account.insure += amount;
    request.client.send(MAIN_HALL_USER, SUB_HALL_INSURE_SUCCESS,
                        CMD_InsureSuccess{account.userID, account.score, account.insure, toWire<128>(text)});
}

bool isInPeriod(std::time_t time, const CMD_InsureQueryRecord& query) {
    // Recent means less than 604800 seconds ago, not seven calendar days; otherwise the local date
    // has to match the wanted one, and the time of day plays no part.
    constexpr std::time_t kWeek = 7 * 86400;
    const _SYSTEMTIME day = toSystemTime(base::clock::localTime(time)), &wanted = query.stStartTime;
    return query.cbRecent ? base::clock::seconds() - time < kWeek
                          : day.wYear == wanted.wYear && day.wMonth == wanted.wMonth && day.wDay == wanted.wDay;
}

} // namespace

void deposit(const Request& request) {
    const auto record = request.read<CMD_InsureSave>();
    if (!record)
        return;
    Account* account = request.world.accounts.find(&Account::userID, record->dwUserID.get());
    // The order matters: covers reads the account, which may be null until the first test has
    // passed. Bots are refused as if unknown.
    if (require(request, account && !account->isBot, "unknown user", "帐号不存在。") &&
        covers(request, account->score, record->lSaveScore))
        moveToBank(request, *account, record->lSaveScore, "存款成功。");
}

void withdraw(const Request& request) {
    const auto record = request.read<CMD_InsureTake>();
    Account* account = record ? customer(request, *record) : nullptr;
    if (account && covers(request, account->insure, record->lTakeScore))
        moveToBank(request, *account, -record->lTakeScore, "取款成功。");
}

void findTarget(const Request& request) {
    const auto record = request.read<CMD_InsureQueryTarget>();
    if (const Account* account = record ? target(request, *record) : nullptr)
        request.client.send(MAIN_HALL_USER, SUB_HALL_INSURE_TARGET_INFO,
                            CMD_InsureTargetInfo{account->gameID, toWire<32>(account->nickname)});
}

void transfer(const Request& request) {
    const auto record = request.read<CMD_InsureTransfer>();
    Account* giver = record ? customer(request, *record) : nullptr;
    // The sender must pass the password test in customer first, then the checksum over the
    // record's own text, and hold the ticket of this account.
    if (!giver || !require(request,
                           record->szCheckCode.view() == NetUtil::md5(record->checkText()) &&
                               record->szLogonTicket.view() == giver->ticket,
                           "wrong check code or ticket", "赠送信息校验失败，请重新登录。"))
        return;
    const std::int64_t amount = record->lTransferScore;
    Account* receiver = target(request, *record);
    // The amount is tested last, so an unknown receiver or the giver's own account is reported
    // before a lack of funds.
    if (!receiver || !require(request, receiver != giver, "transfer to oneself", "不能赠送给自己。") ||
        !covers(request, giver->insure, amount))
        return;
    giver->insure -= amount;
    receiver->insure += amount;
    // The entry refers to the accounts and not to copies of their names, so the records show the
    // nicknames of the moment when they are asked for.
    request.world.transfers.push_back({giver, receiver, amount, base::clock::seconds()});
    request.client.send(MAIN_HALL_USER, SUB_HALL_INSURE_TRANSFER_DONE,
                        CMD_InsureTransferDone{.lInsure = giver->insure});
}

void sendRecords(const Request& request) {
    const auto query = request.read<CMD_InsureQueryRecord>();
    if (!query)
        return;
    const std::vector<Transfer>& all = request.world.transfers;
    // Entries are appended as transfers happen, so walking backwards sends the newest first.
    // Transfers given and received both count.
    for (auto one = all.rbegin(); one != all.rend(); ++one)
        if ((one->giver->gameID == query->dwGameID || one->receiver->gameID == query->dwGameID) &&
            isInPeriod(one->time, *query))
            request.client.send(MAIN_HALL_USER, SUB_HALL_INSURE_RECORD,
                                tagInsureRecord{{},
                                                one->receiver->gameID,
                                                toWire<32>(one->giver->nickname),
                                                toWire<32>(one->receiver->nickname),
                                                one->amount,
                                                toSystemTime(base::clock::localTime(one->time))});
    // Ends the list even when no entry matched.
    request.client.send(MAIN_HALL_USER, SUB_HALL_INSURE_RECORD_FINISH);
}

} // namespace practice::hall
