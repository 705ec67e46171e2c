#include "Hall/Forms.h"

#include "Core/GlobalConfig.h"
#include "Core/GlobalUnit.h"
#include "Core/PopupLayer.h"
#include "net/NetUtil.h"
#include "net/PacketAide.h"

using namespace engine;

EditBox* addAccountBox(Node* page, Size size, Vec2 left, std::size_t maxLength, EditBox::InputMode mode) {
    EditBox* box = addEditBox(page, {size, kAccountInk, maxLength}, left);
    box->setAnchorPoint(anchor::Left);
    box->setInputMode(mode);
    return box;
}

void PasswordForm::build(Node* page, Size boxSize, std::span<const Vec2, 3> places, std::size_t maxLength) {
    const auto addBox = [&](Vec2 place) {
        EditBox* box = addAccountBox(page, boxSize, place, maxLength);
        box->setPassword(true);
        return box;
    };
    m_old = addBox(places[0]);
    m_new = addBox(places[1]);
    m_confirm = addBox(places[2]);
}

bool PasswordForm::check(std::string_view mismatchText) const {
    if (m_old->getText().empty())
        PopupLayer::showPopup(chinese("PasswordEmpty"));
    else if (newPassword().empty() || newPassword() != m_confirm->getText())
        PopupLayer::showPopup(mismatchText);
    else
        return true;
    return false;
}

CMD_ModifyLogonPass PasswordForm::request() const {
    return {session().m_UserData.dwUserID, NetUtil::md5(newPassword()), NetUtil::md5(m_old->getText())};
}

void PasswordForm::clear() {
    for (EditBox* box : {m_old, m_new, m_confirm})
        box->setText({});
}

void DetailsForm::send(NetDelegate& connection) const {
    const tagUserData& user = session().m_UserData;
    const CMD_ModifyPersonalInfo head{user.cbGender, user.dwUserID, user.szPassword};
    CSendPacketHelper message(wire::bytesOf(head));
    const auto add = [&message](const EditBox* box, PersonalField type, std::size_t fieldSize) {
        message.AddPacket(NetUtil::utf82ansi(box->getText(), fieldSize - 1), type);
    };
    add(realName, FIELD_REAL_NAME, sizeof(tagPersonalInfo::szRealName));
    add(passPortID, FIELD_PASSPORT_ID, sizeof(tagPersonalInfo::szPassPortID));
    add(phone, FIELD_MOBILE_PHONE, sizeof(tagPersonalInfo::szMobilePhone));
    add(fourth, FIELD_DESCRIBE4, sizeof(tagPersonalInfo::szDescribe4));
    connection.sendData(MAIN_HALL_USER, SUB_HALL_MODIFY_PERSONAL_INFO, message.GetMessage());
}
