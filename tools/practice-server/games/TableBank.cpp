/*
 * Answers the bank messages that reach a betting table. answerTableBank picks the handler by
 * message number, and deposits and withdrawals that pass their tests both end in moveToBank, which
 * sends the new balances.
 */
#include "practice-server/games/TableBank.h"

#include "protocol/TableBank.h"

namespace practice {

namespace {

void refuse(const Request& request, std::string_view text) {
    request.client.send(MAIN_GR_BANK, SUB_GR_BANK_FAILURE, CMD_GR_BankFailure{.szDescribe = toWire<128>(text)});
}

// A withdrawal passes a negative amount: -300 adds 300 to score and takes 300 from insure. The sum
// of both stays the same.
void moveToBank(const Request& request, Account& player, std::int64_t amount) {
    player.score -= amount;
    player.insure += amount;
    request.client.send(MAIN_GR_BANK, SUB_GR_BANK_SUCCESS,
                        CMD_GR_BankSuccess{.lUserScore = player.score, .lUserInsure = player.insure});
}

void query(const Request& request, const Account& player) {
    if (request.read<CMD_GR_BankQuery>())
        request.client.send(MAIN_GR_BANK, SUB_GR_BANK_INFO,
                            CMD_GR_BankInfo{.lUserScore = player.score, .lUserInsure = player.insure});
}

void deposit(const Request& request, Account& player, std::int64_t locked) {
    const auto order = request.read<CMD_GR_BankSave>();
    if (!order || !request.check(order->lSaveScore > 0, "a deposit of nothing"))
        return;
    // Tested apart from the locked coins so that the text fits the reason: with 500 coins and 200
    // locked, 600 is refused here and 400 by the next test.
    if (order->lSaveScore > player.score)
        return refuse(request, "您身上的金币不足。");
    if (order->lSaveScore > player.score - locked)
        return refuse(request, "下注或坐庄占用的金币不能存入。");
    moveToBank(request, player, order->lSaveScore);
}

void withdraw(const Request& request, Account& player) {
    const auto order = request.read<CMD_GR_BankTake>();
    if (!order || !request.check(order->lTakeScore > 0, "a withdrawal of nothing"))
        return;
    if (!request.check(player.opensBank(order->szInsurePass.view(), order->byLogonKind), "wrong bank password"))
        return refuse(request, "银行密码不正确。");
    if (order->lTakeScore > player.insure)
        return refuse(request, "您的银行存款不足。");
    moveToBank(request, player, -order->lTakeScore);
}

} // namespace

bool answerTableBank(const Request& request, Account& player, std::int64_t locked) {
    if (request.is(MAIN_GR_BANK, SUB_GR_BANK_QUERY))
        query(request, player);
    else if (request.is(MAIN_GR_BANK, SUB_GR_BANK_SAVE))
        deposit(request, player, locked);
    else if (request.is(MAIN_GR_BANK, SUB_GR_BANK_TAKE))
        withdraw(request, player);
    else
        return false;
    // True means that the message was the bank's, even if the order was refused or could not be
    // read.
    return true;
}

} // namespace practice
