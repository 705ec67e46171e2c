#include "Core/Helpers.h"
#include "PokerScreen.h"
#include "base/Random.h"
#include "protocol/Common.h"
#include "support/PracticePlayer.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

struct Game {
    const char* name;
    std::uint16_t kind;
    const char* win;
    const char* lose;
    /// Each round the player presses only these buttons, any that is enabled.
    std::vector<Texts> rounds;
};

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

const Game kGames[] = {{"Zajinhua",
                        KIND_ZAJINHUA,
                        "TextEnd_Win",
                        "TextEnd_Lose",
                        {{"Button_1", "Button_2", "Button_5", "Button_7"},
                         {"Button_1", "Button_2", "Button_5"},
                         {"Button_6"},
                         {"Button_1", "Button_3", "Button_4", "Button_5", "Button_7", "Button_8"},
                         {"Button_1", "Button_2", "Button_5", "Button_7", "Button_8"}}},
                       {"Gangwu",
                        KIND_GANGWU,
                        "AtlasLabel_Win",
                        "AtlasLabel_Lose",
                        {{"Button_1"},
                         {"Button_1", "Button_5"},
                         {"Button_6"},
                         {"Button_1", "Button_2", "Button_3", "Button_4"},
                         {"Button_1", "Button_4", "Button_5", "Image_Hide"},
                         {"Button_1", "Button_5"}}}};

struct PracticePoker : TestWithParam<Game>, PracticePlayer {
    PracticePoker() : PracticePlayer(GetParam().kind) {
        logOnAsVisitor();
        enterRoom();
    }

    void playToTheEnd(const Texts& buttons) {
        for (int glance = 0; glance < 500 && !sees("Button_Start"); ++glance, wait(0.4)) {
            const std::string& button = buttons[random.below(static_cast<int>(buttons.size()))];
            if (sees("Image_PK"))
                press("Image_PK");
            else if (sees("Button_6") && canPress(*this, button))
                press(button);
        }
        wait(1);
    }

    /// What the results on the screen add up to, by their sign.
    std::int64_t totalOf(std::string_view label) const {
        std::int64_t total = 0;
        for (ShownNode& node : findAll(label)) {
            std::erase(node.text, '/');
            total += std::stoll(node.text.substr(1));
        }
        return total;
    }

    base::Random random{5};
};

TEST_P(PracticePoker, RoundFollowsRoundAndTheMoneyAddsUp) {
    const Game& game = GetParam();
    for (const Texts& buttons : game.rounds) {
        const std::int64_t before = account().score;
        playToTheEnd(buttons);
        snapshot(fmt::format("{}-round{}", game.name, &buttons - game.rounds.data()));
        EXPECT_EQ(totalOf(game.win), totalOf(game.lose));
        EXPECT_TRUE(sees("." + MakeString2(std::abs(account().score - before))));
        EXPECT_TRUE(sees(MakeString(account().score)));
        press(&buttons == &game.rounds[1] ? "Button_ChangeTable" : "Button_Start");
    }
    snapshot(fmt::format("{}-ready", game.name));
}

TEST_P(PracticePoker, ARoundGoesOnAfterATripToTheBackgroundAndIsBookedOnLeaving) {
    ASSERT_TRUE(waitFor("Button_6"));
    driver().background();
    wait(2);
    driver().foreground();
    wait(1);
    ASSERT_TRUE(sees("Button_6"));
    playToTheEnd(GetParam().rounds.front());
    press("Button_Start");

    ASSERT_TRUE(waitFor("Button_6"));
    const std::int64_t before = account().score;
    press("Button_Return");
    pressOk();
    EXPECT_TRUE(sees("room/bg_Room.png"));
    EXPECT_LT(account().score, before);
}

INSTANTIATE_TEST_SUITE_P(Games, PracticePoker, ValuesIn(kGames), PrintToStringParamName());

} // namespace
