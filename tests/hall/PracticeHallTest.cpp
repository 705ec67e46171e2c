/*
 * Takes one new user through registration, a switch of accounts, a restart and a ranking, where
 * each step needs what the one before it left behind.
 */
#include "Core/GlobalUnit.h"
#include "support/PracticePlayer.h"

#include <gmock/gmock.h>

namespace {

TEST(PracticeHall, ANewUserRegistersLogsOutAndComesBackWithTheRememberedPassword) {
    PracticePlayer player;
    player.press("login/bt_LoginN.png");
    // Ticked before registering, so that the new password is the one remembered.
    player.press("login/chk_RemenberOff.png");
    player.press("login/bt_RegisterN.png");
    player.typeAt({448, 366}, "newcomer");
    player.typeAt({448, 308}, "新来的");
    player.typeAt({448, 251}, "pass word");
    player.press("login/bt_RegOkN.png");
    ASSERT_TRUE(player.waitFor("login/bg_Lobby.png", 2));
    EXPECT_TRUE(player.sees("新来的"));

    player.press("login/bt_ExitRoomN.png");
    player.press("room/bt_SwitchAccountsN.png");
    // Nothing is typed here or after the restart, so the log-on succeeds only with the remembered
    // name and password.
    player.press("login/m_loginOK1.png");
    EXPECT_TRUE(player.waitFor("login/bg_Lobby.png", 2));

    player.restart();
    player.press("login/bt_LoginN.png");
    player.press("login/m_loginOK1.png");
    ASSERT_TRUE(player.waitFor("login/bg_Lobby.png", 2));
    player.press("login/bt_QiskN.png");
    player.press("room/bt_RoomMatchN.png");
    EXPECT_TRUE(player.waitFor("room/bg_MatchResult.png", 2));
}

} // namespace
