/*
 * Turns song texts into single long clips, caches them and plays them through one audio source. A
 * request goes through suonaBrano, which loads the song if needed, picks the cache entry, sets its
 * clip and schedules avvia by name; avvia then does the actual play. Loading runs from caricaBrano
 * through leggiLoops, costruisciClip and unisciClip. A fade is only a flag and a volume that
 * update lowers frame by frame until ferma ends it, and ferma also runs before a new song and on
 * destruction.
 */
#include "state/audio/PellowSequencerLoops.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string_view>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/Resources.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv {

// One pointer for all sequencers: each awake overwrites it, so the latest one created decides
// which record they all read.
std::shared_ptr<GestoreSalvataggi> PellowSequencerLoops::salvataggi;

namespace {

constexpr float kDiscesaSfumatura = 0.4f;  // linear volume per second of scaled time
constexpr int kCanaliBrano = 2;
constexpr int kFrequenzaBrano = 44100;
// Far beyond any real song, and far below what would take gigabytes to expand.
constexpr int kMaxRipetizioni = 1000;
// Comes to 105,840,000 samples, which is about 423 MB as 4-byte floats.
constexpr std::size_t kMaxCampioniBrano = std::size_t{20} * 60 * kFrequenzaBrano * kCanaliBrano;  // 20 minutes

std::string_view senzaSpazi(std::string_view s) {
    constexpr std::string_view spazi = " \t\r\n\v\f";
    std::size_t a = s.find_first_not_of(spazi);
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(spazi) - a + 1);
}

// A decimal integer with an optional sign; nothing else but the whitespace around it.
bool leggiIntero(std::string_view testo, int& valore) {
    // Works on a view into the caller's text. Trimming also removes the carriage return that a
    // CRLF file leaves after the count.
    std::string_view t = senzaSpazi(testo);
    // std::from_chars accepts a minus sign but no plus sign, so the plus is taken off first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), valore);
    // The whole text must be consumed: "3x" fails here although 3 was read, and a number too large
    // for int fails through the error code.
    return errore == std::errc() && fine == t.data() + t.size();
}

// False, with the reason, when the expanded song would outlast kMaxCampioniBrano.
bool durataAmmessa(const std::vector<PellowSequencerLoops::Loop>& loops, std::string& errore) {
    std::size_t campioni = 0;
    for (const auto& l : loops)
        if (l.clip && l.Ripetizione > 0) {
            // The repeat count is at most kMaxRipetizioni by now, since leggiLoops refuses larger
            // ones, and checking after each addition stops the sum soon after the limit.
            campioni += l.clip->data().size() * static_cast<std::size_t>(l.Ripetizione);
            if (campioni > kMaxCampioniBrano) {
                errore = "the expanded song lasts more than 20 minutes";
                return false;
            }
        }
    return true;
}

// "Musica/Menu/Menu.txt" -> "Musica/Menu/Menu": resources are named without their extension.
std::string senzaEstensione(const std::string& nome) {
    std::size_t barra = nome.rfind('/');
    std::size_t punto = nome.rfind('.');
    // A dot inside a folder name is no extension, nor is one that starts the file name. Without a
    // "/", barra is npos and barra + 1 wraps round to 0, so ".txt" is returned whole as well.
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra) || punto == barra + 1) return nome;
    return nome.substr(0, punto);
}

std::string cartellaDi(const std::string& percorso) {
    std::size_t barra = percorso.rfind('/');
    return barra == std::string::npos ? std::string() : percorso.substr(0, barra);
}

}  // namespace

float PellowSequencerLoops::decibel(float lineare) {
    // Written as a negated comparison so that NaN also ends as silence; the last step of a fade
    // can pass a value below 0.
    if (!(lineare > 0)) return -std::numeric_limits<float>::infinity();
    return 20.0f * std::log10(lineare);
}

AudioSource* PellowSequencerLoops::fonte() {
    if (!sorgente) sorgente = getComponent<AudioSource>();
    return sorgente.get();
}

AudioMixer* PellowSequencerLoops::mescolatore() {
    if (!mixer) mixer = Resources::load<AudioMixer>("AudioMixer");
    return mixer.get();
}

float PellowSequencerLoops::volumeSalvato() const {
    // The default record is built once, at the first call, and only its slider volume is kept.
    static const float predefinito = Persistenti{}.volumeMusicheSlider;
    return salvataggi ? salvataggi->record.volumeMusicheSlider : predefinito;
}

void PellowSequencerLoops::impostaVolumeMusica(float lineare) {
    if (AudioMixer* m = mescolatore()) m->setFloat("VolumeMusica", decibel(lineare));
}

void PellowSequencerLoops::awake() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    sorgente = getComponent<AudioSource>();
    if (!sorgente)
        Log::warning("PellowSequencerLoops on \"" + name() + "\": no AudioSource beside it to play the music");
    mixer = Resources::load<AudioMixer>("AudioMixer");
    caricaBrano(branoIniziale);
    if (!secondoBrano.empty()) caricaBrano(secondoBrano);
    // The song was cached above, so this normally finds it ready. With casuale and candidates,
    // suonaBrano loads again and thus draws again, and may play another song than the one just
    // loaded.
    if (avviaSubito) suonaBrano(branoIniziale, false, true);
}

bool PellowSequencerLoops::leggiLoops(const std::string& percorso, std::vector<Loop>& loops, std::string& errore) {
    auto testo = Resources::load<TextAsset>(percorso);
    if (!testo) {
        errore = "no text resource \"" + percorso + "\"";
        return false;
    }
    const std::string cartella = cartellaDi(percorso);
    std::string_view resto = testo->text;
    for (int riga = 1;; ++riga) {
        std::size_t a_capo = resto.find('\n');
        std::string_view linea = resto.substr(0, a_capo);
        std::size_t barra = linea.find('|');
        if (barra == std::string_view::npos) {
            errore = "line " + std::to_string(riga) + (linea.empty() ? " is empty" : " has no \"|\"");
            return false;
        }
        std::string_view conteggio = linea.substr(barra + 1);
        // For instance "intro|4|note" gives the count "4".
        conteggio = conteggio.substr(0, conteggio.find('|'));  // fields after a second "|" are ignored
        Loop loop;
        if (!leggiIntero(conteggio, loop.Ripetizione)) {
            errore = "line " + std::to_string(riga) + ": the repeat count \"" + std::string(conteggio) +
                     "\" is not a number";
            return false;
        }
        // Only the upper end is checked: zero and negative counts pass, and costruisciClip then
        // leaves the loop out.
        if (loop.Ripetizione > kMaxRipetizioni) {
            errore = "line " + std::to_string(riga) + ": the repeat count " + std::to_string(loop.Ripetizione) +
                     " is more than " + std::to_string(kMaxRipetizioni);
            return false;
        }
        std::string clip(linea.substr(0, barra));
        // A clip that is not found stays in the list as null and adds no samples, so one missing
        // sound does not reject the song.
        loop.clip = Resources::load<AudioClip>(cartella.empty() ? clip : cartella + "/" + clip);
        loops.push_back(std::move(loop));
        // The line without a line feed is the last. A line feed at the very end would therefore
        // produce one more, empty line, which is refused above.
        if (a_capo == std::string_view::npos) return durataAmmessa(loops, errore);
        resto.remove_prefix(a_capo + 1);
    }
}

void PellowSequencerLoops::caricaBrano(std::string& nome) {
    if (casuale && !candidati.empty()) {
        Random::initState(static_cast<std::uint32_t>(Random::wallClockMilliseconds() % 1000));
        // The upper bound has to be exclusive, because candidati.size() is not a valid index.
        nome = candidati[static_cast<std::size_t>(Random::range(0, static_cast<int>(candidati.size())))];
    }
    // An empty name asks for no song (a restart of the current one, say).
    if (nome.empty()) return;
    // The first entry of a name is the one every lookup finds: a second build would only hold memory.
    for (const Brano& b : brani)
        if (b.nome == nome) return;

    Brano brano;
    brano.nome = nome;
    std::string errore;
    // A song that fails is not remembered, so another load of the same name reads the text and
    // logs the error again.
    if (!leggiLoops(senzaEstensione(nome), brano.loops, errore)) {
        Log::error("PellowSequencerLoops: song \"" + nome + "\" left out: " + errore);
        return;
    }
    brano.clip = costruisciClip(brano);
    brani.push_back(std::move(brano));
}

std::shared_ptr<AudioClip> PellowSequencerLoops::costruisciClip(const Brano& brano) {
    std::size_t slot = 0;
    // Counts below 1 add nothing; cast to std::size_t, a negative one would ask reserve for an
    // enormous size. Loops of 2, -1 and 3 give 5 slots.
    for (const Loop& l : brano.loops) slot += l.Ripetizione > 0 ? static_cast<std::size_t>(l.Ripetizione) : 0;
    clipEspanse.clear();
    clipEspanse.reserve(slot);
    for (const Loop& l : brano.loops)
        for (int i = 0; i < l.Ripetizione; ++i) clipEspanse.push_back(l.clip);
    return unisciClip(clipEspanse);
}

std::shared_ptr<AudioClip> PellowSequencerLoops::unisciClip(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    std::size_t totale = 0;
    for (const auto& c : clips)
        if (c) totale += c->data().size();
    if (totale == 0) return nullptr;
    std::vector<float> campioni;
    campioni.reserve(totale);
    for (const auto& c : clips)
        if (c) campioni.insert(campioni.end(), c->data().begin(), c->data().end());
    // The song is stereo; an odd sample left over by a clip of another shape cannot fill a frame.
    const int frames = static_cast<int>(totale / kCanaliBrano);
    // A total of 7 samples makes 3 frames and drops the last sample; a single sample makes no
    // frame and so no clip.
    if (frames == 0) return nullptr;
    campioni.resize(static_cast<std::size_t>(frames) * kCanaliBrano);
    auto unito = AudioClip::create("Combine", frames, kCanaliBrano, kFrequenzaBrano);
    if (unito) unito->setData(campioni);
    return unito;
}

// The name is taken by value because caricaBrano may replace it with a random pick, which the
// search below must then use.
void PellowSequencerLoops::suonaBrano(std::string nome, bool mantieni, bool ritardato) {
    AudioSource* s = fonte();
    if (s) s->loop = inLoop;
    attesaCorrente = ritardato ? ritardoAvvio : 0.0f;
    // Stopping also restores the stored volume, so a song started during a fade does not begin
    // half silent.
    if (s && s->isPlaying()) ferma();
    if (nome != branoCorrente) caricaBrano(nome);
    branoScelto = mantieni ? branoCorrente : nome;

    for (const Brano& b : brani) {
        if (b.nome.find(nome) == std::string::npos) continue;
        // The clip is left alone when the choice is the current song, which is then simply
        // restarted. The name must still match a cached song, or no start is scheduled.
        if (branoScelto != branoCorrente && s) s->clip = b.clip;
        // Drops a start still pending from an earlier request, so that only the newest request's
        // delay counts.
        cancelInvoke("avvia");
        invoke("avvia", attesaCorrente);
        break;
    }
    branoCorrente = branoScelto;
}

void PellowSequencerLoops::avvia() {
    AudioSource* s = fonte();
    if (s && s->isActiveAndEnabled()) s->play();
}

void PellowSequencerLoops::sfuma() {
    if (inSfumatura) return;
    inSfumatura = true;
    // The fade begins at the stored volume, whatever level the mixer has at this moment.
    volumeSfumatura = volumeSalvato();
}

void PellowSequencerLoops::sfumaAlias() {
    sfuma();
}

void PellowSequencerLoops::ferma() {
    inSfumatura = false;
    if (AudioSource* s = fonte()) s->stop();
    impostaVolumeMusica(volumeSalvato());
}

void PellowSequencerLoops::update() {
    if (!inSfumatura) return;
    if (volumeSfumatura > 0) {
        // At 0.4 per second, a fade from 1.0 takes 2.5 seconds. The step that reaches 0 or less
        // sets silence, and the next update calls ferma, which stops the source before it raises
        // the volume again.
        volumeSfumatura -= kDiscesaSfumatura * Time::deltaTime();
        impostaVolumeMusica(volumeSfumatura);
    } else {
        ferma();
    }
}

void PellowSequencerLoops::onDestroy() {
    // Restores the mixer volume even when the component goes away in the middle of a fade.
    ferma();
}

}  // namespace zv
