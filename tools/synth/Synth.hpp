// A small synthesizer for the game's sound effects and music loops.
//
// A description is a text of lines; a word starting with "#" opens a comment. Header lines:
//   channels 1|2      mono effect or stereo loop (default 1)
//   length SECONDS    clip length; or give bpm and bars (4 beats a bar)
//   bpm N, bars N     tempo for patterns; with bars the length is bars × 4 beats
//   peak X            normalise the loudest sample to X (0..1); without it samples are only clipped
//   wrap on           sound that rings past the end continues from the start (seamless loops)
// Voice lines, each with key=value settings:
//   tone    one note: wave from to start dur ...
//   noise   one burst of white noise: start dur cutoff cutoff_to ...
//   pattern a note sequence on the bpm grid: notes="C2 . - E2 | x" step (beats per token) ...
// Settings shared by voices: wave (sine square saw triangle noise), attack decay sustain release
// (seconds; sustain is a level 0..1), gain, pan (-1 left .. 1 right), duty (square), cutoff and
// cutoff_to (one-pole low-pass in Hz, swept over each note), glide (exp or lin pitch slide),
// seed (noise). Pattern tokens: a note name (C4, F#3, Bb2), x (the pattern's freq), "." rest,
// "-" holds the previous note one more step, "|" is only a bar mark. Pattern notes slide from
// their pitch to pitch × slide.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zv {

constexpr int kSynthRate = 44100;

struct SynthNote {
    double start = 0;   // seconds
    double dur = 0;     // seconds before the release starts
    double from = 440;  // Hz
    double to = 440;
};

struct SynthVoice {
    std::string wave = "sine";
    double attack = 0.005, decay = 0, sustain = 1, release = 0.05;
    double gain = 0.5, pan = 0, duty = 0.5;
    double cutoff = 0, cutoffTo = 0;
    bool expGlide = true;
    uint32_t seed = 1;
    std::vector<SynthNote> notes;
};

struct SynthScript {
    int channels = 1;
    double length = 0;  // seconds
    double bpm = 0;
    double peak = 0;  // 0: no normalisation
    bool wrap = false;
    std::vector<SynthVoice> voices;
};

// Parses a description. On a bad line logs "<origin>:<line>: <reason>" and returns false.
bool parseSynth(const std::string& text, const std::string& origin, SynthScript& out);

// Frequency of a note name such as "A4" (440 Hz), "C#3" or "Bb2"; 0 when the name is not a note.
double noteFrequency(const std::string& name);

// Renders the clip: interleaved 16-bit samples, length × 44100 frames × channels.
std::vector<int16_t> renderSynth(const SynthScript& script);

}  // namespace zv
