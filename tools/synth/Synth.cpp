/*
 * Turns a text description of sounds into 16-bit samples. `parseSynth` works line by line: header
 * lines set clip-wide values, and tone, noise and pattern lines each become a voice with its
 * notes. The order of lines matters, because a pattern uses the tempo and length read so far.
 * `renderSynth` then adds every note of every voice into one floating-point mix, each passing
 * through oscillator, filter and envelope, before the final fade and scaling.
 */
#include "Synth.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/core/Log.hpp"

namespace zv {
namespace {

using Settings = std::map<std::string, std::string>;

// Splits "word key=value key="two words"" into the word and its settings.
bool splitLine(const std::string& line, std::string& word, Settings& settings, std::string& why) {
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    };
    skipSpace();
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
    while (true) {
        skipSpace();
        if (i >= line.size()) return true;
        std::string key;
        while (i < line.size() && line[i] != '=' && !std::isspace(static_cast<unsigned char>(line[i])))
            key += line[i++];
        if (i >= line.size() || line[i] != '=') {
            // Voice lines allow only key=value. On any other line bare words are joined under one
            // key, which `parseSynth` passes to `readHeader`; "bpm 120" arrives there as the value
            // 120.
            if (word != "pattern" && word != "tone" && word != "noise") {
                settings[""] += (settings[""].empty() ? "" : " ") + key;  // header value
                continue;
            }
            why = "expected key=value, found \"" + key + "\"";
            return false;
        }
        ++i;
        std::string value;
        // Quotes let a value hold spaces, as a note list needs. There is no escape for a quote
        // inside.
        if (i < line.size() && line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                why = "unclosed quote";
                return false;
            }
            value = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) value += line[i++];
        }
        if (settings.count(key)) {
            why = "\"" + key + "\" given twice";
            return false;
        }
        settings[key] = value;
    }
}

// The whole text must be a number: "1.5" passes, "1.5s" does not. The classic locale keeps the
// point as decimal sign whatever the global locale is.
bool toNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    std::istringstream is(text);
    is.imbue(std::locale::classic());
    is >> out;
    return !is.fail() && is.eof() && std::isfinite(out);
}

// Reads and removes the settings a voice understands; what is left over is an error.
class SettingReader {
public:
    explicit SettingReader(Settings& s) : s_(s) {}
    // A missing key succeeds and leaves `out` at its default. A key that was read is erased, so
    // `done` can report whatever nobody asked for. Both bounds are allowed values.
    bool number(const std::string& key, double& out, double lo, double hi) {
        auto it = s_.find(key);
        if (it == s_.end()) return true;
        double v = 0;
        if (!toNumber(it->second, v) || v < lo || v > hi) {
            why = "\"" + key + "\" must be a number from " + fmt(lo) + " to " + fmt(hi);
            return false;
        }
        out = v;
        s_.erase(it);
        return true;
    }
    // Cannot fail; it returns a bool only to chain with `number`.
    bool text(const std::string& key, std::string& out) {
        auto it = s_.find(key);
        if (it == s_.end()) return true;
        out = it->second;
        s_.erase(it);
        return true;
    }
    bool done() {
        if (s_.empty()) return true;
        why = "unknown setting \"" + s_.begin()->first + "\"";
        return false;
    }
    std::string why;

private:
    static std::string fmt(double v) {
        std::ostringstream os;
        os << v;
        return os.str();
    }
    Settings& s_;
};

// The chain stops at the first failure, so `why` names the first bad setting. Settings not given
// keep the values already in `v`.
bool readVoice(SettingReader& r, SynthVoice& v) {
    std::string glide = "exp";
    // A double holds every 32-bit integer exactly. The lower limit of 1 matters because
    // `nextNoise` would stay at zero forever.
    double seed = v.seed;
    bool ok = r.text("wave", v.wave) && r.number("attack", v.attack, 0, 60) && r.number("decay", v.decay, 0, 60) &&
              r.number("sustain", v.sustain, 0, 1) && r.number("release", v.release, 0, 60) &&
              r.number("gain", v.gain, 0, 4) && r.number("pan", v.pan, -1, 1) && r.number("duty", v.duty, 0.01, 0.99) &&
              r.number("cutoff", v.cutoff, 0, 20000) && r.number("cutoff_to", v.cutoffTo, 0, 20000) &&
              r.text("glide", glide) && r.number("seed", seed, 1, 4294967295.0);
    if (!ok) return false;
    static const char* waves[] = {"sine", "square", "saw", "triangle", "noise"};
    if (std::find_if(std::begin(waves), std::end(waves), [&](const char* w) { return v.wave == w; }) ==
        std::end(waves)) {
        r.why = "unknown wave \"" + v.wave + "\"";
        return false;
    }
    if (glide != "exp" && glide != "lin") {
        r.why = "glide must be exp or lin";
        return false;
    }
    v.expGlide = glide == "exp";
    v.seed = static_cast<uint32_t>(seed);
    return true;
}

// "-" holds the previous note one step longer, "." is a rest, "x" plays `freq`, and "|" is
// dropped. At bpm 120 a step of 0.25 lasts 0.125 s, so "C4 - . E4" gives C4 for 0.25 s before the
// gate, a rest, and E4 at 0.375 s. In a clip of 1 s that is 8 steps, so the list plays twice.
bool readPattern(SettingReader& r, const SynthScript& script, SynthVoice& v) {
    std::string notes;
    double step = 0.25, gate = 0.9, slide = 1, freq = 440, offset = 0;
    if (!r.text("notes", notes) || !r.number("step", step, 1.0 / 64, 64) || !r.number("gate", gate, 0.01, 16) ||
        !r.number("slide", slide, 0.01, 100) || !r.number("freq", freq, 1, 20000) ||
        !r.number("offset", offset, 0, 1024))
        return false;
    // Both are needed for the step count, and bpm is a divisor below.
    if (script.bpm <= 0 || script.length <= 0) {
        r.why = "a pattern needs bpm and the clip length first";
        return false;
    }
    std::vector<std::string> tokens;
    std::istringstream is(notes);
    for (std::string t; is >> t;)
        if (t != "|") tokens.push_back(t);
    if (tokens.empty()) {
        r.why = "pattern without notes";
        return false;
    }
    const double stepSeconds = step * 60.0 / script.bpm;
    const double first = offset * 60.0 / script.bpm;
    // The sequence repeats until the clip is full.
    const long steps = static_cast<long>(std::floor((script.length - first) / stepSeconds + 1e-9));
    // Points into `v.notes`, where `push_back` may move the elements. It is therefore cleared
    // before each new note and set again right after the push.
    SynthNote* open = nullptr;
    for (long i = 0; i < steps; ++i) {
        const std::string& t = tokens[static_cast<size_t>(i) % tokens.size()];
        if (t == "-") {
            // After a rest there is no open note, so "-" only prolongs the silence.
            if (open) open->dur += stepSeconds;
            continue;
        }
        open = nullptr;
        if (t == ".") continue;
        double f = t == "x" ? freq : noteFrequency(t);
        if (f <= 0) {
            r.why = "\"" + t + "\" is not a note";
            return false;
        }
        v.notes.push_back({first + i * stepSeconds, stepSeconds, f, f * slide});
        open = &v.notes.back();
    }
    // Applied once the held steps are added up: two steps at gate 0.9 sound for 1.8 steps. A gate
    // above 1 makes notes overlap.
    for (auto& n : v.notes) n.dur *= gate;
    return true;
}

// A bar counts as four beats, so 4 bars at bpm 120 give 4 x 4 x 60 / 120 = 8 s. The length is
// fixed when the line is read; a later bpm line does not change it.
bool readHeader(const std::string& word, const std::string& value, SynthScript& s, std::string& why) {
    double v = 0;
    if (word == "wrap") {
        if (value != "on" && value != "off") {
            why = "wrap must be on or off";
            return false;
        }
        s.wrap = value == "on";
        return true;
    }
    if (!toNumber(value, v)) {
        why = "\"" + word + "\" needs a number";
        return false;
    }
    if (word == "channels" && (v == 1 || v == 2))
        s.channels = static_cast<int>(v);
    else if (word == "length" && v > 0 && v <= 60)
        s.length = v;
    else if (word == "bpm" && v >= 20 && v <= 960)
        s.bpm = v;
    else if (word == "bars" && v > 0 && v <= 64 && s.bpm > 0)
        s.length = v * 4 * 60.0 / s.bpm;
    else if (word == "peak" && v > 0 && v <= 1)
        s.peak = v;
    else {
        why = "bad header line \"" + word + " " + value + "\" (bars needs bpm first)";
        return false;
    }
    return true;
}

// An xorshift step. Zero maps to zero, so the state must start at another value.
uint32_t nextNoise(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Expects `phase` from 0 up to but not including 1, and returns -1 to 1. The triangle starts at 1
// and reaches -1 at phase 0.5. Any name not matched above counts as noise, which works because
// `readVoice` has already refused unknown ones.
double oscillator(const std::string& wave, double phase, double duty, uint32_t& noise) {
    if (wave == "sine") return std::sin(2 * M_PI * phase);
    if (wave == "square") return phase < duty ? 1.0 : -1.0;
    if (wave == "saw") return 2 * phase - 1;
    if (wave == "triangle") return 4 * std::fabs(phase - 0.5) - 1;
    return static_cast<double>(nextNoise(noise)) / 2147483647.5 - 1.0;
}

// The release starts from the level reached at `dur`, not from the sustain level. With an attack
// of 0.1 s and a note of 0.05 s it fades from 0.5. Attack or decay of zero is skipped by the
// comparisons, so neither is divided by.
double envelope(const SynthVoice& v, double dur, double t) {
    auto hold = [&](double u) {
        if (u < v.attack) return u / v.attack;
        u -= v.attack;
        if (u < v.decay) return 1.0 - (1.0 - v.sustain) * u / v.decay;
        return v.sustain;
    };
    if (t < dur) return hold(t);
    if (v.release <= 0) return 0.0;
    return hold(dur) * std::max(0.0, 1.0 - (t - dur) / v.release);
}

void renderNote(const SynthVoice& v, const SynthNote& n, const SynthScript& s, uint32_t& noise,
                std::vector<double>& out) {
    const long frames = static_cast<long>(out.size()) / s.channels;
    const long begin = std::lround(n.start * kSynthRate);
    // The release is added after the note's own length, so the tail can run into the next note or
    // past the clip's end.
    const long count = std::lround((n.dur + v.release) * kSynthRate);
    double left = 1, right = 1;
    if (s.channels == 2) {
        // Equal-power panning: the squares of the two gains always add up to 2. The centre gives 1
        // on both sides, and full left gives 1.414 and 0.
        const double angle = (v.pan + 1) * M_PI / 4;
        left = std::cos(angle) * M_SQRT2;
        right = std::sin(angle) * M_SQRT2;
    }
    double phase = 0, filtered = 0;
    for (long i = 0; i < count; ++i) {
        long frame = begin + i;
        // In a wrapping clip the tail is folded onto the start, so it sounds on across the loop
        // point. Otherwise it is cut here.
        if (frame >= frames) {
            if (!s.wrap) break;
            frame %= frames;
        }
        const double t = static_cast<double>(i) / kSynthRate;
        // Runs from 0 to 1 over the note and then stays at 1, so pitch and cutoff hold their end
        // values during the release.
        const double k = n.dur > 0 ? std::min(t / n.dur, 1.0) : 1.0;
        // Halfway from 440 to 880, the exponential glide is at about 622 and the linear one at
        // 660.
        const double f = v.expGlide ? n.from * std::pow(n.to / n.from, k) : n.from + (n.to - n.from) * k;
        double x = oscillator(v.wave, phase, v.duty, noise);
        phase += f / kSynthRate;
        // Keeps only the fraction, the range `oscillator` expects.
        phase -= std::floor(phase);
        if (v.cutoff > 0) {
            const double fc = v.cutoffTo > 0 ? v.cutoff * std::pow(v.cutoffTo / v.cutoff, k) : v.cutoff;
            // A one-pole low-pass. Its state starts at zero for each note, and it runs before the
            // envelope so that the level still follows the envelope exactly.
            filtered += (1 - std::exp(-2 * M_PI * fc / kSynthRate)) * (x - filtered);
            x = filtered;
        }
        x *= envelope(v, n.dur, t) * v.gain;
        if (s.channels == 2) {
            out[frame * 2] += x * left;
            out[frame * 2 + 1] += x * right;
        } else {
            out[frame] += x;
        }
    }
}

}  // namespace

// Returns 0 for anything that is not a note, which `readPattern` reports as an error. A4 gives 12
// x 5 + 9 = 69 and so 440 Hz.
double noteFrequency(const std::string& name) {
    static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int n = semitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        n += 1, ++i;
    else if (name[i] == 'b')
        n -= 1, ++i;
    // After the optional sharp or flat, exactly one octave digit must remain. The length test
    // comes first, so "C#" is refused before a digit is looked for.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0;
    const int octave = name[i] - '0';
    const int midi = 12 * (octave + 1) + n;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

bool parseSynth(const std::string& text, const std::string& origin, SynthScript& out) {
    // Earlier contents are dropped at once. After a failure `out` holds what was read up to the
    // bad line.
    out = SynthScript{};
    std::istringstream is(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        Log::error(origin + ":" + std::to_string(number) + ": " + why);
        return false;
    };
    while (std::getline(is, line)) {
        ++number;
        // "#" opens a comment where a word starts, so sharps such as F#4 stay notes.
        for (size_t k = 0; k < line.size(); ++k) {
            if (line[k] == '#' && (k == 0 || std::isspace(static_cast<unsigned char>(line[k - 1])))) {
                line.erase(k);
                break;
            }
        }
        std::string word, why;
        Settings settings;
        if (!splitLine(line, word, settings, why)) return fail(why);
        if (word.empty()) continue;
        if (word == "tone" || word == "noise" || word == "pattern") {
            SynthVoice v;
            // By default each voice line gets its own noise, and moving the line changes it. A
            // seed setting, read afterwards, replaces this one.
            v.seed = static_cast<uint32_t>(number);
            if (word == "noise") v.wave = "noise";
            SettingReader r(settings);
            bool ok = readVoice(r, v);
            if (ok && word == "pattern") {
                ok = readPattern(r, out, v);
            } else if (ok) {
                SynthNote n;
                ok = r.number("start", n.start, 0, 60) && r.number("dur", n.dur, 0, 60) &&
                     r.number("from", n.from, 1, 20000);
                // Must follow the reading of `from`: without a "to" setting the pitch then stays
                // constant.
                n.to = n.from;
                ok = ok && r.number("to", n.to, 1, 20000);
                v.notes.push_back(n);
            }
            // `done` runs after all readers, so a misspelt key, or one that this kind of line does
            // not use, is an error.
            if (!ok || !r.done()) return fail(r.why);
            out.voices.push_back(std::move(v));
        } else if (!readHeader(word, settings[""], out, why)) {
            return fail(why);
        }
    }
    // Checked last, because a tone or noise line may stand before the length.
    if (out.length <= 0) return fail("no length (give length, or bpm and bars)");
    return true;
}

std::vector<int16_t> renderSynth(const SynthScript& s) {
    const long frames = std::lround(s.length * kSynthRate);
    // Channels are interleaved. Doubles let the sum of many voices go past 1 until it is scaled
    // below.
    std::vector<double> mix(static_cast<size_t>(frames * s.channels), 0.0);
    for (const auto& v : s.voices) {
        // One noise state runs through all notes of a voice, so repeated hits differ while other
        // voices are unaffected.
        uint32_t noise = v.seed;
        for (const auto& n : v.notes) renderNote(v, n, s, noise, mix);
    }
    // A clip that is not a loop ends on silence: a short fade keeps a cut-off tail from clicking.
    if (!s.wrap) {
        // At most 5 ms. The loop counts back from the end, so the last frame is multiplied by 0.
        const long fade = std::min<long>(frames, kSynthRate / 200);
        for (long i = 0; i < fade; ++i)
            for (int c = 0; c < s.channels; ++c)
                mix[static_cast<size_t>((frames - 1 - i) * s.channels + c)] *= static_cast<double>(i) / fade;
    }
    double scale = 1;
    // Scales quiet clips up as well as loud ones down. A silent clip keeps scale 1, which avoids
    // dividing by zero.
    if (s.peak > 0) {
        double loudest = 0;
        for (double x : mix) loudest = std::max(loudest, std::fabs(x));
        if (loudest > 0) scale = s.peak / loudest;
    }
    std::vector<int16_t> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // Without scaling the mix may exceed 1; clamping it keeps the cast within 16 bits.
        const double x = std::clamp(mix[i] * scale, -1.0, 1.0);
        pcm[i] = static_cast<int16_t>(std::lrint(x * 32767));
    }
    return pcm;
}

}  // namespace zv
