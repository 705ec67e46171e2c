/*
 * Runs three independent displays: a queue of text lines on a bar, a picture notice for announced
 * fish, and a blinking sign at a seat. The text keeps itself going, as ToShowNext schedules
 * FinishShow and FinishShow calls ToShowNext until the queue is empty.
 */
#include "Qisk/Message.h"

#include "Core/Widgets.h"
#include "Qisk/QiskGame.h"
#include "Table/Animation.h"

using namespace engine;

namespace NsQisk {

// The label is centred by the size of the bar, so m_bar has to be initialised before m_label.
Message::Message()
    : m_bar(hidden(addSprite(this, "qisk/gui/message_bg.png", visibleCentre() + Vec2{0, 60}))),
      m_label(QiskGame::createLabel(m_bar, "", 17, m_bar->getContentSize().centre())),
      m_notice(hidden(addSprite(this, {}, visibleCentre()))), m_noScore(hidden(addSprite(this, {}, visibleCentre()))) {}

void Message::AddMessage(std::string text) {
    m_lines.push_back(std::move(text));
    // Only a line that finds the queue empty starts the display. With others waiting, a FinishShow
    // is already scheduled and will reach it.
    if (m_lines.size() == 1)
        ToShowNext();
}

void Message::ToShowNext() {
    m_bar->setVisible(!m_lines.empty());
    if (m_lines.empty())
        return;
    m_label->setString(m_lines.front());
    scheduleOnce(&Message::FinishShow, 3);
}

void Message::FinishShow(float) {
    // The line leaves the queue only after its time, which keeps a shown line counted in
    // AddMessage.
    m_lines.pop_front();
    ToShowNext();
}

void Message::AddFish(FishKind kind) {
    constexpr const char* kNotices[] = {"notice_Shark.png", "notice_dragon.png", "notice_Penguin.png", "notice_zt.png"};
    if (!isAnnounced(kind))
        return;
    // The names stand in the order of the kinds from FISH_SHARK on: kind 18 takes index 1, the
    // dragon.
    m_notice->setPicture(std::string("qisk/gui/") + kNotices[kind - FISH_SHARK]);
    m_notice->setTextureRect({{}, {474, 84}});
    // A notice that replaces another gets its full time; one that follows soon after ends with the timer's second turn.
    if (m_notice->isVisible())
        unschedule(&Message::FinishFish);
    m_notice->setVisible(true);
    schedule(&Message::FinishFish, 5, 1);
}

void Message::showNoScore(Chair chair) {
    constexpr Vec2 kPlaces[GAME_PLAYER] = {{138, 96}, {369, 96}, {625, 96}, {620, 384}, {369, 384}, {138, 384}};
    // A chair that is not at the table leaves the sign where it was, but it is still shown.
    if (isChair(chair))
        m_noScore->setPosition(kPlaces[chair]);
    showFor(m_noScore, act::repeat(animate({"ani_noscore_", 2, 0.2f}), 5));
}

void Message::NoScore() {
    stopAndHide(m_noScore);
}

} // namespace NsQisk
