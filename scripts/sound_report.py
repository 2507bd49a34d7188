#!/usr/bin/env python3
"""Measures a raw recording (16-bit stereo, 44100 Hz) of a scripted sequence of effects.

    sound_report.py RECORDING SONS_FOLDER STEP...

The steps are those given to marvole_sound_sequence. The output copies every sample unchanged, so
each effect is found in the recording by its first samples, and the length heard is the run of
samples equal to the file's own. For each effect: the file's length, the length heard, whether it
was heard whole, and, where the next sound cut it, the largest sample-to-sample step across the
cut (the step inside the files themselves is given for comparison). Exits 1 when an effect that
nothing cut, or one played to its end, was not heard whole.
"""
import array
import sys
import wave

RATE = 44100
# The output ramps down the last 3 ms of every sound and the first 5 ms after a cut.
END_RAMP = RATE * 3 // 1000 + 1
CUT_RAMP = RATE * 5 // 1000 + 1
PATTERN_FRAMES = 64
SEARCH_SLACK_MS = 1000


def load(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2 and w.getframerate() == RATE, path
        channels = w.getnchannels()
        data = array.array("h", w.readframes(w.getnframes()))
    left = data[0::channels]
    right = data[1::channels] if channels > 1 else left
    stereo = array.array("h", [0]) * (2 * len(left))
    stereo[0::2] = left
    stereo[1::2] = right
    return stereo


def largest_step(samples, start, end):
    start = max(start, 2)
    end = min(end, len(samples))
    return max((abs(samples[i] - samples[i - 2]) for i in range(start, end)), default=0)


def main():
    recording_path, sons, steps = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(recording_path, "rb") as f:
        raw = f.read()
    raw = raw[: len(raw) // 4 * 4]
    rec = array.array("h", raw)
    print(f"recording: {len(rec) // 2 / RATE:.2f} s; largest step anywhere: "
          f"{largest_step(rec, 0, len(rec))}")

    sounds = {}
    played = []  # (name, to_end, ms until the next sound, ms since the previous one began)
    since = 0
    for i, step in enumerate(steps):
        if step.startswith("+"):
            since += int(step[1:])
            continue
        name = step.rstrip("!")
        to_end = step.endswith("!")
        gap = 0
        for later in steps[i + 1:]:
            if later.startswith("+"):
                gap += int(later[1:])
            else:
                break
        else:
            gap = None
        if name not in sounds:
            sounds[name] = load(f"{sons}/{name}.wav")
        played.append((name, to_end, None if to_end else gap, since))
        since = len(sounds[name]) // 2 * 1000 // RATE if to_end else 0

    inner_step = max(largest_step(s, 0, len(s)) for s in sounds.values())
    print(f"largest step inside the files themselves: {inner_step}")
    print(f"{'effect':<10} {'file ms':>8} {'heard ms':>9} {'next after':>10}  verdict    "
          f"step across the cut")
    position = 0
    failures = 0
    cut_steps = []
    for name, to_end, gap, since in played:
        sound = sounds[name]
        frames = len(sound) // 2
        first = next(i for i in range(0, len(sound), 2) if abs(sound[i]) >= 64) // 2
        pattern = sound[2 * first: 2 * (first + PATTERN_FRAMES)].tobytes()
        # Looked for where the script puts it, give or take the buffering, so that a sound that was
        # not heard is not taken for a later one of the same name.
        window = (since + SEARCH_SLACK_MS) * RATE // 1000 + PATTERN_FRAMES + first
        found = raw.find(pattern, position * 4, (position + window) * 4 if position else len(raw))
        expected_whole = to_end or gap is None or gap >= frames * 1000 / RATE
        if found < 0:
            # A sound replaced before its first samples were asked for is never heard.
            print(f"{name:<10} {frames * 1000 / RATE:8.0f}   not heard")
            failures += expected_whole
            continue
        start = found // 4 - first
        heard = first
        while heard < frames and 2 * (start + heard) + 1 < len(rec) and \
                rec[2 * (start + heard)] == sound[2 * heard] and \
                rec[2 * (start + heard) + 1] == sound[2 * heard + 1]:
            heard += 1
        whole = heard >= frames - END_RAMP
        if whole:
            verdict = "whole"
            step_text = ""
        else:
            verdict = "cut" if not expected_whole else "CUT SHORT"
            # Across the ramp-down and into the first frames of what follows, against the cut
            # sound's own steps in the 10 ms before the cut.
            end = 2 * (start + heard)
            step = largest_step(rec, end - 2, end + 2 * (CUT_RAMP + 2))
            own = largest_step(rec, end - 2 * (RATE // 100), end)
            cut_steps.append((step, own))
            step_text = f"{step} (own {own})"
        if expected_whole and not whole:
            failures += 1
        next_text = "held" if to_end else ("end" if gap is None else f"{gap} ms")
        print(f"{name:<10} {frames * 1000 / RATE:8.0f} {heard * 1000 / RATE:9.0f} {next_text:>10}  "
              f"{verdict:<10} {step_text}")
        position = start + heard
    if cut_steps:
        worst = max(cut_steps)
        print(f"cuts: {len(cut_steps)}, largest step across a cut: {worst[0]} "
              f"(that sound's own largest step in the 10 ms before: {worst[1]}); "
              f"cuts whose step exceeds the sound's own: "
              f"{sum(1 for step, own in cut_steps if step > own)}")
    print("every effect that nothing cut was heard whole" if failures == 0
          else f"{failures} effect(s) not heard whole")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
