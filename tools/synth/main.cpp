// zv_synth IN.synth OUT.wav: renders one sound description into a clip.
#include <fstream>
#include <sstream>

#include "Synth.hpp"
#include "WavWriter.hpp"
#include "platform/core/Log.hpp"

// Exits with 2 on a wrong argument count, 1 when reading, parsing or writing fails, and 0 on
// success.
int main(int argc, char** argv) {
    if (argc != 3) {
        zv::Log::error("usage: zv_synth IN.synth OUT.wav");
        return 2;
    }
    std::ifstream is(argv[1], std::ios::binary);
    if (!is) {
        zv::Log::error(std::string(argv[1]) + ": cannot read sound description");
        return 1;
    }
    std::ostringstream text;
    text << is.rdbuf();
    zv::SynthScript script;
    // parseSynth logs the reason itself, with the input path as origin; stopping here leaves the
    // output file untouched.
    if (!zv::parseSynth(text.str(), argv[1], script)) return 1;
    return zv::writeWav16(argv[2], zv::renderSynth(script), script.channels, zv::kSynthRate) ? 0 : 1;
}
