/*
 * Builds short effects by chaining the generators, filters and melodies of Sound, and returns each
 * by value without writing it. Repeated noises go through scatter(), whose variation is computed
 * from the index, so an effect comes out the same each time.
 */
#include "kit/Sounds.h"

namespace art::sfx {
namespace {
// The same sound again and again, never quite at the same pitch or on the beat.
Sound scatter(const Sound& one, int count, double pace) {
    Sound sound;
    // Over the first five copies the speed runs 1, 1.12, 1.04, 1.16, 1.08, while lateness and
    // level cycle every three.
    for (int i = 0; i < count; ++i)
        sound.add(Sound(one).speed(1 + 0.04 * (i * 3 % 5)), pace * (i + 0.13 * (i * 2 % 3)), 1 - 0.15 * (i % 3));
    return sound;
}
} // namespace

Sound click() {
    return sweep(1150, 720, 0.06).decay().add(noise(0.012).highPass(2500).decay(), 0, 0.2);
}

Sound tick() {
    return sine(1700, 0.035).decay().add(sine(830, 0.06).decay(), 0, 0.6);
}

Sound warning() {
    return melody("A5 . A5", 0.08, marimba);
}

Sound notice() {
    return melody("E5 A5", 0.12, bell);
}

Sound chip() {
    Sound clack = sine(2650, 0.045).add(sine(4100, 0.045), 0, 0.6).add(noise(0.02).highPass(3000), 0, 0.6).decay();
    // The clack lasts 0.045 s, so the quieter second knock starts just after it ends.
    return clack.add(clack, 0.05, 0.5);
}

Sound chips(int count) {
    return scatter(chip(), count, 0.07);
}

Sound coins(int count) {
    // A bell note of length 0 still rings for 0.5 s, which the speed cuts to about 0.38 s.
    return scatter(bell(note("B6"), 0).speed(1.3), count, 0.075);
}

Sound card() {
    return noise(0.08)
        .highPass(1800)
        .lowPass(6000)
        .envelope(0.05, 0.03)
        .add(noise(0.04, 2).lowPass(1400).decay(), 0.065, 2.5);
}

Sound shuffle() {
    return scatter(card().speed(1.5), 14, 0.042);
}

Sound start() {
    return melody("G4 C5 D5 G5+D5 -", 0.1, pluck).echo();
}

Sound win() {
    return melody("C5 E5 G5 C6+E5 - G5 C6+E6+G5 - -", 0.1, bell)
        .add(melody("C4 . . G4 - . C4+G4 - -", 0.1, brass), 0, 0.6)
        .echo();
}

Sound lose() {
    return melody("E4 D4 C4 A3+E3 - -", 0.19, pluck).lowPass(2200);
}

Sound whoosh(double seconds) {
    // The two fades add up to the full length, so the swell turns straight into the fall.
    return noise(seconds).highPass(500).lowPass(2200).envelope(seconds * 0.55, seconds * 0.45);
}

Sound shot() {
    return sweep(760, 110, 0.18).add(noise(0.07).lowPass(3000).decay(), 0, 0.9).decay();
}

Sound explosion() {
    // The low pass leaves the noise faint, hence the gain before the other layers are mixed in.
    return noise(1.1).lowPass(520).gain(5).add(sweep(130, 35, 0.6).decay()).add(noise(0.12, 3).decay(), 0, 0.4).decay();
}

Sound splash() {
    return noise(0.5).highPass(700).lowPass(3500).decay().envelope(0.02, 0).add(
        scatter(sweep(420, 1100, 0.07).decay(), 4, 0.08), 0.04, 0.3);
}
} // namespace art::sfx
