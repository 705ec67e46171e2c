// The cards of one landlord round and the rules of its turns and its score. It knows no clock and no connection.
#pragma once

#include "Land/GameLandLogic.h"
#include "base/Random.h"
#include "protocol/Land.h"

namespace practice {

struct LandRound {
    using Chair = std::uint16_t;
    using Scores = NsLand::ByChair<std::int64_t>;

    static constexpr std::int32_t kCellScore = 100;

    static LandRound deal(base::Random& random, Chair firstCaller);
    static Chair nextTo(Chair chair) { return static_cast<Chair>((chair + 1) % NsLand::kChairs); }

    // The moves are those of `current`, and must be legal.
    bool canCall(std::uint8_t score) const;
    /// After the last call nobody is current.
    void call(std::uint8_t score);
    /// Once the calls are over and somebody has called: the landlord takes the three cards and leads.
    void startPlay();
    bool canPlay(NsLand::Cards cards) const;
    /// After the rocket the same chair leads again; after the last cards nobody is current.
    void play(NsLand::Cards cards);
    void pass();

    bool arePartners(Chair one, Chair other) const { return one != landlord && other != landlord; }
    /// The landlord has won before a farmer could play.
    bool isSpring() const;
    /// The farmers have won, and the landlord played only the first lead.
    bool isAntiSpring() const;
    /// Of a round that was played out.
    Scores scores() const;
    /// Whoever flees pays each of the others what the round is worth so far.
    Scores scoresAfterFlight(Chair chair) const;

    NsLand::ByChair<NsLand::CardList> hands;
    NsLand::BankerCards bankerCards{};
    Chair current = INVALID_CHAIR;
    NsLand::ByChair<std::uint8_t> calls{};
    std::uint8_t highestCall = 0;
    Chair landlord = INVALID_CHAIR; ///< the highest caller so far
    NsLand::CardList turn;          ///< the play to beat, sorted by value
    Chair turnUser = INVALID_CHAIR;
    NsLand::ByChair<int> playCounts{};
    std::uint8_t bombCount = 0; ///< with the rocket

private:
    std::int64_t stake() const;
    Scores againstBoth(Chair chair, std::int64_t amount) const;
};

} // namespace practice
