#include "sound_bank.h"

#include "rng.h"
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Rate = WavWriter::SampleRate;
constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double FadeInSeconds = 0.003;
constexpr double FadeOutSeconds = 0.025;

// Equal-tempered note frequency from a MIDI number (69 = A4 = 440 Hz).
double note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

class Signal {
public:
    explicit Signal(double seconds) : data(static_cast<std::size_t>(seconds * Rate), 0.0) {}

    std::size_t size() const { return data.size(); }
    double& at(std::size_t i) { return data[i]; }
    void add(std::size_t i, double v) {
        if (i < data.size()) {
            data[i] += v;
        }
    }
    std::vector<double>& samples() { return data; }

private:
    std::vector<double> data;
};

// RBJ cookbook biquad; coefficients may change per sample for sweeps.
class Biquad {
public:
    void lowpass(double f, double q) { set(f, q, Kind::Low); }
    void highpass(double f, double q) { set(f, q, Kind::High); }
    void bandpass(double f, double q) { set(f, q, Kind::Band); }

    double process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    enum class Kind { Low, High, Band };

    void set(double f, double q, Kind kind) {
        const double w0 = TwoPi * std::clamp(f, 20.0, Rate * 0.45) / Rate;
        const double c = std::cos(w0);
        const double alpha = std::sin(w0) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        switch (kind) {
        case Kind::Low:
            b0 = (1.0 - c) / 2.0;
            b1 = 1.0 - c;
            b2 = b0;
            break;
        case Kind::High:
            b0 = (1.0 + c) / 2.0;
            b1 = -(1.0 + c);
            b2 = b0;
            break;
        case Kind::Band:
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        }
        b0 /= a0;
        b1 /= a0;
        b2 /= a0;
        a1 = -2.0 * c / a0;
        a2 = (1.0 - alpha) / a0;
    }

    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

struct Partial {
    double ratio;
    double amp;
    double decay; // seconds to fall to 1/e
};

// Struck bar or bell: each partial starts with a short linear attack and decays exponentially.
void strike(Signal& s, double start, double freq, double amp, const std::vector<Partial>& partials,
            double attack = 0.002, double length = 2.0) {
    const auto first = static_cast<std::size_t>(start * Rate);
    const auto count = static_cast<std::size_t>(length * Rate);
    for (std::size_t n = 0; n < count && first + n < s.size(); ++n) {
        const double t = n / Rate;
        // A raised-cosine rise: a straight ramp's corner would click.
        const double rise = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
        double v = 0.0;
        for (const Partial& p : partials) {
            v += p.amp * std::exp(-t / p.decay) * std::sin(TwoPi * freq * p.ratio * t);
        }
        s.add(first + n, amp * rise * v);
    }
}

// Glockenspiel-like bright chime: the free bar's inharmonic modes.
const std::vector<Partial> Chime = {
    {1.0, 1.0, 0.32}, {2.76, 0.45, 0.16}, {5.40, 0.22, 0.07}, {8.93, 0.10, 0.035}};
// Marimba-like warm bar: tuned overtones, short.
const std::vector<Partial> Marimba = {{1.0, 1.0, 0.22}, {3.93, 0.28, 0.05}, {9.2, 0.07, 0.015}};
// Soft bell for the longer phrases.
const std::vector<Partial> Bell = {
    {1.0, 1.0, 0.55}, {2.0, 0.35, 0.35}, {3.0, 0.12, 0.2}, {4.2, 0.08, 0.12}};
// Dull, hollow tone for the gloomy phrases.
const std::vector<Partial> Hollow = {{1.0, 1.0, 0.45}, {2.0, 0.18, 0.25}, {3.0, 0.25, 0.18}};

// A wooden knock: a short noise burst through a band-pass, exciting a few damped body modes.
void woodClick(Signal& s, double start, double amp, double pitch, Rng& rng) {
    const auto first = static_cast<std::size_t>(start * Rate);
    Biquad band;
    band.bandpass(2600.0 * pitch, 1.4);
    const auto burst = static_cast<std::size_t>(0.012 * Rate);
    for (std::size_t n = 0; n < burst; ++n) {
        const double t = n / Rate;
        s.add(first + n, amp * 1.6 * std::exp(-t / 0.0025) * band.process(rng.symmetric()));
    }
    strike(s, start, 1150.0 * pitch, amp * 0.55,
           {{1.0, 1.0, 0.016}, {2.13, 0.6, 0.009}, {0.47, 0.7, 0.03}}, 0.0004, 0.15);
}

// A tile sliding over cloth: band-passed noise whose centre sweeps, under a smooth hump.
void slide(Signal& s, double start, double length, double amp, double fromHz, double toHz,
           Rng& rng) {
    const auto first = static_cast<std::size_t>(start * Rate);
    const auto count = static_cast<std::size_t>(length * Rate);
    Biquad band;
    Biquad low;
    Biquad lower;
    low.lowpass(3200.0, 0.7);
    lower.lowpass(3200.0, 0.7);
    for (std::size_t n = 0; n < count; ++n) {
        const double x = static_cast<double>(n) / count;
        band.bandpass(fromHz * std::pow(toHz / fromHz, x), 0.9);
        const double hump = std::pow(std::sin(std::numbers::pi * x), 1.6) * (1.0 - 0.3 * x);
        s.add(first + n, amp * hump * lower.process(low.process(band.process(rng.symmetric()))));
    }
}

// Smooth tone with optional pitch glide and vibrato, for soft "woo" sounds.
void glide(Signal& s, double start, double length, double amp, double fromHz, double toHz,
           double vibrato = 0.0) {
    const auto first = static_cast<std::size_t>(start * Rate);
    const auto count = static_cast<std::size_t>(length * Rate);
    double phase = 0.0;
    for (std::size_t n = 0; n < count; ++n) {
        const double x = static_cast<double>(n) / count;
        const double t = n / Rate;
        const double f =
            fromHz * std::pow(toHz / fromHz, x) * (1.0 + vibrato * std::sin(TwoPi * 5.5 * t));
        phase += TwoPi * f / Rate;
        constexpr double Attack = 0.03;
        const double rise = t < Attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / Attack) : 1.0;
        const double env = rise * std::pow(1.0 - x, 1.5);
        const double v =
            std::sin(phase) + 0.25 * std::sin(2.0 * phase) + 0.1 * std::sin(3.0 * phase);
        s.add(first + n, amp * env * v);
    }
}

// Raised-cosine fades so that the first and last samples are silent, then scaling to the peak.
std::vector<std::int16_t> finish(Signal& s) {
    std::vector<double>& d = s.samples();
    const std::size_t in = static_cast<std::size_t>(FadeInSeconds * Rate);
    const std::size_t out = static_cast<std::size_t>(FadeOutSeconds * Rate);
    for (std::size_t n = 0; n < in && n < d.size(); ++n) {
        d[n] *= 0.5 - 0.5 * std::cos(std::numbers::pi * n / in);
    }
    for (std::size_t n = 0; n < out && n < d.size(); ++n) {
        d[d.size() - 1 - n] *= 0.5 - 0.5 * std::cos(std::numbers::pi * n / out);
    }
    double peak = 0.0;
    for (double v : d) {
        peak = std::max(peak, std::abs(v));
    }
    const double target = 32767.0 * std::pow(10.0, SoundBank::PeakDbfs / 20.0);
    const double gain = peak > 0.0 ? target / peak : 0.0;
    std::vector<std::int16_t> pcm(d.size());
    for (std::size_t n = 0; n < d.size(); ++n) {
        pcm[n] = static_cast<std::int16_t>(std::lround(d[n] * gain));
    }
    return pcm;
}

// Tiles shuffled on the table: a rattle of small knocks, thinning out.
Signal start(Rng& rng) {
    Signal s(0.95);
    double t = 0.01;
    for (int i = 0; i < 13; ++i) {
        const double amp = 0.35 + 0.65 * rng.uniform();
        woodClick(s, t, amp * (1.0 - i * 0.045), 0.8 + 0.45 * rng.uniform(), rng);
        t += 0.035 + 0.045 * rng.uniform() + i * 0.004;
    }
    slide(s, 0.0, 0.8, 0.25, 900.0, 1800.0, rng);
    return s;
}

// The player's turn: two quick bright notes going up.
Signal go() {
    Signal s(0.42);
    strike(s, 0.0, note(81), 0.7, Marimba);
    strike(s, 0.085, note(88), 0.8, Marimba);
    return s;
}

Signal clicdom(Rng& rng) {
    Signal s(0.2);
    woodClick(s, 0.001, 1.0, 1.0, rng);
    woodClick(s, 0.028, 0.3, 1.15, rng); // the tile settling
    return s;
}

// A refused tile: two low buzzy notes, the second lower.
Signal bad() {
    Signal s(0.48);
    const std::vector<Partial> buzz = {
        {1.0, 1.0, 0.12}, {3.0, 0.45, 0.08}, {5.0, 0.25, 0.05}, {7.0, 0.12, 0.03}};
    strike(s, 0.0, note(52), 0.8, buzz, 0.004);
    strike(s, 0.14, note(47), 0.9, buzz, 0.004);
    return s;
}

Signal piochej(Rng& rng) {
    Signal s(0.52);
    slide(s, 0.0, 0.42, 1.0, 700.0, 2200.0, rng);
    woodClick(s, 0.41, 0.35, 0.9, rng);
    return s;
}

Signal piocheo(Rng& rng) {
    Signal s(0.46);
    slide(s, 0.0, 0.2, 0.8, 1600.0, 2800.0, rng);
    slide(s, 0.14, 0.24, 0.9, 2400.0, 1300.0, rng);
    woodClick(s, 0.36, 0.3, 1.2, rng);
    return s;
}

// A pass: a soft two-note step down.
Signal passej() {
    Signal s(0.62);
    strike(s, 0.0, note(76), 0.8, Marimba);
    strike(s, 0.16, note(71), 0.9, Marimba);
    return s;
}

// The computer passes: a rounder, lower step down that sags at its end.
Signal passeo() {
    Signal s(0.66);
    strike(s, 0.0, note(67), 0.8, Hollow, 0.006);
    strike(s, 0.17, note(62), 0.9, Hollow, 0.006);
    glide(s, 0.17, 0.45, 0.12, note(62), note(60));
    return s;
}

// Giving up: a slow minor phrase going down.
Signal abandon() {
    Signal s(1.4);
    strike(s, 0.0, note(67), 0.8, Hollow, 0.01);
    strike(s, 0.28, note(63), 0.8, Hollow, 0.01);
    strike(s, 0.56, note(60), 1.0, Hollow, 0.012);
    strike(s, 0.56, note(48), 0.35, Hollow, 0.02);
    return s;
}

// Points under the five rule: a coin-like two-note chime.
Signal cinq() {
    Signal s(0.72);
    strike(s, 0.0, note(83), 0.7, Chime, 0.001);
    strike(s, 0.075, note(88), 1.0, Chime, 0.001);
    return s;
}

// A cap: a sparkling three-note arpeggio.
Signal cap() {
    Signal s(0.74);
    strike(s, 0.0, note(84), 0.8, Chime, 0.001);
    strike(s, 0.06, note(88), 0.8, Chime, 0.001);
    strike(s, 0.12, note(91), 1.0, Chime, 0.001);
    strike(s, 0.12, note(96), 0.25, Chime, 0.001);
    return s;
}

// A win: a rising major phrase ending on a full chord.
Signal winj() {
    Signal s(1.45);
    const int phrase[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        strike(s, i * 0.13, note(phrase[i]), 0.75, Bell);
    }
    for (int n : {84, 76, 79}) {
        strike(s, 0.39, note(n), n == 84 ? 0.8 : 0.4, Bell);
    }
    return s;
}

// A loss: a falling phrase with a sagging last note.
Signal wino() {
    Signal s(1.45);
    const int phrase[] = {71, 67, 64};
    for (int i = 0; i < 3; ++i) {
        strike(s, i * 0.2, note(phrase[i]), 0.8, Hollow, 0.01);
    }
    glide(s, 0.6, 0.82, 0.9, note(60), note(58), 0.012);
    return s;
}

// A blocked round: two dull knocks, then a hollow low tritone.
Signal bloq(Rng& rng) {
    Signal s(0.95);
    woodClick(s, 0.0, 1.0, 0.45, rng);
    woodClick(s, 0.2, 1.0, 0.42, rng);
    strike(s, 0.4, note(50), 0.5, Hollow, 0.015);
    strike(s, 0.4, note(56), 0.35, Hollow, 0.015);
    return s;
}

} // namespace

std::vector<SoundBank::Effect> SoundBank::all() {
    Rng rng(0x4D61726F6C65ULL);
    std::vector<std::pair<std::string, Signal>> made;
    made.emplace_back("start", start(rng));
    made.emplace_back("go", go());
    made.emplace_back("clicdom", clicdom(rng));
    made.emplace_back("bad", bad());
    made.emplace_back("piochej", piochej(rng));
    made.emplace_back("piocheo", piocheo(rng));
    made.emplace_back("passej", passej());
    made.emplace_back("passeo", passeo());
    made.emplace_back("abandon", abandon());
    made.emplace_back("Cinq", cinq());
    made.emplace_back("cap", cap());
    made.emplace_back("winj", winj());
    made.emplace_back("wino", wino());
    made.emplace_back("bloq", bloq(rng));
    std::vector<Effect> effects;
    for (auto& [name, signal] : made) {
        effects.push_back({name, finish(signal)});
    }
    return effects;
}
