// The hardest pages known for the web view's reader, beside their floor: a plain page of the same length.
#include "engine/Html.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t kPageLength = 96 << 10; // the most that is read of a page

std::string withParagraphs(std::string page) {
    while (page.size() < kPageLength)
        page += "<p>x</p>";
    return page;
}

void readPage(benchmark::State& state, const std::string& page) {
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::readHtml(page));
}

/// Every paragraph follows 300 formatting elements that were left open, none like another.
void HtmlFormattingLeftOpen(benchmark::State& state) {
    std::string page = "<p>";
    for (int open = 0; open < 300; ++open)
        page += "<b id=" + std::to_string(open) + ">";
    readPage(state, withParagraphs(page));
}
BENCHMARK(HtmlFormattingLeftOpen)->Unit(benchmark::kMillisecond);

/// Lists left open one inside another for the whole page. The parser looks through all of them at each new one, so
/// this page's time grows with the square of its length.
void HtmlListsLeftOpen(benchmark::State& state) {
    std::string page;
    while (page.size() < kPageLength)
        page += "<ul>";
    readPage(state, page);
}
BENCHMARK(HtmlListsLeftOpen)->Unit(benchmark::kMillisecond);

void HtmlReadFloor(benchmark::State& state) {
    readPage(state, withParagraphs({}));
}
BENCHMARK(HtmlReadFloor)->Unit(benchmark::kMillisecond);

} // namespace
