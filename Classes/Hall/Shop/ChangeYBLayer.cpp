/*
 * Takes a number of ingots, previews the coins it brings and hands it to the recharge dialog. The
 * preview is worked out when editing ends, not at each keystroke. Confirming reads the box again
 * and does not rely on the preview.
 */
#include "Hall/Shop/ChangeYBLayer.h"

#include "Core/Helpers.h"
#include "Core/PopupLayer.h"
#include "Core/Widgets.h"
#include "Hall/Shop/ReChargeLayer.h"
#include "base/Log.h"
#include "base/Saturating.h"
#include "base/Text.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr std::int64_t kCoinsPerIngot = 13000;
constexpr float kPreviewWidth = 230;

} // namespace

ChangeYBLayer* ChangeYBLayer::create(ReChargeLayer* recharge) {
    return engine::create<ChangeYBLayer>(&ChangeYBLayer::initWithRoom, recharge);
}

bool ChangeYBLayer::initWithRoom(ReChargeLayer* recharge) {
    if (!ShadeLayer::init())
        return false;
    m_recharge = recharge;
    const Rect back = addBackground("room/bg_ChangeYB.png")->getBoundingBox();
    m_ingots = addEditBox(this, {{168, 32}, kWhite, 16}, back.centre() + Vec2{55, 8});
    m_ingots->onEditingBegan([this] { editBoxEditingDidBegin(); });
    m_ingots->onEdited([this] { editBoxTextChanged(); });
    m_ingots->onEditingEnded([this] {
        editBoxEditingDidEnd();
        editBoxReturn();
    });
    m_preview = addLabel(this, "0", 22, kWhite, back.centre() + Vec2{-28, -26}, 1, anchor::Left);
    addButton(this, "room/bt_ChangeYB", {back.right() - 305, back.top() - 189}, [this] { onExchange(); });
    addButton(this, "room/bt_CancelChange", {back.right() - 131, back.top() - 189}, [this] { close(); });
    return true;
}

void ChangeYBLayer::editBoxEditingDidBegin() {
    base::log("editBox {} DidBegin.", fmt::ptr(m_ingots));
}

void ChangeYBLayer::editBoxTextChanged() {
    base::log("editBox {} TextChanged, text: {}", fmt::ptr(m_ingots), m_ingots->getText());
}

void ChangeYBLayer::editBoxEditingDidEnd() {
    // 3 ingots show 39000. The saturating product stops at the limit for a huge number instead of
    // wrapping round.
    m_preview->setString(MakeString(base::saturatingMultiply(base::parseInteger(m_ingots->getText()), kCoinsPerIngot)));
    // Shrinks a long number to the room available: a width of 460 is drawn at half size, while a
    // short number is never enlarged.
    m_preview->setScale(std::min(1.f, kPreviewWidth / m_preview->getContentSize().width));
}

void ChangeYBLayer::editBoxReturn() {
    base::log("editBox {} was returned.", fmt::ptr(m_ingots));
}

void ChangeYBLayer::onExchange() {
    // Closing comes before the test, so a refused number leaves only the message in view. The
    // typed text is kept in that case and cleared only after an exchange was passed on.
    close();
    const std::int64_t ingots = base::parseInteger(m_ingots->getText());
    // The range test makes the narrowing cast below lossless: 1 to 2147483647 is accepted.
    if (ingots <= 0 || !std::in_range<std::int32_t>(ingots)) {
        PopupLayer::showPopup(" 请填写兑换元宝数 ");
        return;
    }
    m_recharge->ChangeYB(static_cast<std::int32_t>(ingots));
    m_ingots->setText({});
    // Called by hand to bring the preview into line with the emptied box.
    editBoxEditingDidEnd();
}
