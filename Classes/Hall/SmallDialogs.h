// The lobby's three dialogs that need no server. The lobby owns them.
#pragma once

#include "Core/ShadeLayer.h"

class Lobby;

/// The picture of the running promotion.
class ActivityLayer : public ShadeLayer {
public:
    static ActivityLayer* create(Lobby* lobby);

private:
    bool initWithRoom(Lobby*);
};

/// Volume and brightness. The audio engine and the Java side keep the values.
class OptionLayer : public ShadeLayer {
public:
    static OptionLayer* create(Lobby* lobby);

    void updateSoundValue(float value) { m_sound->setValue(value); }
    void updateLightValue(float value) { m_light->setValue(value); }

private:
    bool initWithRoom(Lobby*);
    void onSoundValueChanged();
    void onLightValueChanged();

    engine::Slider* m_sound = nullptr;
    engine::Slider* m_light = nullptr;
};

/// How to reach customer service.
class ServiceLayer : public ShadeLayer {
public:
    static ServiceLayer* create(Lobby* lobby);

private:
    bool initWithRoom(Lobby*);
    static void onMenuCopyQQ();
};
