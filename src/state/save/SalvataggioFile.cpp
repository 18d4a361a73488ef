/*
 * Turns a Persistenti into a tree of nrbf objects and back by walking one member list per record
 * type, and carries the bytes between that tree and the disk. Saving goes from record to tree,
 * stream, optional cipher and atomic write; loading runs the same path backwards. The walk order
 * ties the schema, inOggetto and daOggetto together, since values are matched there by position
 * and not by name. Key and path are worked out per call, while the application folder is kept
 * between calls and must be set before a call that passes no folder.
 */
#include "state/save/SalvataggioFile.hpp"

#include <algorithm>
#include <type_traits>

#include "platform/core/Log.hpp"
#include "platform/serial/DesCbc.hpp"
#include "platform/serial/Md5.hpp"
#include "platform/serial/NrbfReader.hpp"
#include "platform/serial/NrbfWriter.hpp"
#include "platform/serial/Utf8.hpp"

namespace zv {
namespace {

using nrbf::ClassSchema;
using nrbf::MemberKind;
using nrbf::MemberSchema;
using nrbf::PrimitiveType;
using Pianeta = Persistenti::Pianeta;
using Linguaggio = Persistenti::Linguaggio;

// Each record's members, in file order, under their file names. One list serves the schema,
// the writing and the reading. `R` may be const.
template <class R, class F>
void campiPianeta(R& p, F&& f) {
    // The strings go into the schema, so a C++ member can be renamed freely, but changing a string
    // or the order changes the stream that is written and expected.
    f("Attivo", p.Attivo);
    f("TempoConclusioneLivello", p.TempoConclusioneLivello);
    f("UltimoPunteggioMaturato", p.UltimoPunteggioMaturato);
    f("Medaglie", p.Medaglie);
    f("VitePerseInGioco", p.VitePerseInGioco);
    f("X3Combo", p.X3Combo);
    f("X4Combo", p.X4Combo);
    f("X5Combo", p.X5Combo);
    f("X6Combo", p.X6Combo);
    f("X7Combo", p.X7Combo);
    f("X8Combo", p.X8Combo);
    f("X9Combo", p.X9Combo);
    f("X10Combo", p.X10Combo);
    f("Frutti", p.Frutti);
    f("Diamanti", p.Diamanti);
    f("difficoltaUsata", p.difficoltaUsata);
}

template <class R, class F>
void campiPersistenti(R& p, F&& f) {
    f("versione", p.versione);
    f("modelloAstronave", p.modelloAstronave);
    f("MigliorePunteggioModInfinita", p.MigliorePunteggioModInfinita);
    f("PunteggioMaster", p.PunteggioMaster);
    f("PunteggioMasterTemporaneo", p.PunteggioMasterTemporaneo);
    f("Livellooo", p.Livellooo);
    f("livelloDiArrivo", p.livelloDiArrivo);
    f("RiproponiRisultati", p.RiproponiRisultati);
    f("Lingua", p.Lingua);
    f("volumeSuoni", p.volumeSuoni);
    f("volumeMusiche", p.volumeMusiche);
    f("volumeSuoniSlider", p.volumeSuoniSlider);
    f("volumeMusicheSlider", p.volumeMusicheSlider);
    f("attivaSuoni", p.attivaSuoni);
    f("attivaMusiche", p.attivaMusiche);
    f("nonMostrarePiuTutorialMissili", p.nonMostrarePiuTutorialMissili);
    f("astronaveAvantiDito", p.astronaveAvantiDito);
    f("TipoAvvio", p.TipoAvvio);
    f("difficolta", p.difficolta);
    f("UltimoLivelloGiocato", p.UltimoLivelloGiocato);
    f("ModalitaDebug", p.ModalitaDebug);
    f("mostraTuttiPianeti", p.mostraTuttiPianeti);
    f("vaiAlBoss", p.vaiAlBoss);
    f("partidaPos", p.partidaPos);
    f("PrimoAvvio", p.PrimoAvvio);
    f("LoggatoGplay", p.LoggatoGplay);
    f("GplayGiaChiesto", p.GplayGiaChiesto);
    f("TutteStelleGiaMostrato", p.TutteStelleGiaMostrato);
    f("FinaleGiaVisto", p.FinaleGiaVisto);
    f("AdsAttivate", p.AdsAttivate);
    f("AdsAttivateAncheSePay", p.AdsAttivateAncheSePay);
    f("menuCompleto", p.menuCompleto);
    f("cambiataDifficolta", p.cambiataDifficolta);
    f("contatAvvioLivelli", p.contatAvvioLivelli);
    f("timeUltimoAds", p.timeUltimoAds);
    f("mostraRece", p.mostraRece);
    f("linguaggiEFont", p.linguaggiEFont);
    f("pianetaTemporaneo", p.pianetaTemporaneo);
    f("PianetaDiGioco", p.PianetaDiGioco);
}

// Dispatch from a record type to its member list.
template <class R, class F>
void campi(R& r, F&& f) {
    using T = std::remove_const_t<R>;
    // Any other type falls through to campiPersistenti, so a new nested record type needs its own
    // branch here and in nomeClasse, and a place in eRecord.
    if constexpr (std::is_same_v<T, Pianeta>)
        campiPianeta(r, f);
    else if constexpr (std::is_same_v<T, Linguaggio>)
        campiLinguaggio(r, f);
    else
        campiPersistenti(r, f);
}

// A nested record, or a list of them: the members that are not plain values.
template <class T>
constexpr bool eRecord = std::is_same_v<T, Pianeta> || std::is_same_v<T, Linguaggio>;
// The font table may be null as a whole; the planets' list never is.
template <class T>
constexpr bool eElencoNullabile = std::is_same_v<T, std::optional<std::vector<Linguaggio>>>;
// Also true for the nullable list, so the `if constexpr` chains below must test eElencoNullabile
// first; in the other order the optional would reach code that expects a plain vector.
template <class T>
constexpr bool eElencoRecord = std::is_same_v<T, std::vector<Pianeta>> || eElencoNullabile<T>;
// The record type inside a list. For an optional list, value_type would name the vector and not
// its element, hence the specialisation that goes one level deeper.
template <class T>
struct ElementoDi {
    using tipo = typename T::value_type;
};
template <class T>
struct ElementoDi<std::optional<std::vector<T>>> {
    using tipo = T;
};

// Declared ahead because the two templates call each other: schema asks membro for each entry, and
// membro asks schema for the layout of a nested record.
template <class T>
const ClassSchema& schema();

// Chooses the stream's member kind from the C++ type alone. A type without a branch of its own
// ends in the last one and is treated as a list of records. The nested schema pointers stay valid
// because schema returns function-local statics.
template <class T>
MemberSchema membro(const char* nome) {
    if constexpr (std::is_same_v<T, bool>)
        return {nome, MemberKind::Primitive, PrimitiveType::Boolean, nullptr};
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return {nome, MemberKind::Primitive, PrimitiveType::Int32, nullptr};
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return {nome, MemberKind::Primitive, PrimitiveType::Int64, nullptr};
    else if constexpr (std::is_same_v<T, float>)
        return {nome, MemberKind::Primitive, PrimitiveType::Single, nullptr};
    else if constexpr (std::is_same_v<T, DateTime>)
        return {nome, MemberKind::Primitive, PrimitiveType::DateTime, nullptr};
    else if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return {nome, MemberKind::String, {}, nullptr};
    else if constexpr (eRecord<T>)
        return {nome, MemberKind::Struct, {}, &schema<T>()};
    else
        return {nome, MemberKind::StructArray, {}, &schema<typename ElementoDi<T>::tipo>()};
}

// .NET joins a nested class to its outer class with a plus sign, so these names must keep that
// form.
template <class T>
const char* nomeClasse() {
    if constexpr (std::is_same_v<T, Pianeta>)
        return "Persistenti+Pianeta";
    else if constexpr (std::is_same_v<T, Linguaggio>)
        return "Persistenti+Linguaggio";
    else
        return "Persistenti";
}

template <class T>
const ClassSchema& schema() {
    // Built once, on first use. Building the outer schema builds those of its nested records
    // inside this initialiser, which works only while no record contains itself, directly or
    // through a list; such a cycle would re-enter a static that is still being initialised.
    static const ClassSchema s = [] {
        ClassSchema c{nomeClasse<T>(), {}};
        // Serves only to give the walk something to visit; the types of its members are used, not
        // their values.
        T campione{};
        campi(campione,
              [&](const char* nome, auto& campo) { c.members.push_back(membro<std::decay_t<decltype(campo)>>(nome)); });
        return c;
    }();
    return s;
}

template <class T>
nrbf::Object inOggetto(const T& r);

// Calls back into inOggetto for each element, so nested records are converted depth first and keep
// the list's order.
template <class T>
std::vector<nrbf::Object> inOggetti(const std::vector<T>& elenco) {
    std::vector<nrbf::Object> elementi;
    elementi.reserve(elenco.size());
    for (const auto& e : elenco) elementi.push_back(inOggetto(e));
    return elementi;
}

template <class T>
nrbf::Object inOggetto(const T& r) {
    nrbf::Object o{&schema<T>(), {}};
    campi(r, [&](const char*, const auto& campo) {
        using C = std::decay_t<decltype(campo)>;
        // One entry is appended per visited member, in schema order. The reference survives the
        // recursive calls below because each of those fills an Object of its own.
        auto& dati = o.members.emplace_back().data;
        if constexpr (eRecord<C>) {
            dati.template emplace<nrbf::Object>(inOggetto(campo));
        } else if constexpr (eElencoNullabile<C>) {
            // A null table leaves the array unset, while an empty table sets it to a list of no
            // elements, so daOggetto can tell the two apart.
            auto& elenco = dati.template emplace<nrbf::StructArray>();
            if (campo) elenco = inOggetti(*campo);
        } else if constexpr (eElencoRecord<C>) {
            dati.template emplace<nrbf::StructArray>(inOggetti(campo));
        } else {
            // Naming C picks the variant alternative by exact type, the same one daOggetto asks
            // for with std::get<C>.
            dati.template emplace<C>(campo);
        }
    });
    return o;
}

template <class T>
T daOggetto(const nrbf::Object& o);

template <class T>
std::vector<T> daOggetti(const std::vector<nrbf::Object>& elementi) {
    std::vector<T> elenco;
    elenco.reserve(elementi.size());
    for (const auto& e : elementi) elenco.push_back(daOggetto<T>(e));
    return elenco;
}

// The reader has checked every member against the schema, so each value has the right type.
template <class T>
T daOggetto(const nrbf::Object& o) {
    T r{};
    std::size_t i = 0;
    campi(r, [&](const char*, auto& campo) {
        using C = std::decay_t<decltype(campo)>;
        // The counter moves once per visited member, so this pairs values with fields correctly
        // only because campi walks them in the order the schema was built in.
        const auto& valore = o.members.at(i++).data;
        if constexpr (eRecord<C>) {
            campo = daOggetto<C>(std::get<nrbf::Object>(valore));
        } else if constexpr (eElencoNullabile<C>) {
            // Drops whatever a default-constructed record holds here, so that a null table in the
            // stream comes back as null and not as the default.
            campo.reset();
            if (const auto& a = std::get<nrbf::StructArray>(valore))
                campo = daOggetti<typename ElementoDi<C>::tipo>(*a);
        } else if constexpr (eElencoRecord<C>) {
            // A null list becomes an empty one, since this field cannot be null; Decodifica then
            // pads it.
            campo.clear();
            if (const auto& a = std::get<nrbf::StructArray>(valore)) campo = daOggetti<typename C::value_type>(*a);
        } else {
            campo = std::get<C>(valore);
        }
    });
    return r;
}

// Returned by reference so that impostaCartellaApplicazione can assign through it. As a
// function-local static it exists from the first call, whatever the initialisation order of other
// globals.
fs::Path& cartellaApplicazione() {
    static fs::Path cartella;
    return cartella;
}

// A folder that is given is used as it stands, without "Savegame" added. With none given and
// "/data" as application folder, the name "slot" becomes "/data/Savegame/slot", or with hashNome
// the 32 digits of its MD5 in place of "slot". `errore` must not be null, as it is written without
// a check.
std::optional<fs::Path> percorso(std::string_view nome, const std::optional<fs::Path>& cartella, bool hashNome,
                                 std::string* errore) {
    fs::Path base;
    if (cartella) {
        base = *cartella;
    } else if (!cartellaApplicazione().empty()) {
        base = cartellaApplicazione() / "Savegame";
    } else {
        *errore = "no application data folder is set";
        return std::nullopt;
    }
    return base / (hashNome ? SalvataggioFile::HashNome(nome) : std::string(nome));
}

struct ChiaveDes {
    DesCbc::Block chiave;
    DesCbc::Block iv;
};

// Key and initialisation vector from the key string's first and last 8 UTF-16 units.
std::optional<ChiaveDes> chiaveDa(const std::string& testo) {
    // One byte per UTF-16 unit: a code point from 0x10000 up takes two units and so gives two "?",
    // while an undecodable sequence gives one. Seven letters and one emoji therefore count as 9
    // units and are long enough.
    std::vector<std::uint8_t> unita;
    for (std::size_t pos = 0; pos < testo.size();) {
        const auto cp = utf8::next(testo, pos);
        if (cp && *cp < 0x80)
            unita.push_back(static_cast<std::uint8_t>(*cp));
        else if (cp && *cp >= 0x10000)
            unita.insert(unita.end(), 2, '?');
        else
            unita.push_back('?');
    }
    // Guards both copies below, which would otherwise run outside the vector.
    if (unita.size() < DesCbc::blockSize) return std::nullopt;
    ChiaveDes k;
    std::copy_n(unita.begin(), DesCbc::blockSize, k.chiave.begin());
    // The two ranges overlap when there are fewer than 16 units: "ABCDEFGHIJKL" gives the key
    // "ABCDEFGH" and the vector "EFGHIJKL", and with exactly 8 units both are the same.
    std::copy_n(unita.end() - DesCbc::blockSize, DesCbc::blockSize, k.iv.begin());
    return k;
}

// Anything at the path, a dangling link included.
bool presente(const fs::Path& file) {
    // symlink_status looks at the link itself, where a plain exists would follow it and answer no
    // for a dangling one. The error_code form keeps a failed lookup from throwing.
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

// Appends to the file name itself, so "slot.dat" becomes "slot.dat.bad"; the / operator would make
// a child path instead.
fs::Path conSuffisso(fs::Path file) {
    file += ".bad";
    return file;
}

const char* chiaveCorta = "the key string must have at least 8 characters";

}  // namespace

std::vector<std::uint8_t> SalvataggioFile::Codifica(const Persistenti& oggetto) {
    return nrbf::write(inOggetto(oggetto), nomeLibreria);
}

// `errore` may be null here, unlike in percorso.
std::optional<Persistenti> SalvataggioFile::Decodifica(const std::vector<std::uint8_t>& flusso, std::string* errore) {
    nrbf::ReadResult letto = nrbf::read(flusso, schema<Persistenti>());
    if (!letto) {
        if (errore) *errore = letto.error;
        return std::nullopt;
    }
    Persistenti record = daOggetto<Persistenti>(*letto.root);
    // Covers a null list too, which arrives with 0 entries. Added entries are default planets at
    // the end, so existing ones keep their index; a list longer than NumeroPianeti is left as it
    // is.
    if (record.PianetaDiGioco.size() < static_cast<std::size_t>(Persistenti::NumeroPianeti)) {
        Log::warning("PianetaDiGioco read with " + std::to_string(record.PianetaDiGioco.size()) +
                     " entries; padded to " + std::to_string(Persistenti::NumeroPianeti));
        record.PianetaDiGioco.resize(Persistenti::NumeroPianeti);
    }
    return record;
}

SalvataggioFile::Risultato SalvataggioFile::Salva(std::string_view nome, const Persistenti& oggetto,
                                                  const std::optional<fs::Path>& cartella,
                                                  const std::optional<std::string>& chiave, bool hashNome) {
    // The key is derived before anything touches the disk, so a key string that is too short
    // creates no folder.
    std::optional<ChiaveDes> k;
    if (chiave) {
        k = chiaveDa(*chiave);
        if (!k) return {Esito::ChiaveNonValida, chiaveCorta};
    }
    std::string errore;
    const auto file = percorso(nome, cartella, hashNome, &errore);
    // Whichever of the two steps fails has filled `errore`; the short circuit keeps an absent path
    // from being dereferenced.
    if (!file || !fs::createFolders(file->parent_path(), &errore)) {
        Log::error("ERROR: " + errore);
        return {Esito::ErroreIO, errore};
    }
    std::vector<std::uint8_t> dati = Codifica(oggetto);
    if (k) {
        // Enciphering happens before the file is opened for writing, so a key refused here leaves
        // the previous save in place.
        auto cifrati = DesCbc::encrypt(k->chiave, k->iv, dati, &errore);
        if (!cifrati) return {Esito::ChiaveNonValida, errore};
        dati = std::move(*cifrati);
    }
    if (!fs::writeAtomic(*file, dati, &errore)) {
        Log::error("ERROR: " + errore);
        return {Esito::ErroreIO, errore};
    }
    return {};
}

// The result starts as Riuscito and each failing step overwrites it, so reaching the end with a
// record needs no further assignment.
SalvataggioFile::RisultatoCarica SalvataggioFile::Carica(std::string_view nome, const std::optional<fs::Path>& cartella,
                                                         const std::optional<std::string>& chiave, bool hashNome) {
    RisultatoCarica r;
    std::optional<ChiaveDes> k;
    if (chiave) {
        k = chiaveDa(*chiave);
        if (!k) {
            r.esito = Esito::ChiaveNonValida;
            r.messaggio = chiaveCorta;
            return r;
        }
    }
    std::string errore;
    std::optional<fs::Bytes> dati;
    const auto file = percorso(nome, cartella, hashNome, &errore);
    // Without a path `dati` stays empty, and both failures share the branch below, with the text
    // of the step that failed. The limit is 16 << 20 = 16777216 bytes.
    if (file) dati = fs::readBytes(*file, &errore, kLimiteLettura);
    if (!dati) {
        Log::info("ERROR: " + errore);
        // Only a file that is not there at all is a new player; anything else holds someone's progress.
        r.esito = file && presente(*file) ? Esito::Illeggibile : Esito::ErroreIO;
        r.messaggio = errore;
        return r;
    }
    if (k) {
        // A wrong key usually shows up as broken padding. One that passes by chance yields
        // meaningless bytes, which are left for Decodifica to refuse; both cases end as
        // DatiNonValidi.
        auto chiari = DesCbc::decrypt(k->chiave, k->iv, *dati, &errore);
        if (!chiari) {
            r.esito = Esito::DatiNonValidi;
            r.messaggio = "cannot decipher the save: " + errore;
            return r;
        }
        dati = std::move(*chiari);
    }
    r.record = Decodifica(*dati, &errore);
    if (!r.record) {
        r.esito = Esito::DatiNonValidi;
        r.messaggio = "not a valid save: " + errore;
    }
    return r;
}

std::string SalvataggioFile::HashNome(std::string_view nome) {
    return Md5::hex(nome);
}

// An unknown folder counts as no file, and its error text is dropped.
bool SalvataggioFile::Esiste(std::string_view nome, const std::optional<fs::Path>& cartella, bool hashNome) {
    std::string errore;
    const auto file = percorso(nome, cartella, hashNome, &errore);
    return file && fs::exists(*file);
}

SalvataggioFile::Risultato SalvataggioFile::ConservaDanneggiato(std::string_view nome,
                                                                const std::optional<fs::Path>& cartella,
                                                                bool hashNome) {
    std::string errore;
    const auto file = percorso(nome, cartella, hashNome, &errore);
    if (!file) return {Esito::ErroreIO, errore};
    // Nothing to set aside counts as success, so a caller need not test first. A dangling link
    // does count as present and is renamed.
    if (!presente(*file)) return {};
    if (!fs::renameReplacing(*file, conSuffisso(*file), &errore)) return {Esito::ErroreIO, errore};
    return {};
}

std::optional<fs::Path> SalvataggioFile::Percorso(std::string_view nome, const std::optional<fs::Path>& cartella,
                                                  bool hashNome) {
    std::string errore;
    return percorso(nome, cartella, hashNome, &errore);
}

// Builds on the same path and suffix as ConservaDanneggiato, so it names the place where that call
// puts the copy, whether or not one exists.
std::optional<fs::Path> SalvataggioFile::PercorsoDanneggiato(std::string_view nome,
                                                             const std::optional<fs::Path>& cartella, bool hashNome) {
    auto file = Percorso(nome, cartella, hashNome);
    if (file) file = conSuffisso(*file);
    return file;
}

// Affects later calls only; paths already handed out do not change.
void SalvataggioFile::impostaCartellaApplicazione(const fs::Path& cartella) {
    cartellaApplicazione() = cartella;
}

}  // namespace zv
