/*
 * Turns a log-on or a registration into either a refusal or a welcome. Both entry points read
 * their record and have its version and digest checked before they look at its contents. A log-on
 * and a visitor's registration then go through the password check in `admit`, while an ordinary
 * registration creates the account and is welcomed directly. They share the accounts in
 * `request.world`, and the ticket that goes out with the welcome is what a room compares at its
 * own log-on.
 */
#include "net/PacketAide.h"
#include "practice-server/hall/Hall.h"
#include "protocol/Hall.h"

namespace practice::hall {

namespace {

constexpr std::uint32_t kLoopbackOnTheWire = 0x0100007F;

void refuse(const Request& request, std::string_view what, std::string_view text) {
    request.refuse(what, SUB_HALL_LOGON_FAILURE, text);
}

/// Checks what both requests have: the version, and the digest of their own `texts` and the device hashes.
template <class Record>
bool isGenuine(const Request& request, const Record& record, std::initializer_list<std::string_view> texts) {
    // The texts are joined without separators, so the order in the caller's list is part of the
    // check: "ab" and "c" are digested as "abc", but "c" and "ab" as "cab". The device hashes come
    // last.
    std::string signedText;
    for (const std::string_view text : texts)
        signedText += text;
    for (const wire::Md5Text& hash : record.szDeviceMD5)
        signedText += hash.view();

    // The version goes first, so a client that fails both tests is told to update.
    if (record.dwClientVersion != kClientVersion)
        refuse(request, "wrong client version", "客户端版本不符，请更新后再试。");
    else if (record.szRandomStr.view() != NetUtil::md5(signedText))
        refuse(request, "wrong check text", "登录信息校验失败，请重新登录。");
    else
        return true;
    return false;
}

void welcome(const Request& request, const Account& account) {
    const CMD_HallLogonSuccess success{.wFaceIndex = account.face,
                                       .dwUserID = account.userID,
                                       .dwGameID = account.gameID,
                                       .lScore = account.score,
                                       .lInsure = account.insure,
                                       .cbGender = account.gender,
                                       .cbMemberLevel = account.memberLevel,
                                       .szAccounts = toWire<32>(account.name),
                                       .szNickName = toWire<32>(account.nickname),
                                       .dwAddressCount = 1,
                                       .dwAddresses = {kLoopbackOnTheWire}};
    // The fixed record leads, and the ticket and the signature follow it as tagged fields. The
    // room list is a separate message, sent after this one.
    CSendPacketHelper message(wire::bytesOf(success));
    message.AddPacket(account.ticket, CMD_HallLogonSuccess::FIELD_TICKET);
    message.AddPacket(NetUtil::utf82ansi(account.signature), CMD_HallLogonSuccess::FIELD_SIGNATURE);
    request.client.send(MAIN_HALL_LOGON, SUB_HALL_LOGON_SUCCESS, message.GetMessage());
    sendRoomList(request);
}

// `account` is null when the caller's search found nobody. `password` is the hash text from the
// record, and `addAccount` stored the same form, so the two are compared as text.
void admit(const Request& request, const Account* account, std::string_view password) {
    if (!account)
        refuse(request, "unknown account", "帐号不存在，请查证后再试，或先注册。");
    else if (account->password != password)
        refuse(request, "wrong password", "密码不正确，请查证后再试。");
    else
        welcome(request, *account);
}

// Looks for no duplicates itself: its callers have searched before they come here.
Account& addAccount(const Request& request, const CMD_HallRegister& record) {
    Account& account = request.world.accounts.add(fromWire(record.szAccounts), fromWire(record.szNickName),
                                                  std::string(record.szPassMD5.view()));
    account.bankPassword = record.szInsurePass.view();
    account.face = record.wFaceIndex;
    account.gender = record.cbGender;
    return account;
}

/// A visitor's account is named after the machine, and is made at the first visit.
void admitVisitor(const Request& request, const CMD_HallRegister& record) {
    Account* account = request.world.accounts.find(&Account::name, fromWire(record.szAccounts));
    if (!account) {
        // The new account takes its password from this same record, so `admit` lets a first visit
        // through; on later visits the stored one must match. The nickname from the record gives
        // way to one made of the user id, such as 游客1001 for id 1001.
        account = &addAccount(request, record);
        account->nickname = fmt::format("游客{}", account->userID);
    }
    admit(request, account, record.szPassMD5.view());
}

} // namespace

void logOn(const Request& request) {
    const auto record = request.read<CMD_HallLogon>();
    if (!record || !isGenuine(request, *record,
                              {record->szAccounts.view(), record->szPassMD5.view(), record->szMachineID.view(),
                               record->szPassPortID.view()}))
        return;
    // Both kinds are looked up by account name in the same way. Visitors come in through
    // `registerPlayer`.
    if (record->byLogonKind != LOGON_KIND_ACCOUNT && record->byLogonKind != LOGON_KIND_WECHAT)
        return refuse(request, "wrong log-on kind", "不支持这种登录方式。");
    admit(request, request.world.accounts.find(&Account::name, fromWire(record->szAccounts)), record->szPassMD5.view());
}

void registerPlayer(const Request& request) {
    const auto record = request.read<CMD_HallRegister>();
    if (!record || !isGenuine(request, *record,
                              {record->szAccounts.view(), record->szNickName.view(), record->szMachineID.view(),
                               record->szPassMD5.view(), record->szInsurePass.view()}))
        return;
    // The digest covered the texts as they came. The converted ones are what the accounts are
    // searched by.
    const std::string name = fromWire(record->szAccounts);
    const std::string nickname = fromWire(record->szNickName);
    if (name.empty() || nickname.empty() || record->szPassMD5.empty())
        return refuse(request, "incomplete registration", "帐号、昵称和密码都不能为空。");
    // Has to come before the search for a taken name, or a visitor's second visit would be refused
    // as a duplicate.
    if (record->dwLogonKind == LOGON_KIND_VISITOR)
        return admitVisitor(request, *record);
    if (record->dwLogonKind != LOGON_KIND_ACCOUNT)
        return refuse(request, "wrong log-on kind", "不支持这种登录方式。");
    if (request.world.accounts.find(&Account::name, name))
        return refuse(request, "account name taken", "此帐号已被注册，请换一个帐号。");
    if (request.world.accounts.find(&Account::nickname, nickname))
        return refuse(request, "nickname taken", "此昵称已被使用，请换一个昵称。");
    welcome(request, addAccount(request, *record));
}

} // namespace practice::hall
