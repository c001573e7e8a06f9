// make_sounds: synthesises the app's sounds as 16-bit mono WAV files.
//
//     make_sounds OUTPUT_DIRECTORY
//
// writes click.wav (a short soft tap), splash.wav (a bright two-note chime) and music.wav (a
// gentle loop that repeats without a seam). Everything is computed, so the same build always
// makes the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

struct Clip {
    int rate;
    std::vector<double> samples;
};

double midiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Small deterministic noise source.
class Noise {
  public:
    double next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

  private:
    std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

void normalise(Clip& clip, double peak) {
    double highest = 0.0;
    for (double s : clip.samples) highest = std::max(highest, std::abs(s));
    if (highest <= 0.0) return;
    for (double& s : clip.samples) s *= peak / highest;
}

// Ends a clip in silence, however much of its tail is still sounding.
void fadeOut(Clip& clip, double seconds) {
    const auto fade = std::min(clip.samples.size(), static_cast<std::size_t>(clip.rate * seconds));
    for (std::size_t i = 0; i < fade; ++i)
        clip.samples[clip.samples.size() - 1 - i] *= static_cast<double>(i) / fade;
}

bool writeWav(const std::string& path, const Clip& clip) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto put32 = [&](std::uint32_t v) {
        const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
        out.write(b, 4);
    };
    const auto put16 = [&](std::uint16_t v) {
        const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
        out.write(b, 2);
    };
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    out.write("RIFF", 4);
    put32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<std::uint32_t>(clip.rate));
    put32(static_cast<std::uint32_t>(clip.rate * 2));
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(dataBytes);
    for (double s : clip.samples) {
        const double clamped = std::clamp(s, -1.0, 1.0);
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767))));
    }
    return static_cast<bool>(out);
}

// A muted tap: a short sine knock with a breath of filtered noise, as from a soft key.
Clip click() {
    Clip clip{44100, {}};
    const int length = clip.rate * 45 / 1000;
    clip.samples.resize(static_cast<std::size_t>(length));
    Noise noise;
    double lowpass = 0.0;
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / clip.rate;
        const double attack = std::min(1.0, t / 0.0015);
        const double body = std::sin(kTau * 1450.0 * t) * std::exp(-t / 0.009);
        const double knock = std::sin(kTau * 420.0 * t) * std::exp(-t / 0.014);
        lowpass += 0.18 * (noise.next() - lowpass);
        const double breath = lowpass * std::exp(-t / 0.004);
        clip.samples[static_cast<std::size_t>(i)] =
            attack * (0.55 * body + 0.5 * knock + 0.6 * breath);
    }
    fadeOut(clip, 0.012);
    normalise(clip, 0.55);
    return clip;
}

// A bell-like tone: a few slightly stretched partials, the higher ones dying first.
void addBell(std::vector<double>& out, int rate, double start, double hz, double gain,
             double decay) {
    const struct {
        double ratio, level, life;
    } partials[] = {{1.0, 1.0, 1.0}, {2.01, 0.45, 0.55}, {3.02, 0.22, 0.35}, {4.17, 0.1, 0.2}};
    const auto first = static_cast<std::size_t>(start * rate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / rate;
        const double attack = std::min(1.0, t / 0.004);
        double s = 0.0;
        for (const auto& p : partials)
            s += p.level * std::sin(kTau * hz * p.ratio * t) * std::exp(-t / (decay * p.life));
        out[i] += gain * attack * s;
    }
}

// Two rising notes a fifth apart: the app opening its eyes.
Clip splash() {
    Clip clip{44100, {}};
    clip.samples.assign(static_cast<std::size_t>(clip.rate * 2.2), 0.0);
    addBell(clip.samples, clip.rate, 0.0, midiToHz(76), 0.8, 0.45);   // E5
    addBell(clip.samples, clip.rate, 0.16, midiToHz(83), 1.0, 0.6);   // B5
    addBell(clip.samples, clip.rate, 0.16, midiToHz(88), 0.25, 0.4);  // E6, a sparkle
    fadeOut(clip, 0.3);
    normalise(clip, 0.6);
    return clip;
}

// Adds a note into a buffer that wraps round, so tails that pass the end of the loop come in
// at its start and the loop repeats without a seam.
void addLooped(std::vector<double>& loop, int rate, double start, double length, double hz,
               double gain, double attack, double release, bool soft) {
    const auto begin = static_cast<std::size_t>(start * rate);
    const auto total = static_cast<std::size_t>((length + release) * rate);
    for (std::size_t n = 0; n < total; ++n) {
        const double t = static_cast<double>(n) / rate;
        double envelope = std::min(1.0, t / attack);
        // The release ends in true silence, so no note is cut off with a click.
        if (t > length)
            envelope *= std::exp(-(t - length) / (release / 4.0)) * (1.0 - (t - length) / release);
        double s;
        if (soft) {
            // A warm pad: fundamental with a touch of octave and a slow shimmer.
            s = std::sin(kTau * hz * t) + 0.25 * std::sin(kTau * 2.0 * hz * t + 0.3) +
                0.08 * std::sin(kTau * 3.0 * hz * t);
            s *= 0.85 + 0.15 * std::sin(kTau * 0.4 * t);
        } else {
            // A plucked note: bright at first, mellowing as it dies away.
            const double bright = std::exp(-t / 0.12);
            s = (std::sin(kTau * hz * t) + bright * 0.4 * std::sin(kTau * 2.0 * hz * t) +
                 bright * 0.15 * std::sin(kTau * 3.0 * hz * t)) *
                std::exp(-t / 0.5);
        }
        loop[(begin + n) % loop.size()] += gain * envelope * s;
    }
}

// Four bars at 80 beats a minute (12 s): soft seventh chords under a lazy pentatonic line.
Clip music() {
    Clip clip{22050, {}};
    constexpr double beat = 0.75;
    constexpr int bars = 4;
    clip.samples.assign(static_cast<std::size_t>(clip.rate * beat * 4 * bars), 0.0);

    // C maj7, A min7, F maj7, G6 (MIDI notes).
    const int chords[bars][4] = {
        {48, 55, 59, 64}, {45, 52, 55, 60}, {41, 48, 52, 57}, {43, 50, 52, 59}};
    for (int bar = 0; bar < bars; ++bar) {
        const double start = bar * 4 * beat;
        for (int note : chords[bar])
            addLooped(clip.samples, clip.rate, start, 4 * beat - 0.1, midiToHz(note),
                      note < 50 ? 0.16 : 0.1, 0.35, 1.2, true);
    }

    // The line: (beat within the loop, MIDI note, beats held). C major pentatonic.
    const struct {
        double at;
        int note;
        double held;
    } line[] = {
        {0.0, 72, 1.0},  {1.0, 76, 0.5},  {1.5, 79, 1.5},  {3.0, 76, 1.0},
        {4.0, 72, 1.0},  {5.0, 69, 0.5},  {5.5, 72, 1.5},  {7.0, 76, 1.0},
        {8.0, 77, 1.0},  {9.0, 76, 0.5},  {9.5, 72, 1.5},  {11.0, 69, 1.0},
        {12.0, 74, 1.0}, {13.0, 71, 0.5}, {13.5, 74, 1.0}, {14.5, 79, 1.5},
    };
    for (const auto& n : line)
        addLooped(clip.samples, clip.rate, n.at * beat, n.held * beat, midiToHz(n.note), 0.22,
                  0.005, 0.6, false);
    // A quiet echo of the line an octave up, half a beat late, for air.
    for (const auto& n : line)
        addLooped(clip.samples, clip.rate, (n.at + 0.5) * beat, n.held * beat * 0.5,
                  midiToHz(n.note + 12), 0.05, 0.005, 0.4, false);

    normalise(clip, 0.42);
    return clip;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTPUT_DIRECTORY\n");
        return 2;
    }
    const std::string dir = argv[1];
    const struct {
        const char* name;
        Clip clip;
    } sounds[] = {{"click.wav", click()}, {"splash.wav", splash()}, {"music.wav", music()}};
    for (const auto& s : sounds) {
        if (!writeWav(dir + "/" + s.name, s.clip)) {
            std::fprintf(stderr, "make_sounds: cannot write %s/%s\n", dir.c_str(), s.name);
            return 1;
        }
    }
    return 0;
}
