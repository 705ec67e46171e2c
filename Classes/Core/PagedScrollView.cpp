#include "Core/PagedScrollView.h"

#include "Core/Widgets.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSpringBackSeconds = 0.1f;
constexpr float kSecondsPerPage = 0.3f;
constexpr float kTurningShare = 1.f / 20;

} // namespace

PagedScrollView* PagedScrollView::create(Size viewSize, Node* container) {
    return make<PagedScrollView>(viewSize, container);
}

void PagedScrollView::enableIndicator(std::string normalPicture, std::string selectedPicture, int count, float y) {
    constexpr int kNominalStep = 39;
    constexpr float kGap = 15;
    for (Sprite* dot : std::exchange(m_dots, {}))
        dot->removeFromParent();
    m_normalDot = std::move(normalPicture);
    m_selectedDot = std::move(selectedPicture);

    const auto rowWidth = static_cast<float>((count - 1) * kNominalStep);
    float x = getPosition().x + std::trunc((getContentSize().width - rowWidth) / 2 - 10);
    for (int page = 0; page < count; ++page) {
        m_dots.emplace_back(addSprite(getParent(), m_normalDot, {x, y}, 1));
        x += m_dots.back()->getContentSize().width + kGap;
    }
    updateDots();
}

std::pair<float, float> PagedScrollView::pageRange() const {
    return getDirection() == Direction::Horizontal ? std::pair(lowestOffset(), 0.f) : std::pair(0.f, -lowestOffset());
}

void PagedScrollView::dragBy(float distance) {
    getContainer()->setPosition(withOffset(offset() + distance));
}

void PagedScrollView::dragEnded() {
    const auto [lowest, highest] = pageRange();
    const float page = along(getContentSize());
    const float nearest = std::clamp(offset(), lowest, highest);
    const bool atAnEnd = nearest == lowest || (nearest == highest && getDirection() == Direction::Horizontal);
    if (atAnEnd) {
        m_pageOffset = nearest;
        return moveToPage(kSpringBackSeconds);
    }
    const float dragged = std::trunc(offset() - m_pageOffset);
    if (std::abs(dragged) >= page * kTurningShare)
        m_pageOffset = std::clamp(m_pageOffset + std::copysign(page, dragged), lowest, highest);
    moveToPage(kSecondsPerPage / page * std::abs(m_pageOffset - offset()));
}

void PagedScrollView::moveToPage(float seconds) {
    if (offset() == m_pageOffset)
        return updateDots();
    m_touchEnabled = false;
    getContainer()->runAction(act::sequence({act::moveTo(seconds, withOffset(m_pageOffset)), act::call([this] {
                                                 m_touchEnabled = true;
                                                 updateDots();
                                             })}));
}

void PagedScrollView::updateDots() {
    const long page = std::lround(std::abs(m_pageOffset) / along(getContentSize()));
    for (long index = 0; index < std::ssize(m_dots); ++index)
        m_dots[index]->setPicture(index == page ? m_selectedDot : m_normalDot);
}
