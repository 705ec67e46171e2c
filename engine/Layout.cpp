#include "engine/Layout.h"

#include "base/Text.h"
#include "engine/Controls.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int kDeepestNesting = 32;
// A node lies two levels of JSON below its parent, and the numbers of its pairs two below it. A file is read no
// deeper than that, since copying a deeper tree would run the stack out.
constexpr int kDeepestJson = 2 * kDeepestNesting + 2;

// A key of the wrong type throws, and `loadLayout` reports the file as damaged.
std::string textOf(const Json& entry, const char* key) {
    return entry.value(key, "");
}

template <class Pair>
Pair pairOf(const Json& entry, const char* key, Pair otherwise = {}) {
    // Throws if the array has fewer than two numbers; further ones are ignored.
    return entry.contains(key) ? Pair{entry[key].at(0).get<float>(), entry[key].at(1).get<float>()} : otherwise;
}

Color colorOf(const Json& entry, const char* key) {
    if (!entry.contains(key))
        return kWhite;
    const auto [r, g, b] = entry[key].get<std::array<std::uint8_t, 3>>();
    return {r, g, b};
}

Node* makePanel(const Json& entry) {
    Sprite* panel = Sprite::create(textOf(entry, "picture"));
    // Set before `applyCommonKeys` runs, which keeps it unless the file names another anchor.
    panel->setAnchorPoint(anchor::BottomLeft);
    return panel;
}

Node* makeImage(const Json& entry) {
    return Sprite::create(textOf(entry, "picture"));
}

Node* makeButton(const Json& entry) {
    Button* button = Button::create(textOf(entry, "picture"), textOf(entry, "pressed"), textOf(entry, "disabled"));
    button->setTitleFontSize(entry.value("fontSize", TextBlock::kDefaultFontSize));
    button->setTitleText(textOf(entry, "text"));
    button->setTitleColor(colorOf(entry, "textColor"));
    return button;
}

Node* makeText(const Json& entry) {
    Label* label = Label::create(textOf(entry, "text"), entry.value("fontSize", TextBlock::kDefaultFontSize));
    const std::string align = textOf(entry, "align");
    // Any other word, or none, aligns to the left.
    label->setAlignment(align == "centre"  ? HAlign::Centre
                        : align == "right" ? HAlign::Right
                                           : HAlign::Left,
                        VAlign::Centre);
    // Without a box both sides are 0, and the label is as large as its text.
    label->setDimensions(pairOf<Size>(entry, "box"));
    return label;
}

Node* makeAtlas(const Json& entry) {
    auto* label = make<AtlasLabel>(textOf(entry, "picture"), pairOf<Size>(entry, "cell"), entry.value("first", "0")[0]);
    label->setString(textOf(entry, "text"));
    return label;
}

Node* makeScrollView(const Json& entry) {
    ScrollView* view = ScrollView::create(pairOf<Size>(entry, "size"));
    view->setBounceEnabled(entry.value("bounce", true));
    view->setScrollBar(3);
    return view;
}

Node* makeProgressBar(const Json& entry) {
    return ProgressBar::create(textOf(entry, "picture"));
}

Node* makeSlider(const Json& entry) {
    return Slider::create(textOf(entry, "picture"), textOf(entry, "fill"), textOf(entry, "thumb"));
}

// The types that a file may name. One that is not in the table makes `build` throw, and the layout
// counts as unreadable.
const std::map<std::string, Node* (*)(const Json&)> kMakers = {
    {"Panel", makePanel}, {"Image", makeImage},           {"Button", makeButton},           {"Text", makeText},
    {"Atlas", makeAtlas}, {"ScrollView", makeScrollView}, {"ProgressBar", makeProgressBar}, {"Slider", makeSlider}};

// Runs after the maker, so that the anchor, clipping and touch which the maker left on the node
// serve as defaults for absent keys. Other absent keys are set to fixed values, such as a scale of
// 1 and an opacity of 255.
void applyCommonKeys(Node& node, const Json& entry) {
    node.setName(textOf(entry, "name"));
    node.setPosition(pairOf<Vec2>(entry, "position"));
    node.setAnchorPoint(pairOf(entry, "anchor", node.getAnchorPoint()));
    // Without this test an absent size would shrink the node to 0 by 0, in place of the size its
    // maker gave it.
    if (entry.contains("size"))
        node.setContentSize(pairOf<Size>(entry, "size"));
    node.setScale(entry.value("scale", 1.f));
    node.setRotation(entry.value("rotation", 0.f));
    node.setColor(colorOf(entry, "color"));
    node.setOpacity(entry.value<std::uint8_t>("opacity", 255));
    node.setVisible(entry.value("visible", true));
    node.setClipping(entry.value("clip", node.isClipping()));
    // Only widgets heed `touch` and only sprites heed `nineSlice`; on other nodes the keys are
    // ignored.
    if (auto* widget = dynamic_cast<Widget*>(&node))
        widget->setTouchEnabled(entry.value("touch", widget->isTouchEnabled()));
    if (auto* sprite = dynamic_cast<Sprite*>(&node))
        sprite->setNineSlice(entry.value("nineSlice", false));
}

// A damaged file is named itself, and not only the layout that includes it.
Json parse(std::string_view file) {
    const auto boundDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > kDeepestJson)
            throw std::length_error("nested too deeply");
        return true;
    };
    try {
        // A file that can't be read counts as empty text, which is not valid JSON, so it takes the
        // same path as a damaged one.
        return Json::parse(files().read(file).value_or(""), boundDepth);
    } catch (const std::exception& error) {
        files().reportMissing(file, error.what());
        // Passed on, so that `loadLayout` also names the layout that was asked for.
        throw;
    }
}

/// The included file's root, with the entry's keys in place of its own and the entry's children after its own.
Json withIncluded(Json entry) {
    Json merged = parse(textOf(entry, "include"));
    // Joined before the update below, which would put the entry's children in place of the file's.
    // If the file has a and b and the entry has c, the result is a, b, c.
    Json children = merged.value("children", Json::array());
    for (const Json& child : entry.value("children", Json::array()))
        children.push_back(child);
    // Left in, this key would be merged too, and `build` would include the same file again. An
    // include at the root of the included file stays and is followed next.
    entry.erase("include");
    merged.update(entry);
    merged["children"] = std::move(children);
    return merged;
}

// What is added to a scroll view belongs in its container, so building and searching both go
// through here, and paths don't mention the container.
Node* holderOfChildren(Node* node) {
    const auto* scrollView = dynamic_cast<ScrollView*>(node);
    return scrollView ? scrollView->getContainer() : node;
}

Node* build(const Json& entry, int depth) {
    // An include uses up a level as well, so a file that includes itself ends here and does not
    // recurse without end.
    if (depth > kDeepestNesting)
        throw std::length_error("nested too deeply");
    if (entry.contains("include"))
        return build(withIncluded(entry), depth + 1);
    Node* node = kMakers.at(entry.value("type", "Panel"))(entry);
    applyCommonKeys(*node, entry);
    // The z is read from the entry as it stands here, before any include is merged into it.
    for (const Json& child : entry.value("children", Json::array()))
        holderOfChildren(node)->addChild(build(child, depth + 1), child.value("z", 0));
    return node;
}

} // namespace

Node* loadLayout(std::string_view file) {
    // Catches wrong types, unknown node types, excessive depth and broken includes alike, so
    // callers have one exception to handle.
    try {
        return build(parse(file), 0);
    } catch (const std::exception& error) {
        files().reportMissing(file, error.what());
        throw UnreadableLayout(std::string(file));
    }
}

// Takes one name per step: "list/title" looks for "list" in the parent and then for "title" in
// what was found. A name that is not found gives null, and the remaining steps are skipped.
Node* detail::findDescendant(Node* parent, std::string_view path) {
    for (const std::string& name : base::split(path, '/'))
        if (parent)
            parent = holderOfChildren(parent)->getChildByName(name);
    return parent;
}

void detail::adoptStandIn(Node* parent, std::string_view path, Node* standIn) {
    files().reportMissing(parent->getName() + "/" + std::string(path), "the layout has no such node");
    standIn->setName(std::string(path));
    standIn->setVisible(false);
    parent->addChild(standIn);
}

} // namespace engine
