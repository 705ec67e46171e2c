#include "Hall/UserInfoCenter.h"

#include "Core/GlobalUnit.h"
#include "Hall/HallResult.h"
#include "Hall/Lobby.h"
#include "Hall/LoginScene.h"
#include "base/Text.h"
#include "net/NetUtil.h"
#include "net/PacketAide.h"

using namespace engine;
using InputMode = EditBox::InputMode;

namespace {

constexpr std::pair<const char*, float> kTabs[] = {{"BaseInfo", -127}, {"DetailInfo", -3}, {"ChangePassWord", 122}};
constexpr Vec2 kPasswordPlaces[] = {{-137, 51}, {-137, -12}, {-137, -75}};

using Mission = UserInfoCenter::Mission;

constexpr HallAnswer kAnswers[] = {
    {Mission::MISSION_BASE_INFO, kOperateSuccess},
    {Mission::MISSION_BASE_INFO, kOperateFailure},
    {Mission::MISSION_DETAILS, kOperateSuccess},
    {Mission::MISSION_DETAILS, kOperateFailure},
    {Mission::MISSION_PASSWORD, kOperateSuccess},
    {Mission::MISSION_PASSWORD, kOperateFailure},
    {Mission::MISSION_QUERY, {MAIN_HALL_USER, SUB_HALL_PERSONAL_INFO, sizeof(CMD_PersonalInfo)}},
    {Mission::MISSION_QUERY, kOperateFailure},
};

void storeField(tagPersonalInfo& info, std::uint16_t type, std::string_view text) {
    switch (type) {
    case FIELD_DESCRIBE2:
        info.szDescribe2 = text;
        break;
    case FIELD_DESCRIBE4:
        info.szDescribe4 = text;
        break;
    case FIELD_DESCRIBE5:
        info.szDescribe5 = text;
        break;
    case FIELD_DESCRIBE6:
        info.szDescribe6 = text;
        break;
    case FIELD_MOBILE_PHONE:
        info.szMobilePhone = text;
        break;
    case FIELD_REAL_NAME:
        info.szRealName = text;
        break;
    case FIELD_PASSPORT_ID:
        info.szPassPortID = text;
        break;
    }
}

void fillUnlessEmpty(EditBox* box, std::string_view text) {
    if (!text.empty())
        box->setText(text);
}

} // namespace

UserInfoCenter* UserInfoCenter::create(Lobby* lobby) {
    return engine::create<UserInfoCenter>(&UserInfoCenter::Init, lobby);
}

bool UserInfoCenter::Init(Lobby* lobby) {
    if (!ShadeLayer::init())
        return false;
    m_lobby = lobby;
    m_requester = HallRequester::addTo(this, *this, kAnswers, {});
    const Vec2 centre = addBackground("usercenter/m_picUserInfoBack_0.png")->getPosition();
    addButton(
        this, "usercenter/m_BaseInfoOkbtn", centre + Vec2{-70, -166}, [this] { onOk(); }, 5);
    addButton(
        this, "usercenter/m_BaseInfoCancelbtn", centre + Vec2{70, -166}, [this] { close(); }, 5);
    buildTabs();
    buildBasePage(m_tabs[PAGE_BASE].page);
    buildDetailPage(m_tabs[PAGE_DETAIL].page);
    m_passwords.build(m_tabs[PAGE_PASSWORD].page, {365, 40}, kPasswordPlaces, 16);
    // Whole and true from the start: should the query fail, OK would otherwise save a cut name and a wrong gender.
    UpdateUserInfo();
    return true;
}

void UserInfoCenter::buildTabs() {
    for (const Page page : {PAGE_BASE, PAGE_DETAIL, PAGE_PASSWORD}) {
        const auto& [name, x] = kTabs[page];
        const Vec2 place = visibleCentre() + Vec2{x, 105};
        Tab& tab = m_tabs[page];
        tab.mark = addSprite(this, fmt::format("usercenter/bt_{}S.png", name), place);
        tab.button = addButton(this, {fmt::format("usercenter/bt_{}H.png", name), {}}, place,
                               [this, page] { ShowPageInfo(page); });
        tab.page = add(Node::create(), visibleCentre());
        addSprite(tab.page, fmt::format("usercenter/m_picUserInfoBack_{}.png", page + 1), {0, -25});
    }
}

void UserInfoCenter::buildBasePage(Node* page) {
    constexpr Color kYellow{255, 255, 0};
    m_account = addLabel(page, {}, 20, kYellow, {-150, 48}, 0, anchor::Left);
    m_gameNumber = addLabel(page, {}, 20, kYellow, {111, 48}, 0, anchor::Left);
    m_nickname = addAccountBox(page, {157, 40}, {-147, -10}, 16);
    m_signature = addAccountBox(page, {375, 70}, {-147, -89}, 255, InputMode::MultiLine);

    const auto addGender = [page](float x) {
        return page->add(CheckBox::create("usercenter/chk_SexOff.png", "usercenter/chk_SexOn.png"), {x, -10});
    };
    m_male = addGender(89);
    m_female = addGender(180);
    makeRadioPair(m_male, m_female);
}

void UserInfoCenter::buildDetailPage(Node* page) {
    m_details = {addAccountBox(page, {364, 40}, {-137, 50}, DetailsForm::kRealNameLength),
                 addAccountBox(page, {364, 40}, {-137, -12}, DetailsForm::kPassPortLength),
                 addAccountBox(page, {133, 40}, {-138, -75}, DetailsForm::kPhoneLength, InputMode::PhoneNumber),
                 addAccountBox(page, {133, 40}, {93, -75}, DetailsForm::kFourthLength, InputMode::Numeric)};
}

void UserInfoCenter::open() {
    ShowPageInfo(PAGE_BASE);
    m_requester->activeMission(MISSION_QUERY);
}

void UserInfoCenter::close() {
    m_requester->cancel();
    ShadeLayer::close();
}

void UserInfoCenter::ShowPageInfo(Page page) {
    m_page = page;
    for (const Tab& tab : m_tabs) {
        const bool shown = &tab == &m_tabs[page];
        tab.mark->setVisible(shown);
        tab.page->setVisible(shown);
        tab.button->setVisible(!shown);
        tab.button->setEnabled(!shown);
    }
}

void UserInfoCenter::UpdateUserInfo() {
    const tagUserData& user = session().m_UserData;
    m_account->setString(NetUtil::ansi2utf8(user.szAccounts.view()));
    m_gameNumber->setString(std::to_string(user.dwGameID));
    m_nickname->setText(NetUtil::ansi2utf8(user.szNickName.view()));
    m_signature->setText(user.szSignature.view());
    if (user.cbGender == GENDER_MALE)
        chooseRadio(m_male, m_female);
    else
        chooseRadio(m_female, m_male);

    const tagPersonalInfo& info = session().m_PersonalInfo;
    fillUnlessEmpty(m_details.realName, NetUtil::ansi2utf8(info.szRealName.view()));
    fillUnlessEmpty(m_details.passPortID, info.szPassPortID.view());
    fillUnlessEmpty(m_details.phone, info.szMobilePhone.view());
    fillUnlessEmpty(m_details.fourth, info.szDescribe4.view());
}

void UserInfoCenter::onOk() {
    if (m_page == PAGE_BASE)
        m_requester->activeMission(MISSION_BASE_INFO);
    else if (m_page == PAGE_DETAIL)
        m_requester->activeMission(MISSION_DETAILS);
    else if (m_passwords.check("两次输入的新保险柜密码不一致，请重新输入！"))
        m_requester->activeMission(MISSION_PASSWORD, HallRequester::Repeat::Never);
}

std::uint8_t UserInfoCenter::chosenGender() const {
    return m_male->isSelected() ? GENDER_MALE : 0;
}

void UserInfoCenter::doMission(int mission) {
    const tagUserData& user = session().m_UserData;
    NetDelegate& connection = m_requester->connection();
    if (mission == MISSION_BASE_INFO)
        sendBaseInfo();
    else if (mission == MISSION_DETAILS)
        m_details.send(connection);
    else if (mission == MISSION_PASSWORD)
        connection.sendData(MAIN_HALL_USER, SUB_HALL_MODIFY_LOGON_PASS, m_passwords.request());
    else if (mission == MISSION_QUERY)
        connection.sendData(MAIN_HALL_USER, SUB_HALL_QUERY_PERSONAL_INFO,
                            CMD_QueryPersonalInfo{user.dwUserID, user.szPassword});
}

void UserInfoCenter::sendBaseInfo() {
    const tagUserData& user = session().m_UserData;
    CMD_ModifyBaseInfo request{.dwUserID = user.dwUserID, .cbGender = chosenGender(), .szPassword = user.szPassword};
    request.szNickName.fill(NetUtil::utf82ansi(m_nickname->getText(), sizeof request.szNickName));
    request.szSignature = NetUtil::utf82ansi(m_signature->getText(), sizeof request.szSignature - 1);
    m_requester->connection().sendData(MAIN_HALL_USER, SUB_HALL_MODIFY_BASE_INFO,
                                       wire::bytesOf(request).first(request.messageSize()));
}

void UserInfoCenter::onAnswer(int mission, TCP_Command command, wire::Payload payload) {
    m_requester->finish();
    switch (command.wSubCmdID) {
    case SUB_HALL_OPERATE_SUCCESS:
        return onResult(mission, payload);
    case SUB_HALL_OPERATE_FAILURE:
        return showResultText(payload);
    case SUB_HALL_PERSONAL_INFO:
        return onPersonalInfo(payload);
    }
}

// The request that it answers says what has changed.
void UserInfoCenter::onResult(int mission, wire::Payload payload) {
    const auto result = payload.padded<CMD_HallOperateResult>();
    const auto closeOnOk = [self = RefPtr(this)](int button) { self->OnModifyInfoSuccess(button); };
    if (result.lResultCode != 0)
        return showServerText(result.szDescribe.view(), closeOnOk);
    if (mission == MISSION_BASE_INFO)
        storeBaseInfo();
    else if (mission == MISSION_DETAILS)
        storeDetails();
    else
        storePassword();
    PopupLayer::showPopup("修改成功", POPUP_OK, closeOnOk);
}

void UserInfoCenter::onPersonalInfo(wire::Payload payload) {
    const auto head = payload.padded<CMD_PersonalInfo>();
    session().m_PersonalInfo.dwUserID = head.dwUserID;
    CRecvPacketHelper fields(payload.from(sizeof head));
    while (const auto field = fields.GetData())
        storeField(session().m_PersonalInfo, field->type, field->data.text());
    UpdateUserInfo();
}

void UserInfoCenter::storeBaseInfo() {
    tagUserData& user = session().m_UserData;
    user.szNickName = NetUtil::utf82ansi(m_nickname->getText(), sizeof user.szNickName - 1);
    user.szSignature = base::cutUtf8(m_signature->getText(), sizeof user.szSignature - 1);
    user.cbGender = chosenGender();
    m_lobby->updateUserInfo();
}

void UserInfoCenter::storeDetails() {
    tagPersonalInfo& info = session().m_PersonalInfo;
    info.szRealName = NetUtil::utf82ansi(m_details.realName->getText(), sizeof info.szRealName - 1);
    info.szPassPortID = m_details.passPortID->getText();
    info.szMobilePhone = m_details.phone->getText();
    info.szDescribe4 = m_details.fourth->getText();
}

void UserInfoCenter::storePassword() {
    const std::string hash = NetUtil::md5(m_passwords.newPassword());
    if (session().m_byLogonKind != LOGON_KIND_WECHAT)
        session().m_UserData.szPassword = hash;
    if (session().m_byLogonKind == LOGON_KIND_ACCOUNT)
        Login::GetInstance()->passwordChanged(hash);
    m_passwords.clear();
}

void UserInfoCenter::OnModifyInfoSuccess(int) {
    close();
}
