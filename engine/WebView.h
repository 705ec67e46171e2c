// Shows the headings, paragraphs and lists of a web page as scrolling text. It runs no scripts and follows no
// links. Anchored at its middle.
#pragma once

#include "engine/Node.h"

namespace engine {

class RichText;
class ScrollView;
struct HtmlBlock;
struct HttpResponse;

class WebView : public Node {
public:
    explicit WebView(Size size);
    static WebView* create(Size size) { return make<WebView>(size); }

    void loadURL(const std::string& url);
    /// `name` is a resource.
    void loadFile(const std::string& name);

    /// The text is the address of the page that was asked for last.
    NodeDescription describe() const override { return {"web", {}, m_address}; }

private:
    void draw(Renderer& renderer, const Placement& placement) override;
    std::function<void(const HttpResponse&)> beginLoad(const std::string& address);
    void readPage(const HttpResponse& response);
    void showPage(const std::vector<HtmlBlock>& blocks);
    void showNotice(std::string_view text);
    void fitText();

    ScrollView* m_scroll;
    RichText* m_text;
    std::string m_address;
    std::shared_ptr<WebView*> m_awaitedLoad; ///< a reply is shown only while the token that it was given lives
};

} // namespace engine
