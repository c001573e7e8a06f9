#include "clip_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace courtmark {

namespace {

std::uint32_t little32(const std::byte* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

std::uint16_t little16(const std::byte* at) {
    return static_cast<std::uint16_t>(std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8);
}

bool named(const std::byte* at, const char (&name)[5]) {
    return std::memcmp(at, name, 4) == 0;
}

constexpr std::uint64_t kOne = std::uint64_t(1) << 32;

}  // namespace

std::optional<PcmClip> readWav(std::span<const std::byte> file) {
    if (file.size() < 12 || !named(file.data(), "RIFF") || !named(file.data() + 8, "WAVE"))
        return std::nullopt;
    std::optional<PcmClip> clip;
    bool formatSeen = false;
    std::size_t at = 12;
    // Chunks: an id, a length, the body, padded to an even length.
    while (file.size() - at >= 8) {
        const std::byte* chunk = file.data() + at;
        const std::size_t length = little32(chunk + 4);
        if (length > file.size() - at - 8) return std::nullopt;
        const std::byte* body = chunk + 8;
        if (named(chunk, "fmt ")) {
            if (length < 16) return std::nullopt;
            const bool pcm = little16(body) == 1;
            const bool mono = little16(body + 2) == 1;
            const std::uint32_t rate = little32(body + 4);
            const bool sixteenBits = little16(body + 14) == 16;
            if (!pcm || !mono || !sixteenBits || rate == 0 || rate > 192000) return std::nullopt;
            clip = PcmClip{static_cast<int>(rate), {}};
            formatSeen = true;
        } else if (named(chunk, "data")) {
            // The format comes first; the samples are read where they lie, so they must be
            // aligned for it.
            if (!formatSeen || length % 2 != 0 ||
                reinterpret_cast<std::uintptr_t>(body) % alignof(std::int16_t) != 0)
                return std::nullopt;
            clip->samples = {reinterpret_cast<const std::int16_t*>(body), length / 2};
            return clip;
        }
        // A last chunk of odd length may lack its pad byte.
        at = std::min(file.size(), at + 8 + length + (length % 2));
    }
    return std::nullopt;
}

void ClipMixer::setClip(Clip which, PcmClip clip, float gain) {
    Voice& v = voice(which);
    v = Voice{};
    if (clip.rate <= 0 || clip.samples.empty()) return;
    v.clip = clip;
    v.gain = gain;
    v.step = (std::uint64_t(clip.rate) << 32) / kRate;
}

void ClipMixer::play(Clip which) {
    if (which == Clip::Music) return startMusic();
    Voice& v = voice(which);
    if (v.step == 0) return;
    v.position = 0;
    v.sounding = true;
}

void ClipMixer::startMusic() {
    Voice& v = voice(Clip::Music);
    if (v.step == 0 || (v.sounding && musicFade_ == 0)) return;
    v.position = 0;
    v.sounding = true;
    musicFade_ = 0;
}

void ClipMixer::stopMusic() {
    Voice& v = voice(Clip::Music);
    if (v.sounding && musicFade_ == 0) musicFade_ = kFadeFrames;
}

bool ClipMixer::idle() const {
    return std::none_of(std::begin(voices_), std::end(voices_),
                        [](const Voice& v) { return v.sounding; });
}

// The clip between two of its samples, straight between them. The music's last sample leads
// into its first.
float ClipMixer::sampleAt(const Voice& v, bool looped) {
    const std::size_t count = v.clip.samples.size();
    const std::size_t index = static_cast<std::size_t>(v.position >> 32);
    const float fraction = float(v.position & (kOne - 1)) / float(kOne);
    const float here = v.clip.samples[index];
    const std::size_t following = index + 1 < count ? index + 1 : (looped ? 0 : index);
    const float next = v.clip.samples[following];
    return here + (next - here) * fraction;
}

void ClipMixer::mix(std::span<std::int16_t> out) {
    for (std::int16_t& sample : out) {
        float sum = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            Voice& v = voices_[i];
            if (!v.sounding) continue;
            const bool music = i == static_cast<std::size_t>(Clip::Music);
            float gain = v.gain;
            if (music && musicFade_ > 0) gain *= float(musicFade_) / float(kFadeFrames + 1);
            sum += sampleAt(v, music) * gain;
            v.position += v.step;
            const std::uint64_t end = std::uint64_t(v.clip.samples.size()) << 32;
            if (v.position >= end) {
                if (music)
                    v.position %= end;  // a loop shorter than a frame's step wraps more than once
                else
                    v.sounding = false;
            }
            if (music && musicFade_ > 0 && --musicFade_ == 0) v.sounding = false;
        }
        sample = static_cast<std::int16_t>(std::clamp(std::lround(sum), -32768L, 32767L));
    }
}

}  // namespace courtmark
