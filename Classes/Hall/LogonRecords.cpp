#include "Hall/LogonRecords.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/JavaBridge.h"
#include "base/Text.h"
#include "net/NetUtil.h"
#include "net/PacketAide.h"

namespace {

constexpr std::size_t kNameBytes = 32;
constexpr std::size_t kDeviceFields = 7;
constexpr std::uint16_t kMaleFace = 9;
constexpr std::uint16_t kFemaleFace = 18;

void hashDeviceFields(std::span<wire::Md5Text> hashes) {
    const std::vector<std::string> fields = base::split(getAndroidInfo(), '|');
    if (fields.size() != kDeviceFields)
        return;
    for (std::size_t index = 0; index < hashes.size(); ++index)
        if (!fields[index].empty())
            hashes[index] = NetUtil::md5(fields[index]);
}

std::string checkText(std::initializer_list<std::string_view> fields, std::span<const wire::Md5Text> deviceHashes) {
    std::string text;
    for (const std::string_view field : fields)
        text += field;
    for (const wire::Md5Text& hash : deviceHashes)
        text += hash.view();
    return NetUtil::md5(text);
}

std::uint32_t plazaId() {
    return CGlobalConfig::GetInstance()->GetOption("PlazaID").asInt();
}

bool hasSize(wire::Payload data, std::size_t longest) {
    return base::verify(data.size() >= 1 && data.size() <= longest, "a log-on field has a size that fits");
}

void storeField(tagUserData& user, const CRecvPacketHelper::Field& field) {
    switch (field.type) {
    case CMD_HallLogonSuccess::FIELD_EXTRA:
        if (const auto extra = field.data.exact<tagLogonExtra>()) {
            user.cbExtraKind = extra->cbExtraKind;
            user.szExtraData = extra->szExtraData;
        }
        break;
    case CMD_HallLogonSuccess::FIELD_SIGNATURE:
        if (hasSize(field.data, sizeof user.szSignature))
            user.szSignature = base::cutUtf8(NetUtil::ansi2utf8(field.data.text()), sizeof user.szSignature - 1);
        break;
    case CMD_HallLogonSuccess::FIELD_TICKET:
        if (hasSize(field.data, sizeof user.szLogonTicket))
            user.szLogonTicket = field.data.text();
        break;
    }
}

} // namespace

CMD_HallLogon makeLogonRequest(std::string_view account, std::string_view passwordHash, std::uint8_t logonKind) {
    CMD_HallLogon request;
    request.szMachineID = getMachineId();
    request.szPassMD5 = passwordHash;
    request.szAccounts = NetUtil::utf82ansi(account, kNameBytes);
    request.szPassPortID = session().m_PersonalInfo.szPassPortID;
    request.szLocalArea = session().m_szLocalArea;
    hashDeviceFields(request.szDeviceMD5);
    request.szRandomStr = checkText(
        {request.szAccounts.view(), request.szPassMD5.view(), request.szMachineID.view(), request.szPassPortID.view()},
        request.szDeviceMD5);
    request.byLogonKind = logonKind;
    request.dwPlazaID = plazaId();
    return request;
}

CMD_HallRegister makeRegisterRequest(std::string_view account, std::string_view nickname, std::string_view passwordHash,
                                     bool female, std::uint8_t logonKind) {
    const std::size_t nameBytes = logonKind == LOGON_KIND_VISITOR ? kNameBytes - 1 : kNameBytes;
    CMD_HallRegister request;
    request.szMachineID = getMachineId();
    request.szPassMD5 = passwordHash;
    request.szInsurePass = passwordHash;
    request.wFaceIndex = female ? kFemaleFace : kMaleFace;
    request.cbGender = female ? 0 : GENDER_MALE;
    request.szAccounts.fill(NetUtil::utf82ansi(account, nameBytes));
    request.szNickName.fill(NetUtil::utf82ansi(nickname, nameBytes));
    request.szMobilePhone = getPhoneNum();
    hashDeviceFields(request.szDeviceMD5);
    request.szRandomStr = checkText({request.szAccounts.view(), request.szNickName.view(), request.szMachineID.view(),
                                     request.szPassMD5.view(), request.szInsurePass.view()},
                                    request.szDeviceMD5);
    request.dwLogonKind = logonKind;
    request.dwPlazaID = plazaId();
    return request;
}

void storeLogonSuccess(const CMD_HallLogonSuccess& head, wire::Payload fields, std::uint32_t answeredBy) {
    session().SetHallAddresses(head.dwAddresses, head.dwAddressCount, answeredBy);

    tagUserData& user = session().m_UserData;
    user.wFaceIndex = head.wFaceIndex;
    user.dwUserID = head.dwUserID;
    user.dwGameID = head.dwGameID;
    user.dwExtraValue1 = head.dwExtraValue1;
    user.dwExtraValue2 = head.dwExtraValue2;
    user.dwExtraValue3 = head.dwExtraValue3;
    user.dwExtraID1 = head.dwExtraID1;
    user.dwExtraID2 = head.dwExtraID2;
    user.lScore = head.lScore;
    user.lInsure = head.lInsure;
    user.cbGender = head.cbGender;
    user.cbMemberLevel = head.cbMemberLevel;
    user.szAccounts = head.szAccounts;
    user.szNickName = head.szNickName;
    user.szExtraText = head.szExtraText;
    user.cbExtraFlag = head.cbExtraFlag;

    for (CRecvPacketHelper reader(fields); const auto field = reader.GetData();)
        storeField(user, *field);
}
