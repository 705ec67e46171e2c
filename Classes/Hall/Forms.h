// The groups of edit boxes that more than one of the account dialogs has. The dialog owns the boxes.
#pragma once

#include "Core/Widgets.h"
#include "protocol/Account.h"

class NetDelegate;

/// The text colour of the personal centre's and the bank's boxes.
inline constexpr engine::Color kAccountInk{8, 41, 74};

/// An edit box in that colour, placed by the middle of its left edge.
engine::EditBox* addAccountBox(engine::Node* page, engine::Size size, engine::Vec2 left, std::size_t maxLength,
                               engine::EditBox::InputMode mode = engine::EditBox::InputMode::SingleLine);

/// The old password, the new one, and the new one again.
class PasswordForm {
public:
    void build(engine::Node* page, engine::Size boxSize, std::span<const engine::Vec2, 3> places,
               std::size_t maxLength);

    /// Tells the player what is wrong, if anything is.
    bool check(std::string_view mismatchText) const;
    CMD_ModifyLogonPass request() const;
    std::string newPassword() const { return m_new->getText(); }
    void clear();

private:
    engine::EditBox* m_old = nullptr;
    engine::EditBox* m_new = nullptr;
    engine::EditBox* m_confirm = nullptr;
};

/// The details by which the operator knows who a player is.
struct DetailsForm {
    static constexpr std::size_t kRealNameLength = 6, kPassPortLength = 18, kPhoneLength = 11, kFourthLength = 15;

    /// Asks the server to store those that are filled in.
    void send(NetDelegate& connection) const;

    engine::EditBox* realName = nullptr;
    engine::EditBox* passPortID = nullptr;
    engine::EditBox* phone = nullptr;
    engine::EditBox* fourth = nullptr;
};
