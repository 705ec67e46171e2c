/*
 * Makes the accounts of bots and players alike through `add`, which numbers them by their place in
 * `m_all`. The constructor enters the 24 bots first, so they hold the user IDs 1001 to 1024 and
 * the first player gets 1025.
 */
#include "practice-server/Accounts.h"

#include "net/NetUtil.h"
#include "protocol/Common.h"

namespace practice {

namespace {

constexpr std::uint32_t kFirstUserID = 1001;
constexpr std::uint32_t kFirstGameID = 600001;

// Men and women take turns.
constexpr std::array kBotNames{"老船长", "小桃子", "东北虎", "江南雨", "常胜哥", "月牙儿", "王掌柜", "茉莉花",
                               "一阵风", "甜豆包", "张三丰", "紫罗兰", "赶海人", "小辣椒", "铁算盘", "云中燕",
                               "好运来", "蓝莓酱", "北极星", "采茶女", "不倒翁", "糖葫芦", "山里汉", "白玉兰"};

} // namespace

bool Account::opensBank(std::string_view hash, std::uint8_t logonKind) const {
    return !isBot && (hash == bankPassword || (logonKind != LOGON_KIND_ACCOUNT && hash == password));
}

Accounts::Accounts(base::Random& random) : m_random(random) {
    for (std::size_t index = 0; index < kBotNames.size(); ++index) {
        // Nobody knows a bot's password.
        Account& bot = add(fmt::format("bot{}", index + 1), kBotNames[index], NetUtil::md5(std::to_string(random())));
        bot.isBot = true;
        bot.gender = index % 2 == 0 ? GENDER_MALE : 0;
        // Men get the faces 0 to 7 and women 8 to 15. The indices 0, 1, 2 and 3 give 0, 8, 1 and
        // 9, and from 16 on the faces repeat.
        bot.face = static_cast<std::uint16_t>(index / 2 % 8 + index % 2 * 8);
        bot.memberLevel = static_cast<std::uint8_t>(random.below(4));
        bot.score = kStartingScore / 2 + random.below(kStartingScore);
    }
}

Account& Accounts::add(std::string name, std::string nickname, const std::string& password) {
    // The size serves as a number only because nothing is ever removed; otherwise an ID could be
    // given twice.
    const auto number = static_cast<std::uint32_t>(m_all.size());
    // Adding at the end of a deque leaves its elements in place, so references handed out earlier
    // stay valid. `password` must already be a digest, and it opens the bank as well at first.
    return m_all.emplace_back(Account{.userID = kFirstUserID + number,
                                      .gameID = kFirstGameID + number,
                                      .name = std::move(name),
                                      .nickname = std::move(nickname),
                                      .password = password,
                                      .bankPassword = password,
                                      .ticket = NetUtil::md5(std::to_string(m_random()))});
}

std::vector<Account*> Accounts::bots() {
    std::vector<Account*> bots;
    for (Account& account : m_all)
        if (account.isBot)
            bots.push_back(&account);
    return bots;
}

} // namespace practice
