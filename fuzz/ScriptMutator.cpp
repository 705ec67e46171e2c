// Mutates scripts step by step. A record keeps its size unless the size is what is being tried, so most mutants get
// past the size checks and into the handlers.
#include "base/Random.h"
#include "fuzz/Script.h"

#include <limits>

// Supplied by libFuzzer: changes the bytes in place, lets them grow to mostBytes at the most and
// returns their new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t mostBytes);

namespace {

using Step = Script::Step;

// Works on the caller's script in place. m_steps refers into that script, which must therefore
// outlive the mutator.
class Mutator {
public:
    Mutator(Script& script, unsigned seed) : m_script(script), m_steps(script.steps), m_random(seed) {}

    void mutate() {
        const int choice = m_random.below(100);
        // An empty script always gets a new action, because most of the other branches pick an
        // existing step. Otherwise the limits are running totals: 18 in 100 insert an action, the
        // next 27 plant a value, the next 17 change data, and so on.
        if (m_steps.empty() || choice < 18)
            insert(anyAction());
        else if (choice < 45)
            plantValue(anyMessage());
        else if (choice < 62)
            mutateData(anyMessage());
        else if (choice < 76)
            insert(anyMessage());
        else if (choice < 84)
            removeSome();
        else if (choice < 90)
            std::swap(m_steps[anyIndex()], m_steps[anyIndex()]);
        else if (choice < 94)
            anyMessage().data.resize(m_random.below(2) ? m_random.below(16) : m_random.below(600));
        else if (choice < 99)
            changeCommand(anyMessage());
        else
            m_script.screen = static_cast<std::uint8_t>(below(std::size(kScreens)));
    }

private:
    std::size_t below(std::size_t count) { return m_random.below(static_cast<int>(count)); }
    std::size_t anyIndex() { return below(m_steps.size()); }
    std::uint16_t any16() { return static_cast<std::uint16_t>(m_random()); }

    /// Every command has the same chance, however rare it is in the script.
    Step& anyMessage() {
        // First lists the distinct commands, then draws one. With three steps of one command and
        // one of another, each command comes up half the time.
        std::vector<std::pair<std::uint16_t, std::uint16_t>> commands;
        for (const Step& step : m_steps)
            if (step.isMessage() && !std::ranges::count(commands, std::pair(step.first, step.second)))
                commands.emplace_back(step.first, step.second);
        // Without messages any step is returned, so callers may get a tap or a wait.
        if (commands.empty())
            return m_steps[anyIndex()];
        const auto command = commands[below(commands.size())];
        // Needs no end condition: the command was taken from these steps, so going round is bound
        // to meet it. The random start varies which of its messages is found.
        for (std::size_t index = anyIndex();; index = (index + 1) % m_steps.size())
            if (Step& step = m_steps[index]; step.isMessage() && std::pair(step.first, step.second) == command)
                return step;
    }

    Step anyAction() {
        const auto kind = m_random.below(2) ? Step::Press : static_cast<Step::Kind>(below(Step::kKinds));
        // Two bytes are enough for the length of a Drag.
        Step step{kind, any16(), any16(), std::vector<std::uint8_t>(2)};
        if (kind == Step::Type) {
            constexpr std::string_view kTexts[] = {
                "1", "100000", "-5", "99999999999999999999", "名字", "11010519491231002X"};
            const std::string_view text = kTexts[below(std::size(kTexts))];
            step.data.assign(text.begin(), text.end());
        } else {
            mutateData(step);
        }
        // Two random numbers would seldom make a known command, so a message has them replaced.
        if (step.isMessage())
            changeCommand(step);
        return step;
    }

    // The step is taken by value because mutate may pass a reference into m_steps, which the
    // insertion can move. Adding 1 to the size allows a place after the last step.
    void insert(Step step) { m_steps.insert(m_steps.begin() + below(m_steps.size() + 1), std::move(step)); }

    void removeSome() {
        const std::size_t first = anyIndex();
        // Half the time one step goes, otherwise a run that ends within the list: from index 7 of
        // 10 steps, 1 to 3 are removed.
        const std::size_t count = m_random.below(2) ? 1 : 1 + below(m_steps.size() - first);
        m_steps.erase(m_steps.begin() + first, m_steps.begin() + first + count);
    }

    void mutateData(Step& step) {
        // The present size is also the limit, so the data cannot grow, and the returned size is
        // ignored, so it does not shrink either.
        if (!step.data.empty())
            LLVMFuzzerMutate(step.data.data(), step.data.size(), step.data.size());
    }

    void changeCommand(Step& step) {
        // Repeated entries are drawn more often: 200 three times in 10 here, and 98 three times in
        // 9 below.
        constexpr std::uint16_t kMains[] = {1, 2, 3, 5, 7, 100, 200, 200, 200, 1000};
        constexpr std::uint16_t kSubBases[] = {0, 98, 98, 98, 200, 300, 400, 900, 1000};
        // A main command outside the list is always replaced, one from the list only about half
        // the time.
        if (m_random.below(2) || std::ranges::count(kMains, step.first) == 0)
            step.first = kMains[below(std::size(kMains))];
        // A base of 98 gives 98 to 119.
        step.second = static_cast<std::uint16_t>(kSubBases[below(std::size(kSubBases))] + below(22));
    }

    /// The values at which chairs, counts, amounts and coordinates go wrong.
    void plantValue(Step& step) {
        using Float = std::numeric_limits<float>;
        switch (m_random.below(5)) {
        case 0:
            return plant<std::uint8_t>(step, {0, 1, 2, 3, 4, 5, 6, 20, 21, 0x4E, 0x7F, 0xFF});
        case 1:
            return plant<std::uint16_t>(step, {0, 1, 2, 3, 4, 5, 6, 100, 0x7FFF, 0xFFFE, 0xFFFF});
        case 2:
            return plant<std::int32_t>(step, {0, -1, 1, 7, 8, 20, 23, 39, 40, 300, 301, INT32_MIN, INT32_MAX});
        case 3:
            return plant<std::int64_t>(step, {0, -1, 1, 1'000'000'000'000, INT64_MIN, INT64_MAX});
        default:
            return plant<float>(step, {0, -1, 1e-30f, 1e9f, Float::max(), Float::infinity(), Float::quiet_NaN()});
        }
    }

    template <class T>
    void plant(Step& step, std::initializer_list<T> values) {
        // Data too short for the value stays as it is, which also keeps the subtraction below from
        // wrapping.
        if (step.data.size() < sizeof(T))
            return;
        const T value = values.begin()[below(values.size())];
        // Now and then a whole array of them, which is what makes a sum overflow.
        std::size_t at = below(step.data.size() - sizeof(T) + 1);
        // Three times in four there is one copy, otherwise 2 to 7, cut short where the data ends.
        // With 10 bytes and a value of 4, the first copy starts at 0 to 6.
        for (int copies = m_random.below(4) ? 1 : 2 + m_random.below(6);
             copies > 0 && at + sizeof(T) <= step.data.size(); --copies) {
            // Copied as bytes, since the place need not be aligned for the type.
            std::memcpy(&step.data[at], &value, sizeof value);
            at += sizeof value;
        }
    }

    Script& m_script;
    std::vector<Step>& m_steps;
    base::Random m_random;
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t mostBytes,
                                               unsigned seed) {
    // The script keeps its own copy of the input, so the mutant can be written over data. A seed
    // of 10 makes 1 + 10 % 8 = 3 mutations.
    Script script = Script::read({data, size});
    Mutator mutator(script, seed);
    // A run costs far more than a mutation, so each run tries several.
    for (unsigned count = 1 + seed % 8; count > 0; --count)
        mutator.mutate();
    const auto bytes = script.write(mostBytes);
    // The copy returns the end of what it wrote, so the difference is the new size that libFuzzer
    // expects.
    return std::ranges::copy(bytes, data).out - data;
}
