// A scroll view that settles on whole pages, with an optional row of page dots. Horizontal pages follow one
// another to the right; vertical ones go downward from the container's origin, so page k shows at offset k times
// the view's height.
#pragma once

#include "engine/ScrollView.h"
#include "engine/Sprite.h"

class PagedScrollView : public engine::ScrollView {
public:
    using ScrollView::ScrollView;
    static PagedScrollView* create(engine::Size viewSize, engine::Node* container);

    /// Adds one dot for each page to the view's parent, centred under the view at height `y`.
    void enableIndicator(std::string normalPicture, std::string selectedPicture, int count, float y);

private:
    bool acceptsDrag() const override { return m_touchEnabled; }
    void dragBy(float distance) override;
    void dragEnded() override;

    /// The offsets of the first and the last page, the lower one first.
    std::pair<float, float> pageRange() const;
    void moveToPage(float seconds);
    void updateDots();

    float m_pageOffset = 0;
    bool m_touchEnabled = true;
    std::vector<engine::RefPtr<engine::Sprite>> m_dots;
    std::string m_normalDot;
    std::string m_selectedDot;
};
