#include "Core/PopupLayer.h"

#include "Core/Widgets.h"
#include "engine/Director.h"

#include <bit>
#include <cmath>

using namespace engine;

namespace {

constexpr int kZOrder = 100;
constexpr float kButtonSpacing = 140;

constexpr std::pair<PopupButton, const char*> kButtons[] = {{POPUP_OK, "common/bt_DlgOk"},
                                                            {POPUP_CANCEL, "common/bt_DlgCancel"},
                                                            {POPUP_LOW_COIN, "common/bt_DlgLowGet"},
                                                            {POPUP_BANK, "common/bt_DlgBank"}};

} // namespace

PopupLayer::~PopupLayer() {
    if (_instance == this)
        _instance = nullptr;
}

PopupLayer* PopupLayer::create(std::string_view text, int buttons, Callback callback) {
    return engine::create<PopupLayer>(&PopupLayer::initWith, text, buttons, std::move(callback));
}

PopupLayer* PopupLayer::showPopup(std::string_view text, int buttons, Callback callback) {
    return replace(text, buttons, std::move(callback), false);
}

void PopupLayer::showUnlessShown(std::string_view text, int buttons, Callback callback) {
    if (!_instance || _instance->m_answered)
        showPopup(text, buttons, std::move(callback));
}

PopupLayer* PopupLayer::showKept(std::string_view text, int buttons, Callback callback) {
    return replace(text, buttons, std::move(callback), true);
}

void PopupLayer::showKeptNext(std::string_view text, int buttons, Callback callback) {
    if (!_instance || _instance->m_answered || _instance->getParent() != director().getRunningScene())
        showKept(text, buttons, std::move(callback));
    else
        _instance->m_waiting.insert(_instance->m_waiting.begin(), {std::string(text), buttons, std::move(callback)});
}

bool PopupLayer::holdsKept() {
    return _instance && ((_instance->m_kept && !_instance->m_answered) || !_instance->m_waiting.empty());
}

PopupLayer* PopupLayer::replace(std::string_view text, int buttons, Callback callback, bool kept) {
    Scene* scene = director().getRunningScene();
    if (!scene)
        return nullptr;
    std::vector<Waiting> waiting;
    if (_instance) {
        // The callbacks of kept boxes belong to the screen that showed them, and never come back on another one.
        const bool sameScene = _instance->getParent() == scene;
        std::vector<Waiting> handed = _instance->giveWay();
        if (sameScene)
            waiting = std::move(handed);
    }
    return show(*scene, {std::string(text), buttons, std::move(callback)}, kept, std::move(waiting));
}

PopupLayer* PopupLayer::show(Node& parent, Waiting box, bool kept, std::vector<Waiting> waiting) {
    PopupLayer* shown = parent.add(create(box.text, box.buttons, std::move(box.callback)), {}, kZOrder);
    shown->m_kept = kept;
    shown->m_waiting = std::move(waiting);
    return _instance = shown;
}

std::vector<PopupLayer::Waiting> PopupLayer::giveWay() {
    std::vector<Waiting> waiting = std::move(m_waiting);
    if (m_kept && !m_answered)
        waiting.push_back({m_text, m_buttons, std::move(m_callback)});
    dismiss();
    return waiting;
}

bool PopupLayer::initWith(std::string_view text, int buttons, Callback callback) {
    // A longer text is cut off after its last whole line rather than push the buttons off the screen.
    constexpr float kTallestText = 340;
    const Vec2 centre = visibleCentre();
    addSprite(this, "common/pic_Shade.png", centre);

    Label* label = addLabel(this, text, 25, kWhite, centre + Vec2{0, 20}, 1);
    label->setDimensions({390, 0});
    if (label->getContentSize().height > kTallestText)
        label->setDimensions({390, std::floor(kTallestText / label->getLineHeight()) * label->getLineHeight()});
    label->setAlignment(HAlign::Centre);

    const Size panel{450, label->getContentSize().height + 120};
    add(Sprite::createNineSlice("common/pic_DlgBack.png", panel), centre);
    addButtons(buttons, centre.y - panel.height / 2 + 40);
    swallowTouches(this);
    m_callback = std::move(callback);
    m_text = text;
    m_buttons = buttons;
    return true;
}

void PopupLayer::addButtons(int buttons, float y) {
    const auto count = static_cast<float>(std::popcount(static_cast<unsigned>(buttons)));
    float x = visibleCentre().x - (count - 1) * kButtonSpacing / 2;
    for (const auto& [flag, stem] : kButtons) {
        if (!(buttons & flag))
            continue;
        addButton(this, stem, {x, y}, [this, pressed = flag] { onButton(pressed); })->setTag(flag);
        x += kButtonSpacing;
    }
}

void PopupLayer::onButton(int button) {
    // The box counts as shown while its callback runs. A box that the callback shows has replaced this one, and has
    // taken over the kept boxes that wait.
    m_answered = true;
    if (m_callback)
        m_callback(button);
    if (_instance != this)
        return;
    // A kept box comes back in the scene that this box is in, even one that is leaving, and goes with it.
    Node* parent = getParent();
    std::vector<Waiting> waiting = giveWay();
    if (waiting.empty() || !parent)
        return;
    Waiting next = std::move(waiting.back());
    waiting.pop_back();
    show(*parent, std::move(next), true, std::move(waiting));
}

void PopupLayer::dismiss() {
    removeFromParent();
    _instance = nullptr;
}
