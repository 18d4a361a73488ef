// Cost of writing and reading the full save record through the enciphered file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Log.hpp"
#include "state/save/SalvataggioFile.hpp"

namespace {

// BM_Salva and BM_Carica pass this same key, so the read uses the key its file was written with.
const std::string chiave = "0123456789abcdef0123456789abcdef";

zv::Persistenti recordPieno() {
    zv::Persistenti p;
    p.versione = "1.0.0";
    p.UltimoLivelloGiocato = "07-Liv";
    const char* lingue[] = {"English", "Italiano", "Español", "Deutsche", "Française"};
    for (const char* l : lingue) p.linguaggiEFont->push_back({l, "Carattere", 30, 1.0f, 10, 40, 26, 0.9f, 8, 36});
    // Starts at 1, so entry 0 keeps its default values. The second and third values grow with the
    // index: entry 7 gets 420.0 and 700000.
    for (int i = 1; i < zv::Persistenti::NumeroPianeti; ++i)
        p.PianetaDiGioco[i] = {true, 60.0f * i, 100000LL * i, 3, 1, 5, 4, 3, 2, 1, 1, 0, 0, 80, 12, 0};
    return p;
}

std::filesystem::path cartella() {
    return std::filesystem::temp_directory_path() / "zv-bench-save";
}

void BM_Salva(benchmark::State& state) {
    const zv::Persistenti p = recordPieno();
    for (auto _ : state) {
        auto r = zv::SalvataggioFile::Salva("dati.data", p, cartella(), chiave, false);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Salva);

void BM_Carica(benchmark::State& state) {
    // Writes the file first, outside the timed loop, so the read does not depend on BM_Salva
    // having run, for instance when a filter selects this benchmark alone.
    zv::SalvataggioFile::Salva("dati.data", recordPieno(), cartella(), chiave, false);
    for (auto _ : state) {
        auto r = zv::SalvataggioFile::Carica("dati.data", cartella(), chiave, false);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Carica);

// The stream alone, without the file and the cipher.
void BM_CodificaDecodifica(benchmark::State& state) {
    const zv::Persistenti p = recordPieno();
    for (auto _ : state) {
        // Each iteration encodes and decodes, so the figure is the sum of both directions.
        auto r = zv::SalvataggioFile::Decodifica(zv::SalvataggioFile::Codifica(p), nullptr);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CodificaDecodifica);

}  // namespace
