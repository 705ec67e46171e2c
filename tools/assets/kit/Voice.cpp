/*
 * Speaks text through espeak-ng and returns it as a Sound at the kit's sample rate. The library
 * works synchronously: espeak_Synth() calls collect() with blocks of samples, which land in the
 * Sound passed as user data, and returns when all are there. The result is then trimmed, resampled
 * and softened.
 */
#include "kit/Sounds.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {
namespace {
constexpr int kWordsPerMinute = 165;
constexpr double kSilence = 0.004;

// The library passes null samples to mark the end of the speech. Returning 0 tells it to carry on.
int collect(short* samples, int count, espeak_EVENT* events) {
    auto& sound = *static_cast<Sound*>(events->user_data);
    for (int i = 0; samples && i < count; ++i)
        sound.samples.push_back(samples[i] / 32768.0);
    return 0;
}

// Returns the synthesiser's sample rate.
int startSynthesiser() {
    espeak_ng_InitializePath(nullptr);
    if (espeak_ng_Initialize(nullptr) != ENS_OK ||
        espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
        throw std::runtime_error("cannot start the speech synthesiser; is espeak-ng-data installed?");
    espeak_SetSynthCallback(collect);
    return espeak_ng_GetSampleRate();
}

void trimSilence(std::vector<double>& samples) {
    const auto audible = [](double sample) { return std::abs(sample) > kSilence; };
    // The tail goes first. If nothing is audible this empties the vector, and the second erase
    // then has nothing to do.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
}
} // namespace

Sound voice(const std::string& words, Sex sex) {
    // Starts the library on the first call only; if that throws, the next call tries again.
    static const double rate = startSynthesiser();
    if (espeak_SetVoiceByName(sex == Sex::Male ? "cmn-latn-pinyin" : "cmn-latn-pinyin+f3") != EE_OK)
        throw std::runtime_error("the Mandarin voice is missing; is espeak-ng-data installed?");
    espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
    // The synthesiser takes its breath noise from the C library's generator.
    std::srand(1);
    Sound sound;
    if (espeak_Synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &sound) != EE_OK)
        throw std::runtime_error("cannot speak \"" + words + "\"");
    trimSilence(sound.samples);
    // Playing at rate / kSampleRate resamples without changing the pitch: 22050 Hz gives 0.5,
    // twice as many samples.
    return sound.speed(rate / kSampleRate).lowPass(7000).echo(0.03, 0.1);
}
} // namespace art
