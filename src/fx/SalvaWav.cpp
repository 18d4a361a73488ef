/*
 * Turns a clip in memory into a WAV file and trims quiet clip ends. Saving resolves the name
 * inside the data folder, reserves zeroed room for the header, appends the converted samples and
 * only then goes back to fill the header in, because the RIFF size comes from the finished file's
 * length. A step that fails logs an error and ends the save with false. Trimming works on its own
 * copy of the samples, and random names use a generator object of their own.
 */
#include "fx/SalvaWav.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/Services.hpp"

namespace zv {

namespace {

// Low byte first, as WAV requires whatever the machine's own byte order: 0x1234 is stored as 34
// 12.
void scrivi16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void scrivi32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The array of 5 is four letters plus the terminating zero, which is not written; a tag of another
// length does not compile.
void scriviTesto(std::vector<std::uint8_t>& out, const char (&quattro)[5]) {
    out.insert(out.end(), quattro, quattro + 4);
}

bool finisceInWav(const std::string& nome) {
    if (nome.size() < 4) return false;
    std::string coda = nome.substr(nome.size() - 4);
    // The lambda takes unsigned char because tolower is undefined for negative values, which plain
    // char can give for non-ASCII letters.
    std::transform(coda.begin(), coda.end(), coda.begin(), [](unsigned char c) { return std::tolower(c); });
    return coda == ".wav";
}

// `nome` as a file inside `cartella`; empty when it is absolute or climbs out.
std::filesystem::path dentroCartella(const std::filesystem::path& cartella, const std::string& nome) {
    std::filesystem::path relativo(nome);
    if (nome.empty() || relativo.is_absolute() || relativo.has_root_name() || relativo.has_root_directory()) return {};
    // Checked on the parts before normalising, so "a/../b.wav" is refused although it would
    // resolve inside the folder.
    for (const auto& parte : relativo)
        if (parte == "..") return {};
    std::filesystem::path completo = (cartella / relativo).lexically_normal();
    if (!fs::isInside(cartella, completo)) return {};
    return completo;
}

}  // namespace

bool SalvaWav::salva(const std::string& nomeFile, const AudioClip& clip) {
    // An empty name is left empty so that dentroCartella refuses it; with the ending added it
    // would become a file called ".wav".
    std::string nome = finisceInWav(nomeFile) || nomeFile.empty() ? nomeFile : nomeFile + ".wav";
    const std::filesystem::path cartella = Services::device().dataFolder();
    const std::filesystem::path percorso = dentroCartella(cartella, nome);
    if (percorso.empty()) {
        Log::error("SalvaWav: \"" + nome + "\" is not a file name inside the data folder " + cartella.string() +
                   "; nothing written");
        return false;
    }
    Log::info(percorso.string());

    std::string errore;
    if (!fs::createFolders(percorso.parent_path(), &errore)) {
        Log::error("SalvaWav: cannot create the folder of " + percorso.string() + ": " + errore);
        return false;
    }
    const std::vector<float>& campioni = clip.data();
    std::fstream file = creaFileVuoto(percorso);
    if (!file.is_open()) {
        Log::error("SalvaWav: cannot create " + percorso.string());
        return false;
    }
    std::vector<std::uint8_t> dati = convertiEScrivi(campioni);
    file.write(reinterpret_cast<const char*>(dati.data()), static_cast<std::streamsize>(dati.size()));
    // Must follow the samples: scriviIntestazione measures the file's length, then overwrites the
    // reserved room.
    if (file) scriviIntestazione(file, clip);
    file.flush();
    // Read after the flush, so that a failure in writing out buffered bytes also counts.
    const bool ok = static_cast<bool>(file);
    file.close();
    if (!ok) Log::error("SalvaWav: writing " + percorso.string() + " failed");
    return ok;
}

std::fstream SalvaWav::creaFileVuoto(const std::filesystem::path& percorso) {
    std::fstream file(percorso, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
    if (!file.is_open()) return file;
    const char vuoto[kIntestazione] = {};
    file.write(vuoto, static_cast<std::streamsize>(kIntestazione));
    // Closing on a failed write lets the caller's is_open test cover both failures.
    if (!file) file.close();
    return file;
}

std::vector<std::uint8_t> SalvaWav::convertiEScrivi(std::span<const float> campioni) {
    std::vector<std::uint8_t> out;
    out.reserve(campioni.size() * 2);
    for (float c : campioni) {
        // Outside -1..1 a sample would wrap around into a loud click; it is held at the edge instead.
        float limitato = std::isnan(c) ? 0.0f : std::clamp(c, -1.0f, 1.0f);
        // 0.5 gives 16383.5, stored as 16383; -1 gives -32767, so -32768 is never produced.
        auto intero = static_cast<std::int16_t>(limitato * 32767.0f);  // truncates toward zero
        scrivi16(out, static_cast<std::uint16_t>(intero));
    }
    return out;
}

void SalvaWav::scriviIntestazione(std::fstream& file, const AudioClip& clip) {
    file.seekp(0, std::ios::end);
    const auto lunghezza = static_cast<std::uint64_t>(file.tellp());
    const auto canali = static_cast<std::uint32_t>(clip.channels());
    const auto frequenza = static_cast<std::uint32_t>(clip.frequency());
    // Frames times channels times 2 bytes: 1000 stereo frames give 4000, with a RIFF size of 4044
    // - 8 = 4036.
    const auto dati = static_cast<std::uint32_t>(static_cast<std::uint64_t>(clip.samples()) * canali * 2);

    std::vector<std::uint8_t> h;
    h.reserve(kIntestazione);
    scriviTesto(h, "RIFF");
    // The RIFF size leaves out the 8 bytes of the tag and of the size field itself.
    scrivi32(h, static_cast<std::uint32_t>(lunghezza - 8));
    scriviTesto(h, "WAVE");
    scriviTesto(h, "fmt ");
    scrivi32(h, 16);
    scrivi16(h, 1);  // PCM
    scrivi16(h, static_cast<std::uint16_t>(canali));
    scrivi32(h, frequenza);
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400, with 4 bytes per frame in
    // the next field.
    scrivi32(h, frequenza * canali * 2);
    scrivi16(h, static_cast<std::uint16_t>(canali * 2));
    scrivi16(h, 16);
    scriviTesto(h, "data");
    scrivi32(h, dati);
    file.seekp(0, std::ios::beg);
    file.write(reinterpret_cast<const char*>(h.data()), static_cast<std::streamsize>(h.size()));
}

std::shared_ptr<AudioClip> SalvaWav::tagliaSilenzio(const AudioClip& clip, float soglia) {
    return tagliaSilenzio(clip.data(), soglia, clip.channels(), clip.frequency());
}

std::shared_ptr<AudioClip> SalvaWav::tagliaSilenzio(std::vector<float> campioni, float soglia, int canali,
                                                    int frequenza) {
    auto sopra = [soglia](float v) { return std::fabs(v) > soglia; };
    // At least 1, since it is used as a divisor below.
    const std::size_t passo = canali > 0 ? static_cast<std::size_t>(canali) : 1;
    auto primo = std::find_if(campioni.begin(), campioni.end(), sopra);
    std::size_t inizio = static_cast<std::size_t>(primo - campioni.begin());
    // Back to the start of the frame, so channels keep their places: in stereo a first loud sample
    // at index 5 cuts from index 4. With no loud sample the search ends at the vector's size.
    inizio -= inizio % passo;
    campioni.erase(campioni.begin(), campioni.begin() + static_cast<std::ptrdiff_t>(std::min(inizio, campioni.size())));

    // Below two samples there is no end to search, and size() - 1 would wrap around on an empty
    // vector.
    if (campioni.size() >= 2) {
        std::size_t fine = campioni.size() - 1;
        while (fine > 1 && !sopra(campioni[fine])) --fine;
        // `fine` becomes the new size, so the sample at that index goes too: mono 0.5, 0.6, 0.4, 0
        // with threshold 0.1 stops at index 2 and keeps 0.5, 0.6. The search stops at index 1, so
        // the first sample stays at this step.
        campioni.resize(fine);
    } else {
        campioni.clear();
    }
    // Drops a frame cut in the middle: five stereo samples become four.
    campioni.resize(campioni.size() - campioni.size() % passo);
    if (campioni.empty()) {
        Log::warning("SalvaWav: nothing is left of the clip above the threshold " + std::to_string(soglia));
        return nullptr;
    }
    // The length is passed in frames, hence the division by the channel count.
    auto clip = AudioClip::create("TempClip", static_cast<int>(campioni.size() / passo), canali, frequenza);
    if (clip) clip->setData(campioni);
    return clip;
}

RandomGenerator& SalvaWav::generatoreCasuale() {
    // Built once, on the first call; later calls continue the same sequence, so names made within
    // one millisecond do not restart it.
    static RandomGenerator generatore(static_cast<std::uint32_t>(Random::wallClockMilliseconds()));
    return generatore;
}

std::string SalvaWav::stringaCasuale(int lunghezza) {
    static constexpr std::string_view lettere = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string out;
    // The index must stay within 0 to 35 for the 36 characters, so the integer range has to
    // exclude its upper bound.
    for (int i = 0; i < lunghezza; ++i)
        out.push_back(
            lettere[static_cast<std::size_t>(generatoreCasuale().range(0, static_cast<int>(lettere.size())))]);
    return out;
}

}  // namespace zv
