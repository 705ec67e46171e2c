/*
 * Synthesises mono audio by arithmetic on vectors of doubles and writes it to disk. Sweeps and
 * noise are the raw material: instruments stack sines through partials(), melody() places
 * instrument notes on a grid of steps, and musicLoop() layers melodies and folds their tail back
 * to the start. The editing methods change the object in place and return it, so calls chain and
 * their order matters. Sample values may pass 1 along the way, because save() scales a copy to the
 * wanted peak before writing.
 */
#include "kit/Sound.h"
#include "kit/Family.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {
constexpr double kTurn = 2 * std::numbers::pi;
// Long enough to prevent a click, and too short to hear.
constexpr double kEdge = 0.002;

// Rounds to the nearest sample and takes a negative time as 0, so a negative start in add() mixes
// from the beginning.
std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

struct Partial {
    double ratio, level, share = 1; // share: how much of the note's length it lasts
};

// Sums one sine per partial. When struck, each decays over its own length, so a partial with a
// small share dies away first.
Sound partials(double hertz, double seconds, bool struck, std::initializer_list<Partial> all) {
    Sound sound;
    for (const Partial& partial : all) {
        // A pitch at or above half the sample rate, 22050 Hz, would fold back as a false lower
        // tone, so it is left out.
        if (hertz * partial.ratio >= kSampleRate / 2)
            continue;
        Sound wave = sine(hertz * partial.ratio, seconds * partial.share);
        sound.add(struck ? wave.decay() : wave, 0, partial.level);
    }
    return sound.envelope(kEdge, kEdge);
}

std::vector<std::string> stepsOf(const std::string& notes) {
    std::vector<std::string> steps;
    std::istringstream in(notes);
    for (std::string word; in >> word;)
        if (word != "|")
            steps.push_back(word);
    return steps;
}
} // namespace

Sound& Sound::add(const Sound& other, double at, double level) {
    // If both were one object, the resize would lengthen the source too and the loop would read
    // samples it had already changed, so a self-mix works from a copy.
    if (&other == this)
        return add(Sound(other), at, level);
    const std::size_t start = samplesIn(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += other.samples[i] * level;
    return *this;
}

Sound& Sound::gain(double level) {
    for (double& sample : samples)
        sample *= level;
    return *this;
}

Sound& Sound::envelope(double attack, double release) {
    // A zero attack or release covers no samples, so the division by it is not reached. An attack
    // longer than the sound is cut short: 0.2 s on 0.1 s of sound rises only to about half.
    for (std::size_t i = 0; i < std::min(samples.size(), samplesIn(attack)); ++i)
        samples[i] *= timeOf(i) / attack;
    for (std::size_t i = 0; i < std::min(samples.size(), samplesIn(release)); ++i)
        samples[samples.size() - 1 - i] *= timeOf(i) / release;
    return *this;
}

Sound& Sound::decay() {
    // The level shrinks by one factor per sample and reaches exp(-5), about 0.007, at the last;
    // the linear fade over the final fifth takes the remainder to zero.
    const double factor = std::exp(-5 / (seconds() * kSampleRate));
    double level = 1;
    for (double& sample : samples)
        sample *= level *= factor;
    return envelope(0, seconds() / 5);
}

Sound& Sound::lowPass(double hertz) {
    // The part of the gap to the input that is closed at each sample, about 0.43 for 4000 Hz.
    // Running the filter twice makes the cut steeper.
    const double share = 1 - std::exp(-kTurn * hertz / kSampleRate);
    for (int pole = 0; pole < 2; ++pole) {
        double held = 0;
        for (double& sample : samples)
            sample = held += (sample - held) * share;
    }
    return *this;
}

Sound& Sound::highPass(double hertz) {
    return add(Sound(*this).lowPass(hertz), 0, -1);
}

Sound& Sound::echo(double delay, double level) {
    // One dulled copy, taken beforehand, feeds all three repeats, so they do not echo each other.
    // The defaults put them at 0.11, 0.22 and 0.33 s with levels 0.25, 0.0625 and about 0.016.
    const Sound dull = Sound(*this).lowPass(4000);
    for (int repeat = 1; repeat <= 3; ++repeat)
        add(dull, delay * repeat, std::pow(level, repeat));
    return *this;
}

Sound& Sound::speed(double factor) {
    if (factor <= 0)
        throw std::runtime_error("a speed must be above 0");
    std::vector<double> result;
    // Each result is read between two neighbours, so the loop stops while a right-hand one still
    // exists. A factor of 0.5 doubles the length, and its position 1.5 gives the mean of samples 1
    // and 2. Fewer than two samples give an empty sound.
    for (double at = 0; at + 1 < static_cast<double>(samples.size()); at += factor) {
        const auto whole = static_cast<std::size_t>(at);
        result.push_back(std::lerp(samples[whole], samples[whole + 1], at - std::floor(at)));
    }
    samples = std::move(result);
    return *this;
}

void Sound::save(const std::string& name, double peak) const {
    const bool mp3 = name.ends_with(".mp3");
    if (!mp3 && !name.ends_with(".wav"))
        throw std::runtime_error(name + " is neither .wav nor .mp3");
    double loudest = 0;
    for (double sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    // An empty sound ends here too; without this check the gain below would divide by zero.
    if (loudest == 0)
        throw std::runtime_error(name + " is silent");
    // Both ends are brought to zero, so that even a decoder that pads a loop plays it without a click.
    Sound finished = Sound(*this).gain(std::min(peak, 1.0) / loudest).envelope(kEdge / 4, kEdge);
    // Decoders only recognise an MP3 of several frames.
    constexpr double kShortestMp3 = 0.15;
    // Mixing in an empty sound only stretches the vector, to at least 6615 samples. It follows the
    // fade so that the fade falls on the sound and not on the padding.
    if (mp3)
        finished.add({}, kShortestMp3);

    SF_INFO format{.samplerate = kSampleRate,
                   .channels = 1,
                   .format = mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(claimOutput(name).c_str(), SFM_WRITE, &format),
                                                             sf_close);
    const auto count = static_cast<sf_count_t>(finished.samples.size());
    if (!file || sf_write_double(file.get(), finished.samples.data(), count) != count)
        throw std::runtime_error("cannot write " + name + ": " + sf_strerror(file.get()));
}

double note(const std::string& name) {
    // The position in this string is the number of semitones above C. The gaps stand for the black
    // keys, so E is 4, F is 5 and A is 9.
    const std::size_t letter = name.empty() ? std::string::npos : std::string_view("C D EF G A B").find(name[0]);
    const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (letter == std::string::npos || name.size() != (accidental ? 3u : 2u) || name.back() < '0' || name.back() > '9')
        throw std::runtime_error("no such note: " + name);
    // Counted from A4: "C#5" is (0 + 1 - 9) / 12 + 1, a third of an octave up, or about 554 Hz.
    return 440 * std::exp2((static_cast<int>(letter) + accidental - 9) / 12.0 + (name.back() - '4'));
}

Sound sweep(double fromHertz, double toHertz, double seconds) {
    Sound sound{std::vector<double>(samplesIn(seconds))};
    // The pitch moves by equal ratios, so both ends must be above 0. Adding up the phase sample by
    // sample keeps the wave continuous while the pitch moves.
    const double factor = std::pow(toHertz / fromHertz, 1 / (seconds * kSampleRate));
    double phase = 0, hertz = fromHertz;
    for (double& sample : sound.samples) {
        sample = std::sin(phase);
        phase += kTurn * (hertz *= factor) / kSampleRate;
    }
    return sound;
}

Sound sine(double hertz, double seconds) {
    return sweep(hertz, hertz, seconds);
}

Sound noise(double seconds, unsigned seed) {
    // A fixed seed repeats the same samples on each call. The division maps the 32-bit numbers
    // onto -1 up to just below 1.
    std::mt19937 random(seed);
    Sound sound{std::vector<double>(samplesIn(seconds))};
    for (double& sample : sound.samples)
        sample = static_cast<double>(random()) / 0x80000000 - 1;
    return sound;
}

// Struck instruments ring on past the length of their note.
Sound pluck(double hertz, double seconds) {
    return partials(hertz, seconds + 0.7, true,
                    {{1, 0.6}, {2, 0.35, 0.7}, {3, 0.22, 0.45}, {4, 0.12, 0.3}, {5.01, 0.08, 0.2}, {7.02, 0.04, 0.1}});
}

Sound bell(double hertz, double seconds) {
    return partials(hertz, seconds + 0.5, true, {{1, 0.7}, {2, 0.2, 0.7}, {2.76, 0.2, 0.45}, {5.4, 0.08, 0.2}});
}

Sound marimba(double hertz, double seconds) {
    return partials(hertz, seconds + 0.2, true, {{1, 0.9}, {4, 0.25, 0.25}, {9.9, 0.06, 0.08}});
}

Sound flute(double hertz, double seconds) {
    // The partial at 1.004 beats slowly against the fundamental, about 1.8 times a second at 440
    // Hz.
    return partials(hertz, seconds + 0.06, false, {{1, 0.4}, {1.004, 0.08}, {2, 0.1}, {3, 0.04}})
        .envelope(0.05, seconds / 2);
}

Sound brass(double hertz, double seconds) {
    return partials(hertz, seconds + 0.04, false, {{1, 0.3}, {2, 0.24}, {3, 0.17}, {4, 0.1}, {5, 0.06}, {6, 0.03}})
        .envelope(0.02, seconds / 2);
}

Sound bass(double hertz, double seconds) {
    return partials(hertz, seconds + 0.4, true, {{1, 0.8}, {2, 0.3, 0.7}, {3, 0.1, 0.4}});
}

Sound melody(const std::string& notes, double step, Instrument instrument) {
    const std::vector<std::string> steps = stepsOf(notes);
    const int count = static_cast<int>(steps.size());
    Sound sound;
    for (int i = 0; i < count; ++i) {
        if (steps[i] == "-" || steps[i] == ".")
            continue;
        // Counts the holds that follow. With a step of 0.5, "C4 - E4" sounds C4 for one second and
        // starts E4 at 1 s.
        int length = 1;
        while (i + length < count && steps[i + length] == "-")
            ++length;
        std::istringstream chord(steps[i]);
        for (std::string name; std::getline(chord, name, '+');)
            sound.add(instrument(note(name), length * step), i * step);
    }
    return sound;
}

Sound musicLoop(double step, const std::vector<Part>& parts) {
    std::size_t longest = 0;
    for (const Part& part : parts)
        longest = std::max(longest, stepsOf(part.notes).size());
    Sound mix;
    for (const Part& part : parts) {
        const std::size_t count = stepsOf(part.notes).size();
        // Only whole repeats fit: 4 steps play twice in a loop of 8, while 3 are refused. The test
        // for 0 comes first because a remainder by 0 is undefined.
        if (count == 0 || longest % count != 0)
            throw std::runtime_error("a part of " + std::to_string(count) + " steps does not divide a loop of " +
                                     std::to_string(longest));
        const Sound played = melody(part.notes, step, part.instrument);
        for (std::size_t at = 0; at < longest; at += count)
            mix.add(played, static_cast<double>(at) * step, part.level);
    }
    // The echo comes before the folding, so that its repeats wrap round as well.
    mix.echo(step * 0.75, 0.2);
    Sound loop{std::vector<double>(std::max<std::size_t>(1, samplesIn(static_cast<double>(longest) * step)))};
    for (std::size_t i = 0; i < mix.samples.size(); ++i)
        loop.samples[i % loop.samples.size()] += mix.samples[i];
    return loop;
}
} // namespace art
