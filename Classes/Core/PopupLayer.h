// The one modal message box: a text and up to four buttons. The running scene owns it until the callback of a
// pressed button has run, or another box replaces it. A kept box, one that the player must not miss, waits behind
// the box that replaces it and comes back once that one has been answered.
#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

/// The buttons of a box, as flags. The callback gets the one that was pressed.
enum PopupButton { POPUP_OK = 1, POPUP_CANCEL = 2, POPUP_LOW_COIN = 4, POPUP_BANK = 8 };

class PopupLayer : public engine::Layer {
public:
    using Callback = std::function<void(int button)>;

    ~PopupLayer() override;

    /// A box that is already shown goes without calling its callback. Null when no scene is running.
    static PopupLayer* showPopup(std::string_view text, int buttons = POPUP_OK, Callback callback = {});
    /// The same, but leaves a box that is already shown alone. A box whose button has been pressed is going, and
    /// does not count.
    static void showUnlessShown(std::string_view text, int buttons = POPUP_OK, Callback callback = {});
    /// Like `showPopup`, but a later box does not lose this one: it comes back when that box has been answered.
    static PopupLayer* showKept(std::string_view text, int buttons, Callback callback);
    /// A kept box, shown at once when no box is shown, else once the shown box has been answered.
    static void showKeptNext(std::string_view text, int buttons, Callback callback);
    /// Whether a kept box is shown, or waits behind the shown box.
    static bool holdsKept();
    /// Still true while the callback of the pressed button runs.
    static bool isPopupShow() { return _instance != nullptr; }

private:
    /// A kept box that another one has hidden.
    struct Waiting {
        std::string text;
        int buttons;
        Callback callback;
    };

    static PopupLayer* create(std::string_view text, int buttons, Callback callback);
    /// Replaces the shown box, if any, in the running scene.
    static PopupLayer* replace(std::string_view text, int buttons, Callback callback, bool kept);
    static PopupLayer* show(engine::Node& parent, Waiting box, bool kept, std::vector<Waiting> waiting);
    bool initWith(std::string_view text, int buttons, Callback callback);
    /// Dismisses the box for one that replaces it, and hands on the kept boxes that are to come back.
    std::vector<Waiting> giveWay();
    void addButtons(int buttons, float y);
    void onButton(int button);
    void dismiss();

    static inline PopupLayer* _instance = nullptr;
    Callback m_callback;
    std::string m_text;
    int m_buttons = 0;
    bool m_kept = false;
    bool m_answered = false; ///< a button was pressed, and the box goes once its callback has run
    /// The kept boxes that this one hides. The last comes back first, once this box has been answered.
    std::vector<Waiting> m_waiting;
};
