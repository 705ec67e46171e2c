// The three-card poker table's set pieces: the duel of two compared hands, the flashing before an open, and the Xijin
// bonus. The table owns them; each keeps its timers on a node of the layout.
#pragma once

#include "Zajinhua/ZajinhuaHand.h"
#include "engine/Label.h"

class CompareShow {
public:
    struct Duellist {
        ZajinhuaHand* hand = nullptr;
        std::uint16_t view = 0;
        bool loses = false;
    };

    CompareShow(engine::Node* panel, std::function<void()> onFinished);

    void PerformCompareCard(const std::array<Duellist, 2>& duellists);
    /// Puts the hands back on their seats at once, with the loser marked, and does not report the end.
    void stop();

private:
    struct Side {
        explicit Side(engine::Node* panel);
        /// The stroke that hits the loser, from step 0 on; a negative step hides it.
        void showStroke(int step);

        ThreeCards cards;
        engine::AtlasLabel* light;
        std::array<engine::Node*, 2> crosses;
        Duellist duellist;
    };

    void CardMoveToComp();
    void ShowCompLight();
    void CardMoveToHand();

    engine::Node* m_panel;
    std::array<Side, 2> m_sides;
    std::function<void()> m_onFinished;
    int m_lightStep = 0;
};

class FlashShow {
public:
    using Hands = std::function<std::vector<ZajinhuaHand*>()>;

    /// `playing` names the hands that are still in the round.
    FlashShow(engine::Node* timerHost, Hands playing) : m_host(timerHost), m_playing(std::move(playing)) {}

    void PlayFlashCard(std::function<void()> onFinished);
    void stop();

private:
    void FlashCardTime();

    engine::Node* m_host;
    Hands m_playing;
    std::function<void()> m_onFinished;
    int m_ticks = 0;
};

class XijinShow {
public:
    /// The atlas's ten digits are the frames of the animation.
    explicit XijinShow(engine::AtlasLabel* atlas);

    void PlayXijinAction();
    void stop();

private:
    void XijinTime();

    engine::AtlasLabel* m_atlas;
    int m_count = 0;
};
