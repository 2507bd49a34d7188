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

// A plucked string (Karplus-Strong): a burst of noise circulating in a delay line one period
// long, each pass averaged with its neighbour and damped, so that the highs die first.
void pluck(Signal& s, double start, double freq, double amp, Rng& rng, double damping = 0.996) {
    const auto first = static_cast<std::size_t>(start * Rate);
    const auto period = static_cast<std::size_t>(Rate / freq);
    std::vector<double> line(period);
    Biquad soft;
    soft.lowpass(freq * 6.0, 0.7);
    for (double& v : line) {
        v = soft.process(rng.symmetric());
    }
    for (std::size_t n = 0; first + n < s.size(); ++n) {
        const std::size_t i = n % period;
        const double v = line[i];
        s.add(first + n, amp * v);
        line[i] = damping * 0.5 * (v + line[(i + 1) % period]);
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

// BS.1770's K-weighting at the bank's sample rate: a +4 dB shelf above about 1.5 kHz, then a
// high pass at 38 Hz. What the ear finds loud, rather than what swings far.
std::vector<double> kWeighted(const std::vector<double>& x) {
    constexpr double ShelfDb = 4.0;
    constexpr double ShelfHz = 1500.0;
    constexpr double HighPassHz = 38.0;
    const double a = std::pow(10.0, ShelfDb / 40.0);
    double w0 = TwoPi * ShelfHz / Rate;
    double alpha = std::sin(w0) * std::numbers::sqrt2 / 2.0; // Q = 1 / sqrt(2)
    double c = std::cos(w0);
    const double root = 2.0 * std::sqrt(a) * alpha;
    const double shelf[6] = {a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c),
                             a * ((a + 1) + (a - 1) * c - root), (a + 1) - (a - 1) * c + root,
                             2 * ((a - 1) - (a + 1) * c),        (a + 1) - (a - 1) * c - root};
    w0 = TwoPi * HighPassHz / Rate;
    alpha = std::sin(w0);
    c = std::cos(w0);
    const double high[6] = {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
    std::vector<double> y = x;
    for (const double* f : {shelf, high}) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : y) {
            const double out = (f[0] * v + f[1] * x1 + f[2] * x2 - f[4] * y1 - f[5] * y2) / f[3];
            x2 = x1, x1 = v, y2 = y1, y1 = out;
            v = out;
        }
    }
    return y;
}

// The loudest momentary loudness (LUFS): the K-weighted mean square over 400 ms windows, a
// sound shorter than the window being followed by silence.
double loudness(const std::vector<double>& x) {
    const std::vector<double> k = kWeighted(x);
    const auto window = static_cast<std::size_t>(0.4 * Rate);
    std::vector<double> sums(k.size() + 1, 0.0);
    for (std::size_t n = 0; n < k.size(); ++n) {
        sums[n + 1] = sums[n] + k[n] * k[n];
    }
    double loudest = 0.0;
    for (std::size_t start = 0; start < k.size(); start += 64) {
        const std::size_t end = std::min(start + window, k.size());
        loudest = std::max(loudest, (sums[end] - sums[start]) / static_cast<double>(window));
    }
    return -0.691 + 10.0 * std::log10(std::max(loudest, 1e-12));
}

// Holds every sample under the ceiling with a smooth gain: the gain each sample needs, its
// minimum over +-1.5 ms, averaged over the same span (so never above what any sample needs),
// then let back up over 50 ms.
std::vector<double> limited(const std::vector<double>& x, double ceiling) {
    const auto span = static_cast<std::ptrdiff_t>(0.0015 * Rate);
    const auto size = static_cast<std::ptrdiff_t>(x.size());
    std::vector<double> need(x.size());
    for (std::size_t n = 0; n < x.size(); ++n) {
        need[n] = std::abs(x[n]) > ceiling ? ceiling / std::abs(x[n]) : 1.0;
    }
    std::vector<double> low(x.size());
    for (std::ptrdiff_t n = 0; n < size; ++n) {
        double m = 1.0;
        for (std::ptrdiff_t k = std::max<std::ptrdiff_t>(0, n - span);
             k <= std::min(size - 1, n + span); ++k) {
            m = std::min(m, need[static_cast<std::size_t>(k)]);
        }
        low[static_cast<std::size_t>(n)] = m;
    }
    std::vector<double> y(x.size());
    const double recovery = 1.0 / (0.05 * Rate);
    double gain = 1.0;
    for (std::ptrdiff_t n = 0; n < size; ++n) {
        double sum = 0.0;
        for (std::ptrdiff_t k = n - span; k <= n + span; ++k) {
            sum += k < 0 || k >= size ? 1.0 : low[static_cast<std::size_t>(k)];
        }
        gain = std::min(sum / static_cast<double>(2 * span + 1), gain + recovery);
        y[static_cast<std::size_t>(n)] = x[static_cast<std::size_t>(n)] * gain;
    }
    return y;
}

// Raised-cosine fades so that the first and last samples are silent, then the level: every
// effect is brought to the same momentary loudness, its peaks held under the ceiling.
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
    const double ceiling = std::pow(10.0, SoundBank::PeakDbfs / 20.0);
    std::vector<double> level = d;
    double gain = std::pow(10.0, (SoundBank::LoudnessLufs - loudness(d)) / 20.0);
    // The limiter takes a little loudness away: a few rounds settle the gain.
    for (int round = 0; round < 5; ++round) {
        std::vector<double> scaled(d.size());
        for (std::size_t n = 0; n < d.size(); ++n) {
            scaled[n] = d[n] * gain;
        }
        level = limited(scaled, ceiling);
        gain *= std::pow(10.0, (SoundBank::LoudnessLufs - loudness(level)) / 20.0);
    }
    std::vector<std::int16_t> pcm(level.size());
    for (std::size_t n = 0; n < level.size(); ++n) {
        pcm[n] = static_cast<std::int16_t>(
            std::lround(std::clamp(level[n], -ceiling, ceiling) * 32767.0));
    }
    return pcm;
}

// Tiles shuffled on the table: a rattle of small knocks, thinning out.
Signal start(Rng& rng) {
    Signal s(0.95);
    double t = 0.01;
    for (int i = 0; i < 13; ++i) {
        const double amp = 0.2 + 0.35 * rng.uniform();
        woodClick(s, t, amp * (1.0 - i * 0.045), 0.8 + 0.45 * rng.uniform(), rng);
        t += 0.035 + 0.045 * rng.uniform() + i * 0.004;
    }
    slide(s, 0.0, 0.8, 0.6, 900.0, 1800.0, rng);
    return s;
}

// The player's turn: two quick bright notes going up.
Signal go() {
    Signal s(0.42);
    strike(s, 0.0, note(81), 0.7, Marimba);
    strike(s, 0.085, note(88), 0.8, Marimba);
    return s;
}

// A tile laid on the table: the knock of the tile, the table's body answering low, and the
// tile settling.
Signal clicdom(Rng& rng) {
    Signal s(0.36);
    const std::vector<Partial> body = {{1.0, 1.0, 0.16}, {2.3, 0.5, 0.07}, {4.1, 0.3, 0.03}};
    woodClick(s, 0.001, 0.3, 0.85, rng);
    strike(s, 0.001, 330.0, 1.0, body, 0.001, 0.36);
    // The tile rocks once on its edge before it lies still.
    woodClick(s, 0.032, 0.2, 1.05, rng);
    strike(s, 0.032, 352.0, 0.55, body, 0.001, 0.36);
    woodClick(s, 0.058, 0.1, 1.15, rng);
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

// The computer passes: two plucked strings stepping down, a voice of their own beside the
// player's bars and the bells of giving up.
Signal passeo(Rng& rng) {
    Signal s(0.62);
    pluck(s, 0.0, note(64), 0.9, rng);
    pluck(s, 0.15, note(59), 1.0, rng);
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
    made.emplace_back("passeo", passeo(rng));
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
