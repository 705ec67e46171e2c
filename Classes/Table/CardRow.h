// A row of overlapping cards, of which the player can raise ("shoot") some by tapping or by dragging across them.
// It lies under the hand widgets of the ox tables and the landlord table. The table adds it at its own origin and
// places the cards through the benchmark point.
#pragma once

#include "engine/Sprite.h"

#include <optional>
#include <span>

enum enXCollocateMode { enXLeft, enXCenter, enXRight };
enum enYCollocateMode { enYBottom, enYCenter, enYTop };

struct tagCardItem {
    bool bShoot = false;
    std::uint8_t cbCardData = 0;
};

class CardRow : public engine::Node {
public:
    using Cards = std::vector<std::uint8_t>;

    // None of these three redraws; the next `SetCardData` does.
    void SetCardDistance(int xDistance, int yDistance, int shootDistance);
    /// The modes say which edge of the row, or its middle, lies on the point.
    void SetBenchmarkPos(engine::Vec2 point, enXCollocateMode xMode, enYCollocateMode yMode);
    /// Only the first so many cards are drawn.
    void SetShowCount(std::size_t count) { m_cbShowCount = count; }

    /// Shows these cards, all lowered. More than the row holds are refused with an assertion line.
    virtual bool SetCardData(std::span<const std::uint8_t> cards);
    Cards GetCardData() const;
    std::size_t GetCardCount() const { return m_CardItemArray.size(); }

    /// Lowers all cards, then raises one for each byte given. True when any card moved.
    bool SetShootCard(std::span<const std::uint8_t> cards);
    /// Raises the lowered and lowers the raised cards from `first` to `last`.
    void SetShootArea(std::size_t first, std::size_t last);
    Cards GetShootCard() const { return cardsWith(true); }
    Cards GetNoShootCard() const { return cardsWith(false); }
    std::size_t GetShootCount() const { return GetShootCardCount(true); }
    std::size_t GetShootCardCount(bool raised) const { return cardsWith(raised).size(); }
    /// Hears every change that the player makes to the selection.
    void onSelectionChanged(std::function<void()> handler) { m_onSelectionChanged = std::move(handler); }

    engine::Size GetControlSize() const;
    /// The row's bottom left corner.
    engine::Vec2 GetOriginPoint() const { return originAt(m_BenchmarkPos); }
    /// The index of the card under a point, where the player may pick one.
    std::optional<std::size_t> SwitchCardPoint(engine::Vec2 point) const;

    bool m_bHorizontal = true; ///< a vertical row goes upward and cannot be picked from
    bool m_bTouchEnabled = false;
    bool m_bShowFace = false; ///< otherwise every card shows its back

protected:
    /// A face is the frame `stem` + "_" + the card byte in decimal, the back `stem` + "_0", and the shade of a card
    /// under the finger `stem` + "Gray", unless `greyFrame` names another.
    CardRow(std::string stem, std::size_t capacity, std::string greyFrame = {});

    engine::Vec2 originAt(engine::Vec2 benchmark) const;
    engine::Vec2 positionOf(std::size_t index) const;
    engine::Sprite* cardSprite(std::size_t index) const { return m_pCardSprite[index]; }
    /// Brings the sprites into line with the items.
    void redraw();

    std::vector<tagCardItem> m_CardItemArray;
    int m_nXDistance = 22;

private:
    /// The cards on which the finger went down and over which it is now.
    struct Drag {
        std::size_t began;
        std::size_t current;
    };

    Cards cardsWith(bool raised) const;
    std::string pictureOf(std::uint8_t card) const;
    void ShowCardGray();
    void onTouchBegan(engine::Vec2 point);
    void onTouchMoved(engine::Vec2 point);
    void onTouchEnded();
    void endDrag();

    std::string m_stem;
    std::vector<engine::Sprite*> m_pCardSprite;
    std::vector<engine::Sprite*> m_pGraySprite;
    engine::Size m_CardSize;
    int m_nYDistance = 18;
    int m_nShootDistance = 20;
    std::size_t m_cbShowCount;
    engine::Vec2 m_BenchmarkPos;
    enXCollocateMode m_XCollocateMode = enXLeft;
    enYCollocateMode m_YCollocateMode = enYBottom;
    std::optional<Drag> m_drag;
    std::function<void()> m_onSelectionChanged;
};
