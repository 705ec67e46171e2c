/*
 * Plays clients against a PracticeServer over its hall, room and web ports, then checks the
 * replies, the stored accounts and the faults that the server records. The base fixture gives each
 * test a new server with the account "ann" and one hall connection; the derived one adds a room
 * connection and helpers that carry a round from logon to result. Faults are counted across a
 * test, so every refused request must be followed by its own expectFault before the next one is
 * provoked. Tests that provoke none can check that the list is empty.
 */
#include "BareClient.h"

#include "OxTable/GameLogic.h"
#include "engine/Files.h"
#include "engine/Http.h"
#include "net/NetUtil.h"
#include "protocol/Account.h"
#include "protocol/Ox.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

using namespace NsOxTable;
using namespace std::chrono_literals;
using NetUtil::md5;
using practice::PracticeServer;
using testing::HasSubstr;
using testing::IsEmpty;
using OxRecords = NsOx::Records;

namespace {

// The order of the members matters: the log watch comes first so that it hears the server start
// and stop, and the server must run before an account is added or a client connects. Destruction
// goes the other way, so the client ends before its server.
class Practice : public testing::Test {
protected:
    // Takes the plain password and hashes it. The check text is made of the name, the hashed
    // password and the machine, so a field that is changed afterwards can make the text wrong
    // while the rest of the logon stays right.
    static CMD_HallLogon hallLogon(const std::string& name, const std::string& password) {
        return {.szMachineID = "machine",
                .szPassMD5 = md5(password),
                .szAccounts = name,
                .szRandomStr = md5(name + md5(password) + "machine"),
                .byLogonKind = LOGON_KIND_ACCOUNT};
    }

    /// The newest fault names `what`, and is not one that was expected before.
    void expectFault(const std::string& what) {
        // The count must grow by exactly one: a request that records no fault or two fails here,
        // and back() is not reached on an empty list. The counter moves on even then. A failed
        // ASSERT leaves only this helper, so the test itself continues.
        const auto faults = server.faults();
        ASSERT_EQ(faults.size(), ++m_faultsExpected) << what;
        EXPECT_THAT(faults.back(), HasSubstr(what));
    }

    std::string fetch(const std::string& path) {
        return engine::httpGet(fmt::format("http://127.0.0.1:{}{}", server.webPort(), path), 60s).body;
    }

    LogWatch log;
    PracticeServer server{practiceConfig()};
    // A copy from the moment the account was made. Later changes on the server do not reach it,
    // which is why the tests use its sums as the values from before and ask server.account() for
    // the present ones.
    practice::Account ann = server.addPlayer("ann", "secret");
    BareClient hall{server, server.hallPort()};

private:
    // How many faults the server should have recorded so far; expectFault raises it before it
    // compares.
    std::size_t m_faultsExpected = 0;
};

TEST_F(Practice, TheHallRefusesAWrongLogonWithAText) {
    CMD_HallLogon tampered = hallLogon("ann", "secret");
    // Filled in after hallLogon has made the check text, so the name and password are right and
    // only the text fails.
    tampered.szDeviceMD5[5] = md5("another phone");
    const std::pair<CMD_HallLogon, std::string> cases[] = {{hallLogon("ann", "guess"), "wrong password"},
                                                           {hallLogon("bob", "secret"), "unknown account"},
                                                           {tampered, "wrong check text"}};
    for (const auto& [logon, fault] : cases) {
        hall.send(MAIN_HALL_LOGON, SUB_HALL_LOGON, logon);
        expectFault(fault);
        EXPECT_FALSE(
            hall.take<CMD_HallLogonFailure>(MAIN_HALL_LOGON, SUB_HALL_LOGON_FAILURE).value().szDescribe.empty());
    }
    // A sound logon cut off after 502 bytes. The fault has to name the length that came, and the
    // sound fields at the front must not log anybody on.
    hall.send(MAIN_HALL_LOGON, SUB_HALL_LOGON, wire::bytesOf(hallLogon("ann", "secret")).first(502));
    expectFault("502 bytes");
    EXPECT_FALSE(hall.take(MAIN_HALL_LOGON, SUB_HALL_LOGON_SUCCESS));

    // The same connection has had four requests refused by now, and still takes a right logon.
    hall.send(MAIN_HALL_LOGON, SUB_HALL_LOGON, hallLogon("ann", "secret"));
    EXPECT_EQ(hall.take<CMD_HallLogonSuccess>(MAIN_HALL_LOGON, SUB_HALL_LOGON_SUCCESS).value().dwUserID, ann.userID);
}

TEST_F(Practice, NeitherARegistrationNorAVisitorTakesOverAnAccount) {
    // The same request is refused for two reasons: as an account because the name exists, as a
    // visitor because the password is not ann's. Its check text is right for its fields, so the
    // refusal cannot come from there.
    for (const auto& [kind, fault] : {std::pair(LOGON_KIND_ACCOUNT, "name taken"), {LOGON_KIND_VISITOR, "password"}}) {
        hall.send(MAIN_HALL_LOGON, SUB_HALL_REGISTER,
                  CMD_HallRegister{.szPassMD5 = md5("mine"),
                                   .szAccounts = "ann",
                                   .szNickName = "thief",
                                   .szRandomStr = md5("annthief" + md5("mine")),
                                   .dwLogonKind = kind});
        expectFault(fault);
    }
    EXPECT_FALSE(hall.take(MAIN_HALL_LOGON, SUB_HALL_LOGON_SUCCESS));
    // Ann alone is left, so neither attempt has stored an account beside hers.
    EXPECT_EQ(server.players().size(), 1u);
}

TEST_F(Practice, TheBankOpensOnlyToItsOwnPassword) {
    // From here on the bank password differs from the logon password. The first query sends the
    // logon password and must fail; the second sends the bank's and must show the sum.
    server.changeAccount(ann.userID, [](auto& account) { account.bankPassword = md5("vault"); });
    hall.send(MAIN_HALL_USER, SUB_HALL_BANK_INFO_QUERY,
              CMD_BankInfoQuery{ann.userID, ann.password, LOGON_KIND_ACCOUNT});
    expectFault("wrong bank password");
    EXPECT_FALSE(hall.take(MAIN_HALL_USER, SUB_HALL_BANK_INFO));

    hall.send(MAIN_HALL_USER, SUB_HALL_BANK_INFO_QUERY,
              CMD_BankInfoQuery{ann.userID, md5("vault"), LOGON_KIND_ACCOUNT});
    EXPECT_EQ(hall.take<tagInsureInfo>(MAIN_HALL_USER, SUB_HALL_BANK_INFO).value().lInsure, ann.insure);
}

TEST_F(Practice, ATransferNeedsItsCheckCodeAndTheTicket) {
    const practice::Account bob = server.addPlayer("bob", "secret");
    server.changeAccount(ann.userID, [](auto& account) {
        account.bankPassword = md5("vault");
        account.ticket = "ticket";
    });
    // The check code joins the fields in their order, from the user to the client time 99, with
    // the transferred 70 among them. The ticket is not part of it and has to be checked
    // separately.
    const CMD_InsureTransfer sound{.dwUserID = ann.userID,
                                   .cbByNickName = 1,
                                   .lTransferScore = 70,
                                   .szInsurePass = md5("vault"),
                                   .szTarget = "bob",
                                   .szMachineID = "machine",
                                   .byLogonKind = LOGON_KIND_ACCOUNT,
                                   .lClientTime = 99,
                                   .szLogonTicket = "ticket",
                                   .szCheckCode =
                                       md5(fmt::format("{}_1_70_{}_bob_machine_1_99", ann.userID, md5("vault")))};
    // Each copy breaks one thing. The raised one asks for 7000 under a code made for 70; the stale
    // one keeps a right code, as the ticket is not in it, but carries another ticket. Both give
    // the same fault text.
    CMD_InsureTransfer raised = sound, stale = sound;
    raised.lTransferScore = 7000;
    stale.szLogonTicket = "older";
    for (const CMD_InsureTransfer& transfer : {raised, stale}) {
        hall.send(MAIN_HALL_USER, SUB_HALL_INSURE_TRANSFER, transfer);
        expectFault("wrong check code or ticket");
        EXPECT_TRUE(hall.take(MAIN_HALL_USER, SUB_HALL_INSURE_FAILURE));
    }
    hall.send(MAIN_HALL_USER, SUB_HALL_INSURE_TRANSFER, sound);
    // The 70 leaves one bank and reaches the other whole, and the two refused transfers before it
    // have moved nothing.
    EXPECT_EQ(server.account("ann")->insure, ann.insure - 70);
    EXPECT_EQ(server.account("bob")->insure, bob.insure + 70);
}

TEST_F(Practice, TheShopHonoursOnlyWhatWasSignedAndAnExchangeOnlyOnce) {
    // The price that is sent and the text that is signed are separate arguments, so a case can ask
    // for one price under the signature of another. The signature is the hash of the user, that
    // text and the salt that `saltKey` picks from the options.
    const auto ask = [&](const char* page, int price, const std::string& signedText, const char* saltKey) {
        return fetch(fmt::format(
            "/phone/{}_1.aspx?UID={}&MachineID=m&OrderID=o&Price={}&Sign={}", page, ann.userID, price,
            md5(fmt::format("{}_{}_{}", ann.userID, signedText, practiceConfig().options[saltKey].asString()))));
    };
    // On both payment pages the text "o_10" signs order o at price 10. Asking for 500 with it is
    // refused, and asking for 10 is answered.
    for (const char* page : {"App/pay/AlipayInterface", "app/pay/WxpayInterface"}) {
        EXPECT_EQ(ask(page, 500, "o_10", "OrderSalt"), "refused");
        expectFault("wrong signature");
        EXPECT_EQ(ask(page, 10, "o_10", "OrderSalt"), "practice|o|10|no-payment");
    }
    const char* exchange = "app/pay/appleConvertGoldIngot";
    // The exchange signs price, machine and order, here "2_m_o", and wants the other salt. A
    // signature made with the order salt fails although its text is right.
    EXPECT_EQ(ask(exchange, 2, "2_m_o", "OrderSalt"), "3|2||");
    expectFault("wrong signature");
    // The same order is sent twice. The first answer starts with 1, the repeat with 3, and the sum
    // below shows that it was credited once: a second credit would have added 52000 instead of
    // 26000.
    for (const char* code : {"1|2|", "3|2|"})
        EXPECT_THAT(ask(exchange, 2, "2_m_o", "ExchangeSalt"), testing::StartsWith(code));
    EXPECT_EQ(server.account("ann")->insure, ann.insure + 26000);
}

TEST_F(Practice, TheWeChatPageChecksTheSignatureAndThePasswordOfABinding) {
    // Covers the token, the open id, the mac and the salt, but not the account or password, so one
    // signature serves all the requests below.
    const std::string sign = md5("token_open_mac_" + practiceConfig().options["WxSalt"].asString());
    const auto ask = [&](const std::string& rest) {
        return fetch("/wx/wxuserinfo.aspx?accessToken=token&openID=open&mac=mac&" + rest);
    };
    // The right text without the salt, which the page must tell from a signed one.
    EXPECT_EQ(ask("Sign=" + md5("token_open_mac_")), "2|");
    expectFault("wrong signature");
    EXPECT_EQ(ask("Accounts=ann&LogonPass=" + md5("guess") + "&Sign=" + sign), "1|");
    expectFault("wrong account or password");

    // This request makes the binding that the next one relies on: with the account left empty, the
    // page answers the name and password bound to the open id. Swapping the two lines would break
    // the test.
    EXPECT_EQ(ask("Accounts=ann&LogonPass=" + ann.password + "&Sign=" + sign), "0|");
    EXPECT_EQ(ask("Accounts=&LogonPass=&Sign=" + sign), "ann|" + ann.password);
}

TEST_F(Practice, TheAddressPageNamesLoopbackInTheSharedCipher) {
    EXPECT_THAT(fetch("/address.html"), testing::ContainsRegex(R"(\[A\*B\]weiaqaqaw\[A\*B\].{10})"));
}

TEST_F(Practice, ASecondServerSaysWhichPortIsTaken) {
    // Starts a server with the shipped options and the given address, and ends it on return. The
    // keys go in before the last closing tag, which puts them in the outermost dictionary. The
    // constructor's exception passes through to the caller.
    const auto startOn = [](const std::string& host, std::uint16_t hallPort, std::uint16_t webPort) {
        std::string options = engine::Files({engine::Files::builtResources()}).read("Option.plist").value();
        options.insert(
            options.rfind("</dict>"),
            fmt::format("<key>LogonServer</key><string>{0}</string><key>AddressList</key><string>{0}</string>"
                        "<key>LogonPort</key><integer>{1}</integer>"
                        "<key>WebHost</key><string>http://{0}:{2}</string>",
                        host, hallPort, webPort));
        PracticeServer second({engine::Value::parsePropertyList(options).value()});
    };
    const auto saysTaken = [](std::uint16_t port) {
        return testing::ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("Port {} is taken", port)));
    };
    // The port that is not being tested is 0, so only the other one can be in conflict with the
    // first server.
    EXPECT_THAT([&] { startOn("127.0.0.1", server.hallPort(), 0); }, saysTaken(server.hallPort()));
    EXPECT_THAT([&] { startOn("127.0.0.1", 0, server.webPort()); }, saysTaken(server.webPort()));
    // Both ports are still held by the first server, yet they do not stop a server whose options
    // name a host other than loopback.
    EXPECT_NO_THROW(startOn("hall.example", server.hallPort(), server.webPort()));
}

// Building `table` already logs ann on in the hall, because roomPort asks there for the port; this
// works since the base fixture is complete by then. The room connection itself is not logged on,
// so a test calls enter before it plays.
class PracticeOx : public Practice {
protected:
    static constexpr double kLongEnough = 120;

    // Logs ann on in the hall and picks the ox room from the server list that follows. The list
    // must hold such a room, as the result of the search is used unchecked. Each call is a new
    // logon on the same hall connection, which the tests repeat for further clients.
    std::uint16_t roomPort() {
        hall.send(MAIN_HALL_LOGON, SUB_HALL_LOGON, hallLogon("ann", "secret"));
        const auto bytes = hall.takeBytes(MAIN_HALL_LIST, SUB_HALL_SERVER_LIST).value();
        const auto rooms = wire::Payload(bytes).list<tagGameServer>().value();
        return std::ranges::find_if(rooms, [](const auto& room) { return room.wKindID == KIND_OX; })->wServerPort;
    }

    // Expects the password already hashed, unlike hallLogon. The machine stays empty here.
    CMD_GR_LogonUser tableLogon(const std::string& password, const std::string& ticket) const {
        return {.wKindID = KIND_OX,
                .dwUserID = ann.userID,
                .szPassword = password,
                .szLogonTicket = ticket,
                .szLogonCheck = md5(std::to_string(ann.userID) + password + ticket)};
    }

    /// Answers the status of the scene that the newcomer gets.
    std::uint8_t enter(BareClient& client) {
        // The first enter message is taken as the newcomer's own and replaces `me`, so the chair
        // used by the other helpers is that of the latest entry. The client option goes out before
        // the game status is awaited.
        client.send(MAIN_GR_LOGON, SUB_GR_LOGON_USER, tableLogon(ann.password, ann.ticket));
        me = client.take<tagUserEnterHead>(MAIN_GR_USER, SUB_GR_USER_ENTER).value();
        client.send(MAIN_GR_FRAME, SUB_GR_CLIENT_OPTION, CMD_GR_ClientOption());
        return client.take<CMD_GR_GameStatus>(MAIN_GR_FRAME, SUB_GR_GAME_STATUS).value().cbGameStatus;
    }

    // Listens on `table` alone; another client has to take its messages itself.
    template <class Record>
    Record await(std::uint16_t sub) {
        return table.take<Record>(MAIN_GR_GAME, sub, kLongEnough).value();
    }

    /// Lets rounds pass until the player has to bet, and answers the limit.
    std::int64_t playUntilBet() {
        // A limit of zero means that this round asks no bet of the player, so it is left to run to
        // its end and the next is begun. Old messages are dropped first, or the start or end of an
        // earlier round would be taken for the new one. On return the round is still open and
        // waits for the bet.
        for (;;) {
            table.forgetMessages();
            table.send(MAIN_GR_FRAME, SUB_GR_USER_READY);
            if (const std::int64_t limit = await<OxRecords::CMD_S_GameStart>(SUB_S_GAME_START).lTurnMaxScore)
                return limit;
            await<OxRecords::CMD_S_GameEnd>(SUB_S_GAME_END);
        }
    }

    Hand awaitOwnCards() { return await<OxRecords::CMD_S_SendCard>(SUB_S_SEND_CARD).cbCardData.at(me.wChairID); }
    std::int64_t score() const { return server.account("ann")->score; }

    BareClient table{server, roomPort()};
    // Filled by enter. Its chair is the index of the player's own entry in the arrays that the
    // room sends.
    tagUserEnterHead me;
};

TEST_F(PracticeOx, TheRoomRefusesAWrongLogonAndAPlayerWhoCannotPay) {
    const CMD_GR_LogonUser right = tableLogon(ann.password, ann.ticket);
    CMD_GR_LogonUser tampered = right, otherGame = right;
    // The check text covers the machine but not the game kind, so the first copy fails on the text
    // and the second gets as far as the kind.
    tampered.szMachineID = "another";
    otherGame.wKindID = KIND_LAND;
    const std::pair<CMD_GR_LogonUser, std::string> cases[] = {{tampered, "wrong check text"},
                                                              {tableLogon(md5("guess"), ann.ticket), "wrong password"},
                                                              {tableLogon(ann.password, "forged"), "wrong ticket"},
                                                              {otherGame, "wrong game kind"}};
    for (const auto& [logon, fault] : cases) {
        table.send(MAIN_GR_LOGON, SUB_GR_LOGON_USER, logon);
        expectFault(fault);
        EXPECT_TRUE(table.take(MAIN_GR_LOGON, SUB_GR_LOGON_FAILURE));
    }
    // The logon is now right in every field and records no fault. The score of 999 alone makes the
    // room refuse, with a refused request in place of a logon failure.
    server.changeAccount(ann.userID, [](auto& account) { account.score = 999; });
    table.send(MAIN_GR_LOGON, SUB_GR_LOGON_USER, right);
    EXPECT_EQ(table.take<CMD_GR_RequestRefused>(MAIN_GR_USER, SUB_GR_REQUEST_REFUSED).value().lErrorCode, 2);
    EXPECT_FALSE(table.take(MAIN_GR_USER, SUB_GR_USER_ENTER));
}

TEST_F(PracticeOx, IllegalMovesAreRefusedAndTheRoundGoesOn) {
    enter(table);
    // Leaves the round at the bet, so calling for the banker and changing the table both come at
    // the wrong time.
    const std::int64_t limit = playUntilBet();
    table.send(MAIN_GR_GAME, SUB_C_CALL_BANKER, CMD_C_CallBanker{1});
    expectFault("call out of turn");
    table.send(MAIN_GR_USER, SUB_GR_CHANGE_TABLE);
    expectFault("changing table during a round");
    // One more than the limit, and nothing at all. Neither uses up the player's turn, as the limit
    // itself is accepted next.
    for (const std::int64_t amount : {limit + 1, std::int64_t(0)}) {
        table.send(MAIN_GR_GAME, SUB_C_ADD_SCORE, CMD_C_AddScore{amount});
        expectFault("outside the limits");
    }
    table.send(MAIN_GR_GAME, SUB_C_ADD_SCORE, CMD_C_AddScore{limit});
    // The bet before this one has counted, so the same amount is now out of turn. The two sends
    // give one fault.
    table.send(MAIN_GR_GAME, SUB_C_ADD_SCORE, CMD_C_AddScore{limit});
    expectFault("bet out of turn");

    Hand cards = awaitOwnCards();
    // The first card stands in for the second as well, so the hand holds one card twice and is not
    // the one dealt.
    table.send(MAIN_GR_GAME, SUB_C_OPEN_CARD, CMD_C_OxCard{0, {cards[0], cards[0], cards[2], cards[3], cards[4]}});
    expectFault("not dealt");
    // The manual check depends on the order of the cards. This tries further orders until one
    // reads as no ox, so that the claim of an ox below is false.
    while (CGameLogic::GetCardTypeOxManual(cards) != CGameLogic::kNoOx && std::ranges::next_permutation(cards).found) {
    }
    table.send(MAIN_GR_GAME, SUB_C_OPEN_CARD, CMD_C_OxCard{1, cards});
    // Three openings go out and one fault is recorded, for the false claim. The honest opening is
    // accepted after it, and pressing again is passed over without a fault.
    for (int press = 0; press < 2; ++press)
        table.send(MAIN_GR_GAME, SUB_C_OPEN_CARD, CMD_C_OxCard{0, cards});
    expectFault("an ox that is none");
    EXPECT_NE(await<OxRecords::CMD_S_GameEnd>(SUB_S_GAME_END).lGameScore.at(me.wChairID), 0);
}

TEST_F(PracticeOx, TheBetterHandWinsAndTheNewScoreReachesTheAccountAndTheTable) {
    /// A round as the seed deals it, and how many times its bet each chair wins or loses against the banker.
    struct DealtRound {
        // `betsWon` is seen from each chair: 2 wins twice its bet, -2 loses twice. The banker's
        // own entry is 0, since its result follows from the others.
        std::uint16_t banker;
        OxRecords::Hands hands;
        std::array<int, OxRecords::kChairs> betsWon;
    };
    // Worked out by hand from the cards, faces counting ten: a hand holds an ox when three of its cards sum to a
    // multiple of ten, and then has the last digit of its sum as points. A win with seven to nine points, or a loss
    // to them, is twice the bet. Between equal types the highest card decides. The player sits in chair 3.
    const DealtRound rounds[] = {
        // The banker's 7 6 5 A J hold no ox, and every ox beats them: Q A 10 Q 4 with five points, 7 3 K 6 K with
        // six, and the player's 9 J 3 Q 10 with two.
        {1,
         {{{0x3C, 0x01, 0x2A, 0x1C, 0x14},
           {0x37, 0x26, 0x35, 0x31, 0x2B},
           {0x07, 0x13, 0x3D, 0x16, 0x1D},
           {0x29, 0x3B, 0x03, 0x0C, 0x0A}}},
         {1, 0, 1, 1}},
        // Neither the banker's 7 8 6 10 8 nor the player's 4 Q 3 Q 2 hold an ox, and the player's queen beats the
        // banker's ten. 8 9 Q A 10 and 9 6 A 10 2 have eight points each.
        {1,
         {{{0x28, 0x19, 0x1C, 0x31, 0x2A},
           {0x17, 0x18, 0x06, 0x0A, 0x08},
           {0x29, 0x26, 0x11, 0x3A, 0x32},
           {0x14, 0x2C, 0x33, 0x0C, 0x12}}},
         {2, 0, 2, 1}},
        // The banker's 9 4 K 4 2 and 3 6 A 9 Q have nine points each, and the king beats the queen. 5 J 5 5 7 with
        // two points and the player's 9 7 3 7 Q with six lose as well, each twice the bet.
        {2,
         {{{0x35, 0x2B, 0x05, 0x15, 0x27},
           {0x33, 0x16, 0x31, 0x19, 0x2C},
           {0x39, 0x24, 0x2D, 0x14, 0x22},
           {0x29, 0x17, 0x23, 0x37, 0x1C}}},
         {-2, -2, 0, -2}},
    };
    enter(table);
    // The hands and results above are written for this chair.
    ASSERT_EQ(me.wChairID, 3);
    // The rounds are the seed's first deals in their order, so none can be left out or moved.
    for (const auto& [banker, hands, betsWon] : rounds) {
        const std::int64_t before = score();
        table.send(MAIN_GR_FRAME, SUB_GR_USER_READY);
        EXPECT_EQ(await<OxRecords::CMD_S_GameStart>(SUB_S_GAME_START).wBankerUser, banker);
        // Dropped after the start, so the bets and the enter message taken below belong to this
        // round.
        table.forgetMessages();
        // The player neither bets nor opens its cards here; the round still comes to its end, with
        // a bet from every chair but the banker's.
        const auto end = await<OxRecords::CMD_S_GameEnd>(SUB_S_GAME_END);
        ASSERT_EQ(end.cbCardData, hands) << "the seed deals other cards";

        // What a bettor wins the banker loses, so the results add up to zero. In the third round,
        // bets of 100, 200 and 300 from chairs 0, 1 and 3 would give -200, -400 and -600, and 1200
        // for the banker in chair 2.
        std::array<std::int64_t, OxRecords::kChairs> won{};
        for (int bettor = 1; bettor < OxRecords::kChairs; ++bettor) {
            const auto bet = table.take<CMD_S_AddScore>(MAIN_GR_GAME, SUB_S_ADD_SCORE).value();
            won.at(bet.wAddScoreUser) = betsWon.at(bet.wAddScoreUser) * bet.lAddScoreCount;
            won[banker] -= won[bet.wAddScoreUser];
        }
        EXPECT_THAT(end.lGameScore, testing::ElementsAreArray(won));
        EXPECT_EQ(score(), before + won[me.wChairID]);
        // The room sends the players again after the round, ann first, and her entry must carry
        // the score already stored in the account.
        const auto first = table.take<tagUserEnterHead>(MAIN_GR_USER, SUB_GR_USER_ENTER).value();
        EXPECT_EQ(first.dwUserID, ann.userID);
        EXPECT_EQ(first.lScore, score());
    }
    EXPECT_THAT(server.faults(), IsEmpty());
}

TEST_F(PracticeOx, TheSeatOutlastsADropAndPassesToASecondLogon) {
    enter(table);
    playUntilBet();
    // Once the cards are here the round is at the opening stage, which is the status that both
    // later logons must find.
    const Hand cards = awaitOwnCards();

    // Logs on while the first connection is still open. The newcomer gets the seat, and the old
    // client gets a text before the server closes it.
    BareClient second(server, roomPort());
    EXPECT_EQ(enter(second), GS_OPEN_CARD);
    EXPECT_TRUE(table.take(MAIN_GR_SYSTEM, SUB_GR_SYSTEM_MESSAGE));
    EXPECT_TRUE(table.wasClosedByServer());
    second.close();

    BareClient third(server, roomPort());
    EXPECT_EQ(enter(third), GS_OPEN_CARD);
    // All other chairs stay zero, so the comparison also fails if the scene shows a newcomer
    // somebody else's cards.
    OxRecords::Hands ownCardsOnly{};
    ownCardsOnly.at(me.wChairID) = cards;
    EXPECT_EQ(third.take<OxRecords::CMD_S_StatusPlay>(MAIN_GR_FRAME, SUB_GR_GAME_SCENE).value().cbHandCardData,
              ownCardsOnly);
    EXPECT_THAT(server.faults(), IsEmpty());
}

TEST_F(PracticeOx, StandingUpDuringARoundDoesNotEscapeItsResult) {
    enter(table);
    table.send(MAIN_GR_GAME, SUB_C_ADD_SCORE, CMD_C_AddScore{playUntilBet()});
    // Read after the bet is sent, so the difference below has to come from the result of the
    // round.
    const std::int64_t before = score();
    table.send(MAIN_GR_USER, SUB_GR_USER_STANDUP, CMD_GR_UserStandUp{me.wTableID, me.wChairID, 1, ann.userID});
    EXPECT_NE(score(), before);

    BareClient again(server, roomPort());
    // Standing up has given up the seat: the next logon finds a free table and not the old round.
    EXPECT_EQ(enter(again), GAME_STATUS_FREE);
    EXPECT_THAT(server.faults(), IsEmpty());
}

} // namespace
