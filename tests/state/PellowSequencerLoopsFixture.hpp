// What the music tests share: the music fixtures (songs of two short stereo loops under
// "Musica/Prova", the mixer, a click under "Suoni"), the audio system on the null device, a
// "GameController" with the save record on an empty data folder, and a sequencer built with the
// settings a scene would give it.
#pragma once
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AmbienteSalvataggi.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/Resources.hpp"
#include "state/StateTypes.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv::test {

class MusicaDiProva : public AmbienteSalvataggi {
protected:
    void SetUp() override {
        AmbienteSalvataggi::SetUp();
        HarnessOptions o;
        o.assets = fixtures() / "music";
        o.registerTypes = [this] {
            registerAudioTypes();
            registerStateTypes();
            registraAltriTipi();
        };
        o.install = [](Engine& e) { installAudio(e, true); };
        o.quiet = true;
        h.emplace(o);
        controller = h->create("GameController");
        holder = controller->addComponent<DichiarazionePersistenti>();
    }
    void TearDown() override {
        h.reset();
        AmbienteSalvataggi::TearDown();
    }
    // The types a test program needs beyond audio and state.
    virtual void registraAltriTipi() {}

    Persistenti& record() { return holder->salvataggi->record; }
    AudioMixer& mixer() { return *Resources::load<AudioMixer>("AudioMixer"); }
    float db(const char* parametro) {
        float v = NAN;
        EXPECT_TRUE(mixer().getFloat(parametro, v));
        return v;
    }

    // "OrigineAudioMusica" with its source and a sequencer that wakes with what `imposta` set.
    PellowSequencerLoops* creaSequencer(const std::function<void(PellowSequencerLoops&)>& imposta = {}) {
        GameObject* go = h->create("OrigineAudioMusica");
        go->setActive(false);
        sorgente = go->addComponent<AudioSource>();
        sorgente->output = "Musica";
        auto* s = go->addComponent<PellowSequencerLoops>();
        if (imposta) imposta(*s);
        go->setActive(true);
        return s;
    }

    // The interleaved samples of the song's clips, in the order given.
    static std::vector<float> concatena(const std::vector<std::string>& clip) {
        std::vector<float> out;
        for (const auto& nome : clip) {
            auto c = Resources::load<AudioClip>("Musica/Prova/" + nome);
            EXPECT_TRUE(c) << nome;
            if (c) out.insert(out.end(), c->data().begin(), c->data().end());
        }
        return out;
    }
    static std::vector<float> campioni(const AudioClip& c) {
        std::vector<float> out(c.data().size());
        EXPECT_TRUE(c.getData(out));
        return out;
    }

    std::optional<Harness> h;
    GameObject* controller = nullptr;
    DichiarazionePersistenti* holder = nullptr;
    AudioSource* sorgente = nullptr;
};

}  // namespace zv::test
