// Everybody who can sit at a table: the bots, and the players who have registered since the server started.
#pragma once

#include "base/Random.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace practice {

inline constexpr std::int64_t kStartingScore = 10'000'000;
inline constexpr std::int64_t kStartingInsure = 1'000'000;

/// Texts are UTF-8, and passwords are their MD5 digests.
struct Account {
    std::uint32_t userID = 0;
    std::uint32_t gameID = 0;
    std::string name;
    std::string nickname;
    std::string password;
    std::string bankPassword;
    std::string ticket; ///< handed out by the hall and asked for by the rooms
    std::string weChatID;
    std::uint16_t face = 0;
    std::uint8_t gender = 0;
    std::uint8_t memberLevel = 0;
    std::int64_t score = kStartingScore;
    std::int64_t insure = kStartingInsure; ///< what lies in the bank
    bool isBot = false;
    std::string signature;
    std::map<std::uint16_t, std::string> details; ///< by `PersonalField`
    std::int64_t ingots = 100;
    std::set<std::string> exchangeOrders; ///< each is honoured once

    /// WeChat users and visitors are never asked for a bank password; their log-on password stands for it.
    bool opensBank(std::string_view hash, std::uint8_t logonKind) const;
};

/// No account is ever removed or moved, so a pointer to one stays good.
class Accounts {
public:
    explicit Accounts(base::Random& random);

    Account& add(std::string name, std::string nickname, const std::string& password);

    /// As in `find(&Account::nickname, text)`. Null when nobody matches.
    template <class Field, class Wanted>
    Account* find(Field Account::*field, const Wanted& wanted) {
        const auto found = std::ranges::find_if(m_all, [&](const Account& one) { return one.*field == wanted; });
        return found == m_all.end() ? nullptr : &*found;
    }

    const std::deque<Account>& all() const { return m_all; }
    std::vector<Account*> bots();

private:
    base::Random& m_random;
    std::deque<Account> m_all;
};

} // namespace practice
