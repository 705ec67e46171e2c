// What the fishing table tells the player: lines of text, the arrival of a big fish, and an empty cannon. The
// controller owns it.
#pragma once

#include "Qisk/QiskRules.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <deque>

namespace NsQisk {

class Message : public engine::Layer {
public:
    Message();

    /// The lines, in UTF-8, are shown one after another for three seconds each.
    void AddMessage(std::string text);
    /// Most kinds get no notice.
    void AddFish(FishKind kind);
    void showNoScore(Chair chair);
    void NoScore();

private:
    void ToShowNext();
    void FinishShow(float);
    void FinishFish(float) { m_notice->setVisible(false); }

    engine::Sprite* m_bar;
    engine::Label* m_label;
    engine::Sprite* m_notice;
    engine::Sprite* m_noScore;
    std::deque<std::string> m_lines; ///< the first is the one shown
};

} // namespace NsQisk
