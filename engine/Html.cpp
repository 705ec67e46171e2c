#include "engine/Html.h"

#include "base/Text.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

namespace engine {
namespace {

// With the formatting made neutral (below), the parser's memory grows with the page's length. Its time grows with
// the square of the number of elements left open one inside another, which none of its options bounds, so a page is
// read only up to this length, where that takes about a second at worst, and never on the main thread.
constexpr std::size_t kLongestPage = 96 << 10;
constexpr int kDeepestNesting = 100;

// The parser reopens every formatting element that is left open in each block that follows, which makes the tree
// grow with the square of the page. They change how text looks, never what it says or where its blocks end, so they
// are read as spans, which are never reopened. The spans stand in every tag of those names, even one that the parser
// would take as text (in a textarea, say): none can be missed that way, and no page worth showing has such text.
constexpr std::string_view kFormattingElements[] = {"a",    "b", "big",   "code",   "em",     "font", "i",
                                                    "nobr", "s", "small", "strike", "strong", "tt",   "u"};
constexpr std::string_view kNeutralElement = "span";

constexpr GumboTag kUnseen[] = {GUMBO_TAG_HEAD, GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE};
constexpr GumboTag kBlocks[] = {GUMBO_TAG_P,  GUMBO_TAG_DIV, GUMBO_TAG_BR,      GUMBO_TAG_LI,      GUMBO_TAG_UL,
                                GUMBO_TAG_OL, GUMBO_TAG_TR,  GUMBO_TAG_SECTION, GUMBO_TAG_ARTICLE, GUMBO_TAG_BLOCKQUOTE,
                                GUMBO_TAG_DT, GUMBO_TAG_DD,  GUMBO_TAG_PRE,     GUMBO_TAG_HR};

class Reader {
public:
    std::vector<HtmlBlock> read(const GumboNode& root) {
        visit(root, 0, 0);
        endBlock();
        return std::move(m_blocks);
    }

private:
    /// `number` is the node's place in an ordered list, or 0.
    void visit(const GumboNode& node, int depth, int number) {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE)
            return append(node.v.text.text);
        if (node.type != GUMBO_NODE_ELEMENT || depth > kDeepestNesting ||
            std::ranges::count(kUnseen, node.v.element.tag))
            return;

        const GumboTag tag = node.v.element.tag;
        const bool isHeading = tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6;
        const bool isBlock = isHeading || std::ranges::count(kBlocks, tag);
        if (isBlock)
            endBlock();
        if (isHeading)
            m_block.headingLevel = tag - GUMBO_TAG_H1 + 1;
        if (tag == GUMBO_TAG_LI)
            m_bullet = number > 0 ? std::to_string(number) + ". " : "• ";
        if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH)
            append(" ");
        visitChildren(node.v.element, depth + 1);
        if (isBlock)
            endBlock();
    }

    void visitChildren(const GumboElement& element, int depth) {
        int number = 0;
        for (unsigned index = 0; index < element.children.length; ++index) {
            const auto& child = *static_cast<const GumboNode*>(element.children.data[index]);
            number += element.tag == GUMBO_TAG_OL && child.type == GUMBO_NODE_ELEMENT;
            visit(child, depth, number);
        }
    }

    void append(std::string_view text) {
        for (const char character : text) {
            if (!std::isspace(static_cast<unsigned char>(character)))
                m_block.text += character;
            else if (!m_block.text.empty() && !m_block.text.ends_with(' '))
                m_block.text += ' ';
        }
    }

    void endBlock() {
        HtmlBlock block = std::exchange(m_block, {});
        if (block.text.ends_with(' '))
            block.text.pop_back();
        if (!block.text.empty())
            m_blocks.push_back({std::exchange(m_bullet, {}) + block.text, block.headingLevel});
    }

    std::vector<HtmlBlock> m_blocks;
    HtmlBlock m_block;
    std::string m_bullet;
};

bool isAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool endsTagName(char character) {
    return std::string_view(" \t\n\f\r/>").find(character) != std::string_view::npos;
}

bool isFormattingElement(std::string_view name) {
    return std::ranges::any_of(kFormattingElements, [name](std::string_view formatting) {
        return std::ranges::equal(name, formatting, [](char left, char right) {
            return std::tolower(static_cast<unsigned char>(left)) == right;
        });
    });
}

std::string neutraliseFormatting(std::string_view page) {
    std::string neutral;
    neutral.reserve(page.size());
    std::size_t start = 0;
    for (std::size_t open = page.find('<'); open != std::string_view::npos; open = page.find('<', start)) {
        std::size_t nameStart = open + 1;
        if (nameStart < page.size() && page[nameStart] == '/')
            ++nameStart;
        std::size_t nameEnd = nameStart;
        while (nameEnd < page.size() && isAsciiLetter(page[nameEnd]))
            ++nameEnd;
        const std::string_view name = page.substr(nameStart, nameEnd - nameStart);
        neutral += page.substr(start, nameStart - start);
        const bool isFormatting = (nameEnd == page.size() || endsTagName(page[nameEnd])) && isFormattingElement(name);
        neutral += isFormatting ? kNeutralElement : name;
        start = nameEnd;
    }
    neutral += page.substr(start);
    return neutral;
}

} // namespace

std::vector<HtmlBlock> readHtml(std::string_view page) {
    const std::string text = neutraliseFormatting(base::cutUtf8(page, kLongestPage));
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const auto destroy = [&options](GumboOutput* parsed) { gumbo_destroy_output(&options, parsed); };
    const std::unique_ptr<GumboOutput, decltype(destroy)> parsed(
        gumbo_parse_with_options(&options, text.data(), text.size()), destroy);
    return Reader().read(*parsed->root);
}

} // namespace engine
