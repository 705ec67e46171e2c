#include "Hall/AuthenticLayer.h"

#include "Core/GlobalUnit.h"
#include "Core/PopupLayer.h"
#include "Core/Widgets.h"
#include "Hall/LoginScene.h"
#include "Hall/PassPortID.h"
#include "base/Clock.h"
#include "base/Random.h"

using namespace engine;

namespace {

constexpr std::string_view identy_str = "1234567890abcdefghijklmnopqrstuvwxyz";
constexpr float kCaptchaStep = 32;

bool equalIgnoringCase(std::string_view typed, std::string_view lowerCase) {
    return std::ranges::equal(typed, lowerCase, {}, [](unsigned char letter) { return std::tolower(letter); });
}

} // namespace

AuthenticLayer* AuthenticLayer::create(Login* login) {
    return engine::create<AuthenticLayer>(&AuthenticLayer::initWithRoom, login);
}

bool AuthenticLayer::initWithRoom(Login* login) {
    if (!ShadeLayer::init())
        return false;
    m_login = login;
    const Vec2 centre = addBackground("room/bg_IDAuthentication.png")->getPosition();
    m_idBox = addEditBox(this, {{348, 38}, kFormInk, 18}, centre + Vec2{40, 50});
    m_captchaBox = addEditBox(this, {{175, 38}, kFormInk, 4}, centre + Vec2{-46, -15});
    m_captchaBox->setPlaceHolder(" 点图片换验证码 ");

    const Vec2 captcha = centre + Vec2{123, -15};
    for (std::size_t index = 0; index < m_captchaSprites.size(); ++index)
        m_captchaSprites[index] =
            addSprite(this, {}, captcha + Vec2{(static_cast<float>(index) - 1.5f) * kCaptchaStep, 0});
    Button* cover = addButton(
        this, {"room/bt_LoginChangeYZ.png", {}}, captcha, [this] { onMenuChange(); }, 110);
    cover->setNineSlice(true);
    cover->setContentSize({4 * kCaptchaStep + 10, 48});
    hidden(addButton(this, "room/bt_ChangeIdentify", captcha, [this] { onMenuChange(); }))->setEnabled(false);

    addButton(this, "common/bt_DlgOk", centre + Vec2{-80, -95}, [this] { onMenuOK(); });
    addButton(this, "common/bt_DlgCancel", centre + Vec2{80, -95}, [this] { onMenuCancel(); });
    onMenuChange();
    return true;
}

void AuthenticLayer::onMenuChange() {
    base::Random random(base::clock::seconds());
    m_captcha.clear();
    for (Sprite* sprite : m_captchaSprites) {
        m_captcha += identy_str[random() % identy_str.size()];
        sprite->setPicture(fmt::format("pic_VCode_{}", m_captcha.back()));
    }
}

void AuthenticLayer::onMenuOK() {
    if (const auto fault = EfficacyPassPortID(m_idBox->getText())) {
        PopupLayer::showPopup(*fault);
        return;
    }
    if (!equalIgnoringCase(m_captchaBox->getText(), m_captcha)) {
        PopupLayer::showPopup(" 验证码输入错误，请重新输入 ");
        return onMenuChange();
    }
    session().m_PersonalInfo.szPassPortID = m_idBox->getText();
    close();
    m_login->activeMission(session().m_byLogonKind == LOGON_KIND_WECHAT ? MISSION_WECHAT_LOGON : MISSION_ACCOUNT_LOGON);
}
