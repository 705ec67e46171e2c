/*
 * Builds the registration form and checks it when the player confirms. The checks run in a fixed
 * order and only the first fault is shown; with no fault the log-on scene is told to start the
 * registration mission. The typed text stays in the edit boxes and is read from them each time it
 * is needed.
 */
#include "Hall/RegisterLayer.h"

#include "Core/GlobalConfig.h"
#include "Core/PopupLayer.h"
#include "Core/WebLayer.h"
#include "Core/Widgets.h"
#include "Hall/LoginScene.h"

using namespace engine;

namespace {

// Counted in bytes, not characters: in UTF-8 two Chinese characters already make six.
constexpr std::size_t kShortestAccountBytes = 6;

bool hasSpace(const std::string& text) {
    return text.find(' ') != std::string::npos;
}

} // namespace

RegisterLayer* RegisterLayer::create(Login* login) {
    return engine::create<RegisterLayer>(&RegisterLayer::initWithLogin, login);
}

bool RegisterLayer::initWithLogin(Login* login) {
    if (!ShadeLayer::init())
        return false;
    m_login = login;
    const Vec2 centre = addBackground("login/bg_Register.png")->getPosition();
    const EditStyle style{{334, 40}, {255, 251, 2}, 16};
    m_accountBox = addEditBox(this, style, centre + Vec2{48, 126});
    m_nicknameBox = addEditBox(this, style, centre + Vec2{48, 68});
    m_passwordBox = addEditBox(this, style, centre + Vec2{48, 11});
    m_passwordBox->setPassword(true);
    buildGenderRow();

    m_agreementCheck =
        add(CheckBox::create("login/chk_AgreementOff.png", "login/chk_AgreementOn.png"), centre + Vec2{-99, -95});
    m_agreementCheck->setSelected(true);
    addButton(this, "login/bt_AgreementWeb", centre + Vec2{95, -96}, [this] { showAgreement(); });
    addButton(this, "login/bt_RegOk", centre + Vec2{0, -159}, [this] { submit(); });
    addButton(this, "common/bt_Back", centre + Vec2{-276, 212}, [this] { close(); });
    return true;
}

void RegisterLayer::buildGenderRow() {
    const auto addChoice = [this](float checkX, const char* caption, float captionX) {
        addSprite(this, caption, visibleCentre() + Vec2{captionX, -49});
        return add(CheckBox::create("login/chk_SexOff.png", "login/chk_SexOn.png"),
                   visibleCentre() + Vec2{checkX, -49});
    };
    m_maleCheck = addChoice(-88, "login/pic_Boy.png", -36);
    // Only the male box is kept, because isFemale takes the other choice to be its opposite.
    makeRadioPair(m_maleCheck, addChoice(41, "login/pic_Girl.png", 89));
}

// The order decides which message wins: an account of a single space is told about the space, not
// about its length. An empty result means that the form may be sent.
std::optional<std::string> RegisterLayer::findFault() const {
    if (hasSpace(getAccount()))
        return " 账号名不能存在空格 ";
    if (getAccount().empty())
        return chinese("AccountEmpty");
    if (getAccount().size() < kShortestAccountBytes)
        return chinese("AccountLength");
    if (hasSpace(getNickname()))
        return " 昵称中不能存在空格 ";
    if (getNickname().empty())
        return chinese("NicknameEmpty");
    if (getPassword().empty())
        return chinese("PasswordEmpty");
    if (!m_agreementCheck->isSelected())
        return chinese("SelectAgreeMent");
    return std::nullopt;
}

void RegisterLayer::submit() {
    if (const auto fault = findFault())
        PopupLayer::showPopup(*fault);
    else
        m_login->logOnAfresh(MISSION_REGISTER);
}

void RegisterLayer::showAgreement() {
    // The page is made at the first press and kept for later ones. It becomes a child of the
    // log-on scene, not of this layer, while the file is loaded anew at each press.
    if (!m_agreementPage)
        m_agreementPage = m_login->add(WebLayer::create("login/browser_title_agreement.png"), {}, WebLayer::kZOrder);
    m_agreementPage->loadFile("GameRulePage/Service.html");
}
