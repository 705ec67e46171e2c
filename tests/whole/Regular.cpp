/*
 * Plays any of the tables by reading the nodes on the screen and tapping those that the table's
 * TableManners name. A single glance is oblige(), which playRound() repeats until a round is
 * booked, and getUp() then leads back to the room list. What differs between tables lies in the
 * data of allTables(), so the methods know no game by name.
 */
#include "Regular.h"

#include "protocol/Common.h"

#include <algorithm>
#include <utility>

namespace {

// Counted in glances of one second. The frames that oblige() waits after its taps come on top.
constexpr double kLongestRoundSeconds = 400;
constexpr const char* kBox = "common/pic_DlgBack.png";
constexpr const char* kRoomList = "room/bg_Room.png";

// The first match wins. The pointer leads into `screen` and is dead once that vector is replaced.
const ShownNode* findIn(const std::vector<ShownNode>& screen, std::string_view what) {
    const auto node = std::ranges::find_if(
        screen, [what](const ShownNode& shown) { return shown.picture == what || shown.name == what; });
    return node == screen.end() ? nullptr : &*node;
}

// The start button doubles as the sign that a round is over. With no exit button, getUp() falls
// back on the back key.
TableManners oxTable(const char* name, std::uint16_t kind, const char* lobbyButton) {
    return {.name = name,
            .kind = kind,
            .lobbyButton = lobbyButton,
            .start = "gameres/bt_StartN.png",
            .moves = {"gameres/bt_CallBankerN.png", "gameres/bt_ScoreJettonN.png", "gameres/bt_PromptN.png",
                      "gameres/bt_OpenN.png"},
            .roundOver = "gameres/bt_StartN.png",
            .exit = {}};
}

TableManners pokerTable(const char* name, std::uint16_t kind, const char* lobbyButton, std::vector<const char*> moves) {
    return {.name = name,
            .kind = kind,
            .lobbyButton = lobbyButton,
            .start = "Button_Start",
            .moves = std::move(moves),
            .roundOver = "Button_Start",
            .exit = {"Button_Return"}};
}

TableManners bettingTable(const char* name, std::uint16_t kind, const char* lobbyButton) {
    return {.name = name,
            .kind = kind,
            .lobbyButton = lobbyButton,
            .start = nullptr,
            .moves = {"res/Bank/Betting/bt_Chip1N.png", "Panel_Jetton2"},
            .roundOver = "Panel_End",
            .exit = {"Button_Return"}};
}

} // namespace

std::span<const TableManners> allTables() {
    // Static, because the span that is returned must outlive the call. The landlord table has to
    // stay first: the tour plays the front one without a lobby button and opens all the others by
    // theirs.
    static const TableManners tables[] = {
        {.name = "land",
         .kind = KIND_LAND,
         .lobbyButton = nullptr,
         .start = "Land/bt_StartN.png",
         .moves = {"Land/bt_JiaoSanN.png", "Land/bt_OutPromptN.png", "Land/bt_OutCardN.png"},
         .roundOver = "Land/bt_StartN.png",
         .exit = {"Land/bt_BackN.png"},
         .pose = "Land/bt_OutCardN.png"},
        oxTable("niuniu", KIND_NIUNIU, "login/bt_NiuNiuN.png"),
        oxTable("ox", KIND_OX, "login/bt_OxN.png"),
        // On the lobby's second page, between tables of the first: the tour turns the pages both ways.
        pokerTable("gangwu", KIND_GANGWU, "login/bt_RQDfiveCardN.png", {"Button_1"}),
        pokerTable("zajinhua", KIND_ZAJINHUA, "login/bt_ZajinhuaN.png",
                   {"Image_PK", "Button_8", "Button_7", "Button_5", "Button_1"}),
        bettingTable("oxbattle", KIND_OXBATTLE, "login/bt_OxBattleN.png"),
        bettingTable("twocard", KIND_TWOCARD, "login/bt_TwoCardN.png"),
        bettingTable("rednine", KIND_REDNINE100, "login/bt_RedNine100N.png"),
        {.name = "fishing",
         .kind = KIND_QISK,
         .lobbyButton = "login/bt_QiskN.png",
         .start = nullptr,
         .moves = {},
         .roundOver = nullptr,
         .exit = {"qisk/gui/btup.png", "qisk/gui/bt_out.png"},
         .aim = engine::Vec2{400, 300}},
    };
    return tables;
}

// GoogleTest builds the names of the parameterised tests from this text, so each name must be
// unique and free of spaces and dashes.
void PrintTo(const TableManners& table, std::ostream* out) {
    *out << table.name;
}

bool Regular::isInRoomList() const {
    return sees(kRoomList);
}

bool Regular::oblige(const TableManners& table) {
    return oblige(table, driver().nodes());
}

bool Regular::oblige(const TableManners& table, Screen screen) {
    const auto pressIfOffered = [&](std::string_view what) {
        const ShownNode* node = findIn(screen, what);
        if (!node || !node->enabled)
            return false;
        driver().tap(node->box.centre());
        wait();
        // A tap can change what is offered, so the next button is sought on a fresh screen. That
        // way a prompt can enable the play button within one glance.
        screen = driver().nodes();
        return true;
    };
    // Starting a round is not a move, so the result is dropped.
    if (table.start)
        pressIfOffered(table.start);
    if (table.aim)
        driver().tap(*table.aim);
    // Counting visits every move, where any_of would stop after the first one pressed. A table
    // with an aim has always made a move, by the tap above.
    return std::ranges::count_if(table.moves, pressIfOffered) > 0 || table.aim;
}

bool Regular::playRound(const TableManners& table, const std::function<void()>& afterGlance) {
    const std::int64_t scoreAtStart = account().score;
    std::int64_t score = scoreAtStart;
    bool moved = false;
    for (double played = 0; played < kLongestRoundSeconds; played += kGlanceSeconds) {
        Screen screen = driver().nodes();
        if (findIn(screen, kBox) || findIn(screen, kRoomList))
            return false;
        // Keeps the score of the previous glance. With 1000, 1000 and 1050 in three glances, the
        // third compares 1050 with 1000 and sees a catch.
        const std::int64_t lastScore = std::exchange(score, account().score);
        // The start button may already show on arrival, so its presence alone proves nothing: the
        // player must have moved and the score must differ from the one at the start. A round that
        // leaves the score as it was does not count, and play goes on.
        if (moved && (table.roundOver ? findIn(screen, table.roundOver) && score != scoreAtStart : score > lastScore))
            return true;
        // With |= the call is made every time, where || would stop playing after the first move.
        moved |= oblige(table, std::move(screen));
        wait(kGlanceSeconds);
        if (afterGlance)
            afterGlance();
    }
    return false;
}

void Regular::getUp(const TableManners& table) {
    for (const char* button : table.exit)
        press(button);
    if (table.exit.empty())
        driver().back();
    // Leaving may bring up a box, which has to be confirmed before the room list can show.
    if (message())
        pressOk();
    if (!waitUntil([this] { return isInRoomList(); }, 2))
        throw std::runtime_error("the table does not let the player go");
}
