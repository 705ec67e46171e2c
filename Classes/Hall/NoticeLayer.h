// The operator's six notices: a list, and a page that shows one of them. The lobby owns it.
#pragma once

#include "Core/ShadeLayer.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"

class Lobby;

class NoticeLayer : public ShadeLayer {
public:
    static NoticeLayer* create(Lobby* lobby);

private:
    bool initWithRoom(Lobby*);
    void buildList();
    void buildDetail();
    void ShowNotice(int number);
    /// Goes to the neighbouring notice; where there is none, the button that was pressed is disabled.
    void turn(int step, engine::Button* pressed);
    void menuBackCallback();

    engine::Node* m_listPage = nullptr;
    engine::Node* m_detailPage = nullptr;
    engine::Button* m_previous = nullptr;
    engine::Button* m_next = nullptr;
    engine::ScrollView* m_scroll = nullptr;
    engine::RichText* m_text = nullptr;
    int m_current = 1;
};
