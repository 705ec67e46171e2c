// A mono sound, as a value, and the instruments that make one. Times are seconds and pitches hertz.
#pragma once

#include <string>
#include <vector>

namespace art {
inline constexpr int kSampleRate = 44100;

struct Sound {
    double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }

    // Mixes another sound in, growing as needed.
    Sound& add(const Sound& other, double at = 0, double level = 1);
    Sound& then(const Sound& other, double gap = 0) { return add(other, seconds() + gap); }
    Sound& gain(double level);
    // Fades in at the start and out at the end.
    Sound& envelope(double attack, double release);
    // Dies away to nothing over the whole length.
    Sound& decay();
    Sound& lowPass(double hertz);
    Sound& highPass(double hertz);
    Sound& echo(double delay = 0.11, double level = 0.25);
    // Faster and higher together.
    Sound& speed(double factor);

    // Writes a resource, as WAV or MP3 by the name's extension, with its peak brought to the level given.
    void save(const std::string& name, double peak = 0.45) const;

    std::vector<double> samples;
};

// The pitch of "A4", "C#5" or "Bb3".
double note(const std::string& name);

using Instrument = Sound (*)(double hertz, double seconds);
Sound sine(double hertz, double seconds);
Sound pluck(double hertz, double seconds);
Sound bell(double hertz, double seconds);
Sound marimba(double hertz, double seconds);
Sound flute(double hertz, double seconds);
Sound brass(double hertz, double seconds);
Sound bass(double hertz, double seconds);
Sound sweep(double fromHertz, double toHertz, double seconds);
Sound noise(double seconds, unsigned seed = 1);

// Plays words parted by spaces, one a step: a note, a chord "C4+E4", "-" to hold the last, "." to rest. A "|" only
// helps the eye.
Sound melody(const std::string& notes, double step, Instrument instrument = pluck);

struct Part {
    std::string notes;
    Instrument instrument = pluck;
    double level = 1;
};
// A loop as long as the longest part; shorter parts repeat, and what rings past the end is heard at the start.
Sound musicLoop(double step, const std::vector<Part>& parts);
} // namespace art
