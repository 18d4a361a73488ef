// A developer's tool for clips held in memory: writes a clip as an uncompressed 16-bit PCM WAV file
// in the data folder, trims the silence at a clip's ends, and makes random names for such files.
// No game code calls it. Main thread only.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Random.hpp"

namespace zv {

class SalvaWav {
public:
    static constexpr std::size_t kIntestazione = 44;  // bytes of the RIFF/WAVE header

    // Writes `clip` to `nomeFile` inside the data folder (the services' device data folder),
    // creating the folders on the way; ".wav" is appended unless the name already ends in it (any
    // letter case). The path written goes to the log. Samples are clamped to -1..1 and stored as
    // trunc(sample * 32767). False, with a logged error, when the name is empty, absolute or leaves
    // the data folder, or when the file cannot be written (what was written stays).
    static bool salva(const std::string& nomeFile, const AudioClip& clip);

    // A new clip "TempClip" without the quiet ends: everything before the first sample whose
    // magnitude is above `soglia` goes, and so does everything from the last such sample on (that
    // sample included). Cuts fall on whole sample frames. Null, with a logged warning, when nothing
    // is left.
    static std::shared_ptr<AudioClip> tagliaSilenzio(const AudioClip& clip, float soglia);
    // The same on interleaved samples of `canali` channels at `frequenza` hertz.
    static std::shared_ptr<AudioClip> tagliaSilenzio(std::vector<float> campioni, float soglia, int canali,
                                                     int frequenza);

    // `lunghezza` characters drawn uniformly from A-Z and 0-9 ("" for 0 or less).
    static std::string stringaCasuale(int lunghezza);

private:
    // Creates (or empties) the file and writes the room for the header; not open on failure.
    static std::fstream creaFileVuoto(const std::filesystem::path& percorso);
    // The samples as little-endian 16-bit integers.
    static std::vector<std::uint8_t> convertiEScrivi(std::span<const float> campioni);
    // Writes the header at the start of the file, with the RIFF size from the file's length.
    static void scriviIntestazione(std::fstream& file, const AudioClip& clip);
    // Seeded from the wall clock on first use.
    static RandomGenerator& generatoreCasuale();
};

}  // namespace zv
