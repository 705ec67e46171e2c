/*
 * Lets a player read and change their own account. The requests carry a user id and a password
 * hash, and `owner` turns these into the account or sends the refusal, so a handler that gets null
 * just returns. Changes are written straight into the shared account and then confirmed.
 */
#include "net/PacketAide.h"
#include "practice-server/hall/Hall.h"
#include "protocol/Account.h"

namespace practice::hall {

namespace {

/// The account, when the hash is that password of it; otherwise the request has been refused.
Account* owner(const Request& request, std::uint32_t userID, const wire::Md5Text& hash,
               std::string Account::*password = &Account::password) {
    // An unknown user id and a wrong hash get the same answer.
    Account* account = request.world.accounts.find(&Account::userID, userID);
    if (account && account->*password == hash.view())
        return account;
    request.refuse("wrong password", SUB_HALL_OPERATE_FAILURE, "密码不正确，请查证后再试。");
    return nullptr;
}

void confirm(const Request& request) {
    request.client.sendResult(MAIN_HALL_USER, SUB_HALL_OPERATE_SUCCESS, 0, "修改成功。");
}

} // namespace

void changePassword(const Request& request) {
    // A pointer to the member serves both the check of the old hash and the storing of the new
    // one, so the two cannot touch different passwords.
    const auto password = request.sub == SUB_HALL_MODIFY_LOGON_PASS ? &Account::password : &Account::bankPassword;
    const auto record = request.read<CMD_ModifyLogonPass>();
    if (Account* account = record ? owner(request, record->dwUserID, record->szOldPass, password) : nullptr) {
        account->*password = record->szNewPass.view();
        confirm(request);
    }
}

void changeBaseInfo(const Request& request) {
    // The expected length is asked of the record itself, so the record has to be read before its
    // size can be checked.
    const auto record = request.payload.padded<CMD_ModifyBaseInfo>();
    Account* account =
        request.hasSize(record.messageSize()) ? owner(request, record.dwUserID, record.szPassword) : nullptr;
    if (!account)
        return;
    const std::string nickname = fromWire(record.szNickName);
    // Finding the player's own account is no clash: they may keep their nickname and change only
    // the signature or the gender.
    const Account* namesake = request.world.accounts.find(&Account::nickname, nickname);
    if (nickname.empty() || (namesake && namesake != account))
        return request.refuse("nickname empty or taken", SUB_HALL_OPERATE_FAILURE, "此昵称不能使用，请换一个昵称。");
    account->nickname = nickname;
    account->signature = fromWire(record.szSignature);
    account->gender = record.cbGender;
    confirm(request);
}

void changeDetails(const Request& request) {
    const auto head = request.payload.padded<CMD_ModifyPersonalInfo>();
    Account* account = owner(request, head.dwUserID, head.szPassword);
    if (!account)
        return;
    // The new set replaces the old one: a field that the client leaves out is gone, and of two
    // with the same type the later one stays.
    account->details.clear();
    CRecvPacketHelper fields(request.payload.from(sizeof head));
    while (const auto field = fields.GetData())
        account->details[field->type] = NetUtil::ansi2utf8(field->data.text());
    confirm(request);
}

void sendDetails(const Request& request) {
    const auto query = request.read<CMD_QueryPersonalInfo>();
    const Account* account = query ? owner(request, query->dwUserID, query->szPassword) : nullptr;
    if (!account)
        return;
    // The texts go out under the same type numbers that `changeDetails` stored them by.
    const CMD_PersonalInfo head{account->userID};
    CSendPacketHelper message(wire::bytesOf(head));
    for (const auto& [type, text] : account->details)
        message.AddPacket(NetUtil::utf82ansi(text), type);
    request.client.send(MAIN_HALL_USER, SUB_HALL_PERSONAL_INFO, message.GetMessage());
}

} // namespace practice::hall
