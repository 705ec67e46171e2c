// The cards of the stud table: what each chair holds, the deal that shows them one by one, and the peek at a hidden
// card. The table owns it; the layout owns the nodes. Every chair passed in is at the table.
#pragma once

#include "engine/Sprite.h"
#include "protocol/Gangwu.h"

#include <deque>

class GangwuCards {
public:
    using Chair = std::uint16_t;
    static constexpr std::uint16_t kOwnView = 1;

    struct Hooks {
        std::function<std::uint16_t(Chair)> viewOf;
        std::function<void()> onChanged;
        std::function<void()> onCoverTouched;
    };

    /// The seat panels are by view.
    GangwuCards(const std::array<engine::Node*, NsGangwu::kChairs>& seats, Hooks hooks);

    /// Takes all cards away, the queued ones too, and covers the own hidden card.
    void clear();
    /// Puts a card behind those shown and queued. A sixth is dropped.
    void queue(Chair chair, std::uint8_t card);
    void restore(Chair chair, const NsGangwu::Hand& cards, std::size_t count);
    /// Deals what is queued, or redraws what has been dealt.
    void SendCard(bool animated);
    void giveUp(Chair chair);
    bool hasGivenUp(Chair chair) const { return chair == m_wGiveUpUser; }
    /// Turns the hidden cards up, as soon as the deal is over.
    void reveal(const NsGangwu::ByteByChair& hiddenCards);
    void peek(Chair chair);
    std::size_t shownCount(Chair chair) const { return m_nCardCount[chair]; }

private:
    struct Row {
        Row(engine::Node* seat, float scale);
        void endPeek();

        engine::Node* panel;
        std::array<engine::Sprite*, NsGangwu::kHandSize> places{};
        engine::Sprite* cover;
        engine::Node* peekPanel;
        engine::Sprite* peekFace;
        engine::Sprite* peekBack;
    };

    Row& rowOf(Chair chair) { return m_rows.at(m_hooks.viewOf(chair)); }
    void drawCard(Chair chair, std::size_t place);
    void PickCardForSingle();
    void stopDealing();
    void uncover();

    Hooks m_hooks;
    std::array<Row, NsGangwu::kChairs> m_rows; ///< by view
    std::array<NsGangwu::Hand, NsGangwu::kChairs> m_cbHandCard{};
    std::array<std::size_t, NsGangwu::kChairs> m_nCardCount{};
    std::deque<Chair> m_vecDispCard; ///< who gets a card next
    bool m_bDealing = false;
    bool m_roundIsOver = false;
    Chair m_wGiveUpUser = INVALID_CHAIR;
};
