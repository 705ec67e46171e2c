// Helps the player to make an ox of the own five cards and to open them: the counting panel, the prompt and open
// buttons, and the opening that happens by itself when time is up. The table owns it.
#pragma once

#include "OxTable/OxPlace.h"
#include "protocol/OxTable.h"

class OxArranger : public engine::Node {
public:
    using Hand = CGameLogic::Hand;
    using Sender = std::function<void(const NsOxTable::CMD_C_OxCard&)>;

    OxArranger(const OxVariant& variant, OxPlace& ownPlace, Sender send);

    /// Lays the cards out for picking. A special hand is opened as it lies, whatever the player has picked.
    void begin(const Hand& cards, std::optional<std::uint8_t> specialType = std::nullopt);
    void openAfter(float seconds);
    /// A special hand needs no arranging.
    void openSpecial(const Hand& cards, std::uint8_t type);
    /// The server says that the own cards are open, which it may have decided by itself.
    void onOpenNotice(bool withOx);
    /// Takes the big cards, the panel and the buttons away.
    void end();

private:
    void OnMessageLeftHitCard();
    void menuPrompt();
    void menuOpen();
    void onTimeOpenCard(float);
    /// Selects the ox; false when the hand holds none.
    bool OnHintOx();
    void OnOpenCard();
    void OnNoOx();

    /// The cards with the ox first, when three selected ones are an ox or two selected ones leave one.
    std::optional<Hand> groupedBySelection() const;
    void open(const Hand& cards, bool withOx, std::uint8_t type);
    void showCounts(std::span<const std::uint8_t> selected);
    void showHint(std::optional<int> points);
    void showButtons(bool shown);

    const OxVariant& m_variant;
    OxPlace& m_place;
    Sender m_send;
    Hand m_cards{};
    std::optional<std::uint8_t> m_specialType;
    engine::Node* m_panel;
    engine::Node* m_counts;
    engine::Sprite* m_hint;
    engine::Button* m_prompt;
    engine::Button* m_open;
};
