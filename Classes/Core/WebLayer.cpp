/*
 * Lays a title bar and a close button above a web view that fills the rest of the screen. The view
 * is made once, in the initialiser; later calls load another page into it and show the dialog.
 */
#include "Core/WebLayer.h"

#include "Core/Widgets.h"
#include "engine/WebView.h"

using namespace engine;

WebLayer* WebLayer::create(std::string_view titlePicture) {
    return engine::create<WebLayer>(&WebLayer::initWithTitle, titlePicture);
}

bool WebLayer::initWithTitle(std::string_view titlePicture) {
    if (!ShadeLayer::init())
        return false;
    const Size screen = visibleSize();
    Sprite* bar = addSprite(this, "login/browser_top_bg.png", {});
    const float barHeight = bar->getContentSize().height;
    bar->setPosition({screen.width / 2, screen.height - barHeight / 2});
    addSprite(this, titlePicture, bar->getPosition());
    addButton(this, "login/bt_BrowserClose", {screen.width - 38, bar->getPosition().y}, [this] { close(); });

    // On a 640-high screen with a 60-high bar the page is 580 high, so the bar covers none of it.
    const Size page{screen.width, screen.height - barHeight};
    m_webView = add(WebView::create(page), page.centre(), 1);
    return true;
}

void WebLayer::showUrl(const std::string& url) {
    m_webView->loadURL(url);
    setVisible(true);
}

void WebLayer::loadFile(const std::string& name) {
    m_webView->loadFile(name);
    setVisible(true);
}
