#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace courtmark {

// A mono 16-bit clip, its samples seen where they are kept (the sound module's resources),
// never copied.
struct PcmClip {
    int rate = 0;
    std::span<const std::int16_t> samples;
};

// The clip of a mono 16-bit PCM WAV file held in memory, or nothing for any other file (another
// format, a cut or inconsistent header, samples not aligned for reading in place).
std::optional<PcmClip> readWav(std::span<const std::byte> file);

// The app's three sounds mixed into one mono stream at kRate: the click and the splash chime
// each played from their start when asked (again from the start when asked while still
// sounding), and the music looped without a seam until it is stopped. A clip of another rate
// is resampled on the way. Stopping the music fades it out over a few milliseconds, so it never
// ends with a crack. Plain arithmetic: the audio stack pulls the samples, and tests read them.
class ClipMixer {
  public:
    static constexpr int kRate = 44100;
    // The music's fade when it is stopped, in frames (10 ms).
    static constexpr int kFadeFrames = kRate / 100;

    enum class Clip : std::uint8_t { Click, Splash, Music };

    // The clip for `which`, played at `gain` (1 is as recorded). A clip without samples or rate
    // stays silent.
    void setClip(Clip which, PcmClip clip, float gain);

    // The click or the chime from its start (the music: startMusic).
    void play(Clip which);
    // From the loop's start, unless it is playing already.
    void startMusic();
    void stopMusic();

    // Nothing sounds, so the stream may rest.
    bool idle() const;

    // The next samples of the stream; silence where nothing sounds.
    void mix(std::span<std::int16_t> out);

  private:
    struct Voice {
        PcmClip clip;
        float gain = 0;
        // Where the voice is in its clip, in 1/2^32 of a sample, and how far a frame of the
        // stream moves it.
        std::uint64_t position = 0;
        std::uint64_t step = 0;
        bool sounding = false;
    };

    static float sampleAt(const Voice& voice, bool looped);
    Voice& voice(Clip which) { return voices_[static_cast<std::size_t>(which)]; }

    Voice voices_[3];
    // Frames of the music's fade still to play; 0 when it is not fading.
    int musicFade_ = 0;
};

}  // namespace courtmark
