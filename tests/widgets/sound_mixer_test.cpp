// The decoder turns every accepted WAV file into the one output format, and the mixer plays one
// sound at a time, whole, and cuts without a click.
#include "sound_mixer.h"
#include "wav_decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the low `bytes` bytes of v, lowest first, as WAV stores numbers; for example, Put(out,
// 0x400000, 3) appends 00 00 40 and Put(out, 0xC0000000u, 4) appends 00 00 00 C0.
void Put(Bytes& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back((v >> (8 * i)) & 0xFF);
}

// A plain WAV file; dataClaimed differs from samples.size() for a file cut short.
Bytes Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
          const Bytes& samples, std::uint32_t dataClaimed) {
    // Bytes per frame are the channels times the bits rounded up to whole bytes: 16-bit stereo
    // gives 4, 8-bit mono gives 1, and 12-bit mono gives 2.
    const std::uint16_t frame = static_cast<std::uint16_t>(channels * ((bits + 7) / 8));
    Bytes out{'R', 'I', 'F', 'F'};
    // The RIFF size counts everything after this field. That is "WAVE" and the fmt chunk (4 + 8 +
    // 16), plus the data chunk header (8), which makes 36, plus the sample bytes actually written
    // rather than dataClaimed.
    Put(out, static_cast<std::uint32_t>(36 + samples.size()), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(out, 16, 4);
    Put(out, format, 2);
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * frame, 4);
    Put(out, frame, 2);
    Put(out, bits, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    // dataClaimed may exceed the bytes appended below it, so the decoder meets a data chunk that
    // runs past the end of the file.
    Put(out, dataClaimed, 4);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

Bytes Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
          const Bytes& samples) {
    // A whole file: the data chunk claims exactly the bytes that follow it.
    return Wav(format, channels, rate, bits, samples, static_cast<std::uint32_t>(samples.size()));
}

// 16-bit samples, each given value repeated count times.
Bytes Pcm16(std::initializer_list<std::int16_t> values, std::size_t count = 1) {
    Bytes out;
    for (std::int16_t v : values)
        for (std::size_t i = 0; i < count; ++i)
            Put(out, static_cast<std::uint16_t>(v), 2);
    return out;
}

// Decoded samples are interleaved, so frame f's left sample sits at f * Channels and its right
// sample at f * Channels + 1.
constexpr std::size_t Channels = DecodedSound::OutputChannels;

std::int16_t Left(const DecodedSound& sound, std::size_t frame) {
    return sound.samples[frame * Channels];
}
std::int16_t Right(const DecodedSound& sound, std::size_t frame) {
    return sound.samples[frame * Channels + 1];
}

TEST(WavDecoder, SpreadsMonoOnBothChannelsAndKeepsTheFirstTwoOfMore) {
    // 500 frames of 1000 and then 500 of -2000 make 1000 mono frames, so frame 600 falls in the
    // second half.
    const auto mono = DecodeWav(Wav(1, 1, 44100, 16, Pcm16({1000, -2000}, 500)));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->Frames(), 1000u);
    EXPECT_EQ(Left(*mono, 0), 1000);
    EXPECT_EQ(Right(*mono, 0), 1000);
    EXPECT_EQ(Left(*mono, 600), -2000);

    Bytes threeChannels;
    // Each frame holds 100, -300 and 32000, and only the first two samples may reach the left and
    // right outputs.
    for (int i = 0; i < 500; ++i) {
        Bytes frame = Pcm16({100, -300, 32000});
        threeChannels.insert(threeChannels.end(), frame.begin(), frame.end());
    }
    const auto three = DecodeWav(Wav(1, 3, 44100, 16, threeChannels));
    ASSERT_TRUE(three);
    EXPECT_EQ(Left(*three, 10), 100);
    EXPECT_EQ(Right(*three, 10), -300);
}

TEST(WavDecoder, ResamplesToTheOutputRate) {
    // 100 ms at 8000 Hz, 8-bit: 800 frames become 4410, and a constant stays constant.
    const auto sound = DecodeWav(Wav(1, 1, 8000, 8, Bytes(800, 128 + 64)));
    ASSERT_TRUE(sound);
    // 800 frames are 0.1 s at 8000 Hz; 4410 frames are the same 0.1 s at the output rate.
    EXPECT_EQ(sound->Frames(), 4410u);
    EXPECT_EQ(sound->DurationMs(), 100u);
    // 8-bit samples are unsigned around 128, so 192 lies 64 above the middle, which scales to 64 *
    // 256 = 16384. Frame 2000 is far from the ramp at the end.
    EXPECT_EQ(Left(*sound, 2000), 16384);
}

TEST(WavDecoder, ReadsEachSampleFormatToTheSameScale) {
    struct Case {
        const char* name;
        Bytes file;
        std::int16_t first;
    };
    Bytes float32, float64, pcm24, pcm32;
    const float half = 0.5f;
    const double quarter = -0.25;
    // Longer than the ramp that ends every sound, so that the first frame is the file's own.
    for (int i = 0; i < 1000; ++i) {
        // The value's bytes are copied as they lie in memory. Expected results: 0.5 gives 16384,
        // and -0.25 gives -8192. 0x400000 drops its low byte to 0x4000 = 16384, and 0xC0000000
        // keeps its top half, 0xC000 = -16384. An 8-bit 0 is the lowest level, -32768.
        const auto* f = reinterpret_cast<const unsigned char*>(&half);
        float32.insert(float32.end(), f, f + 4);
        const auto* d = reinterpret_cast<const unsigned char*>(&quarter);
        float64.insert(float64.end(), d, d + 8);
        Put(pcm24, 0x400000, 3);
        Put(pcm32, 0xC0000000u, 4);
    }
    const Case cases[] = {
        {"8-bit", Wav(1, 1, 44100, 8, Bytes(1000, 0)), -32768},
        {"24-bit", Wav(1, 1, 44100, 24, pcm24), 16384},
        {"32-bit", Wav(1, 1, 44100, 32, pcm32), -16384},
        {"float", Wav(3, 1, 44100, 32, float32), 16384},
        {"double", Wav(3, 1, 44100, 64, float64), -8192},
        {"A-law", Wav(6, 1, 44100, 8, Bytes(1000, 0xD5)), 8},
        {"mu-law", Wav(7, 1, 44100, 8, Bytes(1000, 0x00)), -32124},
    };
    for (const Case& c : cases) {
        const auto sound = DecodeWav(c.file);
        ASSERT_TRUE(sound) << c.name;
        EXPECT_EQ(Left(*sound, 0), c.first) << c.name;
    }
}

TEST(WavDecoder, RefusesWhatItCannotPlay) {
    EXPECT_FALSE(DecodeWav(Wav(2, 1, 44100, 4, Bytes(100, 0)))) << "ADPCM";
    EXPECT_FALSE(DecodeWav(Wav(1, 1, 44100, 12, Bytes(100, 0)))) << "12-bit";
    EXPECT_FALSE(DecodeWav(Wav(3, 1, 44100, 16, Bytes(100, 0)))) << "16-bit float";
    EXPECT_FALSE(DecodeWav(Wav(1, 1, 1, 16, Bytes(100, 0)))) << "a 1 Hz rate";
}

TEST(WavDecoder, PlaysWhatATruncatedFileHoldsAndEndsItWithoutAStep) {
    // The data chunk claims a million bytes, but only 4410 frames of 16-bit mono follow, so only
    // those frames are decoded.
    const auto sound = DecodeWav(Wav(1, 1, 44100, 16, Pcm16({20000}, 4410), 1000000));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Frames(), 4410u);
    EXPECT_EQ(Left(*sound, 0), 20000);
    EXPECT_EQ(Left(*sound, sound->Frames() - 1), 0);
    // A fall from 20000 to 0 in steps of at most 200 needs at least 100 frames of ramp.
    for (std::size_t f = 1; f < sound->Frames(); ++f)
        ASSERT_LE(std::abs(Left(*sound, f) - Left(*sound, f - 1)), 200) << "frame " << f;
}

TEST(WavDecoder, CutsASoundLongerThanAnyEffectMayBe) {
    // 12 seconds at 8000 Hz is 96000 frames in, and the decoder yields exactly LongestFrames
    // instead.
    const auto sound = DecodeWav(Wav(1, 1, 8000, 8, Bytes(8000 * 12, 128)));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Frames(), DecodedSound::LongestFrames);
}

// A sound of frames frames at a constant level.
std::shared_ptr<const DecodedSound> Level(std::int16_t level, std::size_t frames) {
    // Every sample of every channel holds level.
    auto sound = std::make_shared<DecodedSound>();
    sound->samples.assign(frames * Channels, level);
    return sound;
}

std::vector<std::int16_t> Fill(SoundMixer& mixer, std::size_t frames,
                               SoundMixer::Events* events = nullptr) {
    // The buffer starts at 1234, so any sample Fill leaves unwritten stands out; the tests expect
    // the sound's samples and then zeros.
    std::vector<std::int16_t> out(frames * Channels, 1234);
    const SoundMixer::Events got = mixer.Fill(out.data(), frames);
    if (events)
        *events = got;
    return out;
}

int LargestStep(const std::vector<std::int16_t>& out) {
    int largest = 0;
    // Each sample is compared with the same channel one frame earlier; a large jump here is what a
    // listener hears as a click.
    for (std::size_t i = Channels; i < out.size(); ++i)
        largest = std::max(largest, std::abs(out[i] - out[i - Channels]));
    return largest;
}

TEST(SoundMixer, PlaysASoundWholeThenSilence) {
    SoundMixer mixer;
    // The third argument is the id that Events reports.
    mixer.Start(Level(5000, 300), false, 7);
    EXPECT_TRUE(mixer.Sounding());
    SoundMixer::Events events;
    // 300 frames of sound in a 400-frame fill: the sound both starts and ends in this one call,
    // and the last 100 frames are silent.
    const auto out = Fill(mixer, 400, &events);
    EXPECT_EQ(events.started, 7u);
    EXPECT_EQ(events.ended, 7u);
    EXPECT_EQ(std::count(out.begin(), out.begin() + 300 * Channels, 5000), 300 * Channels);
    EXPECT_EQ(std::count(out.begin() + 300 * Channels, out.end(), 0), 100 * Channels);
    EXPECT_FALSE(mixer.Sounding());
}

TEST(SoundMixer, ANewSoundRampsTheOldOneDownBeforeItBegins) {
    SoundMixer mixer;
    mixer.Start(Level(30000, 10000), false, 1);
    SoundMixer::Events events;
    auto out = Fill(mixer, 100);
    mixer.Start(Level(100, 10000), false, 2);
    // Cut in pieces smaller than the ramp, as the server asks for samples.
    std::vector<std::int16_t> heard = out;
    for (int piece = 0; piece < 10; ++piece) {
        out = Fill(mixer, 50, &events);
        heard.insert(heard.end(), out.begin(), out.end());
        // The new sound's start falls in whichever piece reaches it, so its id is checked only
        // where it is reported.
        if (events.started) {
            EXPECT_EQ(events.started, 2u);
        }
    }
    // A ramp from 30000 down to 0 over RampFrames frames steps by 30000 / RampFrames at most; the
    // 100 allows for the new sound's level and rounding.
    EXPECT_LE(LargestStep(heard), 30000 / int(SoundMixer::RampFrames) + 100);
    // The old sound played 100 frames and then ramped for RampFrames. One frame after that point
    // the new level must show, and two frames before it the old one must be nearly silent.
    const std::size_t newBegins = 100 + SoundMixer::RampFrames;
    EXPECT_EQ(heard[(newBegins + 1) * Channels], 100);
    EXPECT_LT(heard[(newBegins - 2) * Channels], 30000 / 50);
}

TEST(SoundMixer, ALoopRepeatsUntilStoppedThenFadesOut) {
    SoundMixer mixer;
    mixer.Start(Level(8000, 100), true, 3);
    SoundMixer::Events events;
    // A 100-frame loop over 1000 frames repeats ten times, all at 8000, with no end event.
    auto out = Fill(mixer, 1000, &events);
    EXPECT_EQ(events.ended, 0u);
    EXPECT_EQ(std::count(out.begin(), out.end(), 8000), 1000 * Channels);
    mixer.Stop();
    // RampFrames + 10 frames are enough for the fade after Stop to finish; it must end at 0 and
    // report the loop's id 3 as ended.
    out = Fill(mixer, SoundMixer::RampFrames + 10, &events);
    EXPECT_EQ(events.ended, 3u);
    EXPECT_LE(LargestStep(out), 8000 / int(SoundMixer::RampFrames) + 1);
    EXPECT_EQ(out.back(), 0);
    EXPECT_FALSE(mixer.Sounding());
}

} // namespace
