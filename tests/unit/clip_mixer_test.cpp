// The sounds' mixer: WAV files read in place (and every other file refused), the click and the
// chime from their start, the music looped without a seam and resampled to the stream's rate,
// a stop that fades rather than cracks, and a sum that clips instead of wrapping round.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "clip_mixer.h"

namespace courtmark {
namespace {

using Clip = ClipMixer::Clip;

struct WavParts {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    bool dataFirst = false;
    bool extraChunk = false;
    std::int64_t dataLengthChange = 0;
};

void put32(std::vector<std::byte>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::byte(v >> (8 * i)));
}
void put16(std::vector<std::byte>& out, std::uint16_t v) {
    out.push_back(std::byte(v));
    out.push_back(std::byte(v >> 8));
}
void putName(std::vector<std::byte>& out, const char* name) {
    for (int i = 0; i < 4; ++i) out.push_back(std::byte(name[i]));
}

std::vector<std::byte> bytesOf(const char* text, std::size_t size) {
    std::vector<std::byte> out(size);
    std::memcpy(out.data(), text, size);
    return out;
}

std::vector<std::byte> wav(const std::vector<std::int16_t>& samples, WavParts parts = {}) {
    std::vector<std::byte> fmt, data, out;
    putName(fmt, "fmt ");
    put32(fmt, 16);
    put16(fmt, parts.format);
    put16(fmt, parts.channels);
    put32(fmt, parts.rate);
    put32(fmt, parts.rate * parts.channels * parts.bits / 8);
    put16(fmt, static_cast<std::uint16_t>(parts.channels * parts.bits / 8));
    put16(fmt, parts.bits);
    putName(data, "data");
    put32(data,
          static_cast<std::uint32_t>(std::int64_t(samples.size() * 2) + parts.dataLengthChange));
    for (std::int16_t s : samples) put16(data, static_cast<std::uint16_t>(s));
    putName(out, "RIFF");
    put32(out, 0);  // readers go by the chunks
    putName(out, "WAVE");
    if (parts.extraChunk) {
        // A chunk of odd length, padded: the data after it is still aligned.
        putName(out, "LIST");
        put32(out, 3);
        for (int i = 0; i < 4; ++i) out.push_back(std::byte('x'));
    }
    const auto& first = parts.dataFirst ? data : fmt;
    const auto& second = parts.dataFirst ? fmt : data;
    out.insert(out.end(), first.begin(), first.end());
    out.insert(out.end(), second.begin(), second.end());
    return out;
}

TEST(ClipMixerTest, readsMono16BitWavInPlaceAndRefusesEverythingElse) {
    const std::vector<std::int16_t> samples{0, 1000, -1000, 32767, -32768};
    const std::vector<std::byte> plain = wav(samples);
    const auto clip = readWav(plain);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->rate, 44100);
    ASSERT_EQ(clip->samples.size(), samples.size());
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), clip->samples.begin()));
    EXPECT_EQ(static_cast<const void*>(clip->samples.data()),
              static_cast<const void*>(plain.data() + 44));

    const auto withList = wav(samples, {.rate = 22050, .extraChunk = true});
    const auto listed = readWav(withList);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->rate, 22050);
    EXPECT_EQ(listed->samples.size(), samples.size());

    const struct {
        std::string what;
        std::vector<std::byte> file;
    } refused[] = {
        {"stereo", wav(samples, {.channels = 2})},
        {"8-bit", wav(samples, {.bits = 8})},
        {"floating point", wav(samples, {.format = 3})},
        {"no rate", wav(samples, {.rate = 0})},
        {"data before the format", wav(samples, {.dataFirst = true})},
        {"data longer than the file", wav(samples, {.dataLengthChange = 2})},
        {"half a sample", wav(samples, {.dataLengthChange = -1})},
        {"cut in the header", std::vector<std::byte>(plain.begin(), plain.begin() + 30)},
        {"not a WAV", std::vector<std::byte>(plain.size(), std::byte('A'))},
        {"a last chunk of odd length without its pad byte",
         bytesOf("RIFF\0\0\0\0WAVELIST\1\0\0\0x", 21)},
        {"empty", {}},
    };
    for (const auto& c : refused) EXPECT_FALSE(readWav(c.file)) << c.what;

    // Samples that do not lie on an even address are not read in place.
    std::vector<std::byte> shifted(plain.size() + 1);
    std::memcpy(shifted.data() + 1, plain.data(), plain.size());
    EXPECT_FALSE(readWav(std::span(shifted).subspan(1)));
}

std::vector<std::int16_t> mixed(ClipMixer& mixer, std::size_t frames) {
    std::vector<std::int16_t> out(frames, 1234);
    mixer.mix(out);
    return out;
}

PcmClip clipOf(const std::vector<std::int16_t>& samples, int rate = ClipMixer::kRate) {
    return {rate, samples};
}

TEST(ClipMixerTest, clicksAndChimesPlayFromTheirStartAndEnd) {
    const std::vector<std::int16_t> click{100, 200, 300, 400};
    const std::vector<std::int16_t> chime{-1000, -1000, -1000, -1000, -1000, -1000};
    ClipMixer mixer;
    mixer.setClip(Clip::Click, clipOf(click), 1.0f);
    mixer.setClip(Clip::Splash, clipOf(chime), 0.5f);
    EXPECT_TRUE(mixer.idle());
    EXPECT_EQ(mixed(mixer, 3), (std::vector<std::int16_t>{0, 0, 0}));

    mixer.play(Clip::Click);
    EXPECT_FALSE(mixer.idle());
    EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{100, 200}));
    // Asked again while sounding: from the start once more, the chime over it at its gain.
    mixer.play(Clip::Click);
    mixer.play(Clip::Splash);
    EXPECT_EQ(mixed(mixer, 8),
              (std::vector<std::int16_t>{-400, -300, -200, -100, -500, -500, 0, 0}));
    EXPECT_TRUE(mixer.idle());
}

TEST(ClipMixerTest, aLoudSumClipsAtTheLimitsInsteadOfWrapping) {
    const std::vector<std::int16_t> loud{30000, -30000};
    ClipMixer mixer;
    mixer.setClip(Clip::Click, clipOf(loud), 1.0f);
    mixer.setClip(Clip::Splash, clipOf(loud), 1.0f);
    mixer.play(Clip::Click);
    mixer.play(Clip::Splash);
    EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{32767, -32768}));
}

TEST(ClipMixerTest, musicLoopsWithoutASeamAtItsOwnRate) {
    const std::vector<std::int16_t> loop{0, 100, 200, 300};
    ClipMixer mixer;
    mixer.setClip(Clip::Music, clipOf(loop), 1.0f);
    mixer.startMusic();
    EXPECT_EQ(mixed(mixer, 10),
              (std::vector<std::int16_t>{0, 100, 200, 300, 0, 100, 200, 300, 0, 100}));
    // Started again while playing: it goes on where it was.
    mixer.startMusic();
    EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{200, 300}));

    // At half the stream's rate each sample is held for two frames, the second halfway to the
    // next sample, and the last leads into the first.
    ClipMixer slow;
    slow.setClip(Clip::Music, clipOf(loop, ClipMixer::kRate / 2), 1.0f);
    slow.startMusic();
    EXPECT_EQ(mixed(slow, 10),
              (std::vector<std::int16_t>{0, 50, 100, 150, 200, 250, 300, 150, 0, 50}));

    // A loop shorter than one frame's step wraps round more than once a frame.
    const std::vector<std::int16_t> one{700};
    ClipMixer fast;
    fast.setClip(Clip::Music, clipOf(one, 192000), 1.0f);
    fast.startMusic();
    EXPECT_EQ(mixed(fast, 5), (std::vector<std::int16_t>{700, 700, 700, 700, 700}));
}

TEST(ClipMixerTest, stoppingTheMusicFadesItOutAndAStartBeginsTheLoopAgain) {
    const std::vector<std::int16_t> loop(1000, 10000);
    ClipMixer mixer;
    mixer.setClip(Clip::Music, clipOf(loop), 1.0f);
    mixer.stopMusic();  // nothing plays: nothing happens
    EXPECT_TRUE(mixer.idle());
    mixer.startMusic();
    mixed(mixer, 50);
    mixer.stopMusic();
    const auto fade = mixed(mixer, ClipMixer::kFadeFrames + 10);
    EXPECT_LT(fade.front(), 10000);
    EXPECT_GT(fade.front(), 9900);
    for (std::size_t i = 1; i < fade.size(); ++i) EXPECT_LE(fade[i], fade[i - 1]) << i;
    EXPECT_GT(fade[ClipMixer::kFadeFrames - 1], 0);
    EXPECT_EQ(fade[ClipMixer::kFadeFrames], 0);
    EXPECT_TRUE(mixer.idle());

    // Started in the middle of a fade: at full level from the loop's start.
    const std::vector<std::int16_t> ramp{1, 2, 3, 4, 5, 6, 7, 8};
    ClipMixer again;
    again.setClip(Clip::Music, clipOf(ramp), 1.0f);
    again.startMusic();
    mixed(again, 3);
    again.stopMusic();
    mixed(again, 2);
    again.startMusic();
    EXPECT_EQ(mixed(again, 3), (std::vector<std::int16_t>{1, 2, 3}));
}

TEST(ClipMixerTest, aClipThatCouldNotBeReadStaysSilent) {
    ClipMixer mixer;
    mixer.setClip(Clip::Music, {}, 1.0f);
    mixer.setClip(Clip::Click, {0, {}}, 1.0f);
    mixer.startMusic();
    mixer.play(Clip::Click);
    mixer.play(Clip::Splash);  // never given
    EXPECT_TRUE(mixer.idle());
    EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>{0, 0}));
}

}  // namespace
}  // namespace courtmark
