// The one modal message box: a text and up to four buttons. The running scene owns it until the callback of a
// pressed button has run, or another box replaces it.
#pragma once

#include "engine/Node.h"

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
    /// Still true while the callback of the pressed button runs.
    static bool isPopupShow() { return _instance != nullptr; }

private:
    static PopupLayer* create(std::string_view text, int buttons, Callback callback);
    bool initWith(std::string_view text, int buttons, Callback callback);
    void addButtons(int buttons, float y);
    void onButton(int button);
    void dismiss();

    static inline PopupLayer* _instance = nullptr;
    Callback m_callback;
    bool m_answered = false; ///< a button was pressed, and the box goes once its callback has run
};
