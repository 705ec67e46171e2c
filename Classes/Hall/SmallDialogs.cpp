#include "Hall/SmallDialogs.h"

#include "Core/JavaBridge.h"
#include "Core/Widgets.h"
#include "engine/Audio.h"

using namespace engine;

ActivityLayer* ActivityLayer::create(Lobby* lobby) {
    return engine::create<ActivityLayer>(&ActivityLayer::initWithRoom, lobby);
}

bool ActivityLayer::initWithRoom(Lobby*) {
    if (!ShadeLayer::init())
        return false;
    addCloseButton(addBackground("room/bg_Activity.png"));
    addSprite(this, "room/pic_Activity.png", visibleCentre() + Vec2{0, -33});
    return true;
}

OptionLayer* OptionLayer::create(Lobby* lobby) {
    return engine::create<OptionLayer>(&OptionLayer::initWithRoom, lobby);
}

bool OptionLayer::initWithRoom(Lobby*) {
    if (!ShadeLayer::init())
        return false;
    addCloseButton(addBackground("room/bg_Option.png"));
    const auto addSlider = [this](float y) {
        return add(Slider::create("room/pic_SlideBk.png", "room/pic_Slide.png", "room/pic_SlideBt.png"),
                   visibleCentre() + Vec2{30, y}, 1);
    };
    m_sound = addSlider(17);
    m_light = addSlider(-61);
    updateSoundValue(audio().getEffectsVolume());
    updateLightValue(getScreenBrightness());
    m_sound->onChange([this] { onSoundValueChanged(); });
    m_light->onChange([this] { onLightValueChanged(); });
    return true;
}

void OptionLayer::onSoundValueChanged() {
    audio().setEffectsVolume(m_sound->getValue());
    audio().setBackgroundMusicVolume(m_sound->getValue());
}

void OptionLayer::onLightValueChanged() {
    setScreenBrightness(m_light->getValue());
}

ServiceLayer* ServiceLayer::create(Lobby* lobby) {
    return engine::create<ServiceLayer>(&ServiceLayer::initWithRoom, lobby);
}

bool ServiceLayer::initWithRoom(Lobby*) {
    if (!ShadeLayer::init())
        return false;
    const Sprite* background = addBackground("room/bg_Service.png");
    addCloseButton(background);
    const Rect box = background->getBoundingBox();
    addButton(this, "room/bt_ServiceCopy", {box.right() - 115, box.top() - 170}, onMenuCopyQQ);
    addVersionLabel(this, {253, 250, 3}, visibleCentre() + Vec2{-185, -130});
    return true;
}

void ServiceLayer::onMenuCopyQQ() {
    setClipboard("561038274");
}
