// A full-screen dialog with a title bar, a close button and a web page.
#pragma once

#include "Core/ShadeLayer.h"

namespace engine {
class WebView;
}

class WebLayer : public ShadeLayer {
public:
    /// Where the dialog stands among its owner's children.
    static constexpr int kZOrder = 99;

    static WebLayer* create(std::string_view titlePicture);

    /// Both load a page and show the dialog.
    void showUrl(const std::string& url);
    void loadFile(const std::string& name);

private:
    bool initWithTitle(std::string_view titlePicture);

    engine::WebView* m_webView = nullptr;
};
