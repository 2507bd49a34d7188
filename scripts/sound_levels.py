#!/usr/bin/env python3
"""Levels of the game's sounds: peak (dBFS), plain RMS (dBFS) and the loudest momentary loudness
(K-weighted mean square over 400 ms, as in ITU-R BS.1770, in LUFS; a sound shorter than the
window is followed by silence), for every WAV file given, and the spread of the loudness.

    python3 scripts/sound_levels.py build/bin/Sons/*.wav
"""
import math
import struct
import sys
import wave

WINDOW = 0.4
HOP = 0.01


def biquad(x, b, a):
    b0, b1, b2 = (v / a[0] for v in b)
    a1, a2 = a[1] / a[0], a[2] / a[0]
    y = []
    x1 = x2 = y1 = y2 = 0.0
    for v in x:
        out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y.append(out)
    return y


def k_weighted(x, rate):
    # Stage 1: a high shelf of +4 dB above about 1.5 kHz (the head's effect).
    gain, q, fc = 4.0, 1 / math.sqrt(2), 1500.0
    A = 10 ** (gain / 40)
    w0 = 2 * math.pi * fc / rate
    alpha = math.sin(w0) / (2 * q)
    c = math.cos(w0)
    b = (A * ((A + 1) + (A - 1) * c + 2 * math.sqrt(A) * alpha),
         -2 * A * ((A - 1) + (A + 1) * c),
         A * ((A + 1) + (A - 1) * c - 2 * math.sqrt(A) * alpha))
    a = ((A + 1) - (A - 1) * c + 2 * math.sqrt(A) * alpha,
         2 * ((A - 1) - (A + 1) * c),
         (A + 1) - (A - 1) * c - 2 * math.sqrt(A) * alpha)
    x = biquad(x, b, a)
    # Stage 2: a high pass at 38 Hz.
    q, fc = 0.5, 38.0
    w0 = 2 * math.pi * fc / rate
    alpha = math.sin(w0) / (2 * q)
    c = math.cos(w0)
    b = ((1 + c) / 2, -(1 + c), (1 + c) / 2)
    a = (1 + alpha, -2 * c, 1 - alpha)
    return biquad(x, b, a)


def levels(path):
    with wave.open(path) as w:
        rate = w.getframerate()
        raw = w.readframes(w.getnframes())
    x = [v / 32768.0 for v in struct.unpack("<%dh" % (len(raw) // 2), raw)]
    peak = max(abs(v) for v in x)
    rms = math.sqrt(sum(v * v for v in x) / len(x))
    k = k_weighted(x, rate)
    window = int(WINDOW * rate)
    k += [0.0] * window
    squares = [0.0]
    for v in k:
        squares.append(squares[-1] + v * v)
    best = 0.0
    for start in range(0, len(x), int(HOP * rate)):
        best = max(best, (squares[start + window] - squares[start]) / window)
    db = lambda v: 20 * math.log10(v) if v > 0 else -math.inf
    return db(peak), db(rms), -0.691 + 10 * math.log10(best), len(x) / rate


def main():
    rows = []
    print("%-10s %8s %8s %10s %7s" % ("sound", "peak", "RMS", "momentary", "length"))
    for path in sys.argv[1:]:
        peak, rms, loud, seconds = levels(path)
        name = path.rsplit("/", 1)[-1][:-4]
        rows.append(loud)
        print("%-10s %7.1f  %7.1f  %7.1f LUFS %5.2f s" % (name, peak, rms, loud, seconds))
    if rows:
        print("loudness spread: %.1f dB (from %.1f to %.1f LUFS)"
              % (max(rows) - min(rows), min(rows), max(rows)))


if __name__ == "__main__":
    main()
