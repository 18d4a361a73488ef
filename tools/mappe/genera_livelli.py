#!/usr/bin/env python3
"""Writes the maps, tilesets, tile images and scenes of levels 2 to 10.

    tools/mappe/genera_livelli.py            rewrite assets/Maps/Mappa_N.tmx (+ tilesets, tile image)
                                             and assets/Scenes/NN-Liv.json for N = 2..10
    tools/mappe/genera_livelli.py --only 4   just level 4

Every level is laid out by the same hand as level 1 (waves of enemies with collectibles between
them, the camera stop and the boss at the top), from a seed of its own, so a run repeats. The climb
in difficulty is data: the tables below give each planet its enemy mix, wave density, hulls, damage
and speeds, and the tilesets carry them to the spawned enemies. Points are raised per planet until a
perfect run clears that planet's reference score with a margin; tests/assets/PunteggioRaggiungibileTest
checks the committed maps against the same rule, so rerun this after changing a collectible's value.

The scenes are level 1's scene with the planet's own map, boss, paths, background, song and sky, so
whatever level 1's scene gains reaches the others the next time this runs. Python 3, standard library.
"""
import argparse
import copy
import json
import math
import random
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MAPS = ROOT / "assets" / "Maps"
SCENES = ROOT / "assets" / "Scenes"
RES = ROOT / "assets" / "Resources"

# The reference score of each level (the results screen gives three stars from it on).
RIFERIMENTO = {1: 130000, 2: 145000, 3: 170000, 4: 125000, 5: 108000, 6: 130000, 7: 205000, 8: 105000,
               9: 170000, 10: 180000}
MARGINE = 1.06  # a perfect run clears the reference by this much, so three stars stay in reach

TILE = 64
LARGHEZZA, ALTEZZA = 11, 176  # tiles, as level 1
COLONNE = [151, 193, 235, 277, 318, 360, 402, 443, 485]  # map x of the play columns (world -2 .. 2)
INIZIO_Y, FINE_Y = 10450, 1750  # the first and the last wave, in map pixels (y grows downward)
FERMA_Y, BOSS_Y = 844, 699  # the camera stop just below the boss, both as level 1 has them

# Enemy kinds a level can field: template, tile tuning at difficulty 0, how the tuning grows.
# (vita, danno, puntiMorte, puntiColpo, dropMin, dropMax, velocita, velocitaMassima)
TIPI = {
    "navetta": dict(modello="NavettaNemica", vita=3, danno=2, morte=150, colpo=10, drop=(1, 3), vel=(1.2, 1.8)),
    "caccia": dict(modello="CacciaVeloce", vita=2, danno=2, morte=200, colpo=10, drop=(0, 2), vel=(2.5, 3.5),
                   ruota=180),
    "asteroide": dict(modello="Asteroide", vita=4, danno=2, morte=80, colpo=5, drop=(0, 2), vel=None),
    "cecchino": dict(modello="CecchinoMirato", vita=3, danno=2, morte=250, colpo=10, drop=(1, 3), vel=(0.8, 1.2)),
    "ventaglio": dict(modello="NavettaVentaglio", vita=3, danno=2, morte=300, colpo=10, drop=(1, 3), vel=(1.0, 1.4)),
    # The serpent has no forward mover: its speed is the share of its figure-eight flown per second.
    "serpente": dict(modello="NavettaSerpente", vita=3, danno=2, morte=350, colpo=10, drop=(1, 3), vel=(0.25,),
                     percorso="Serpentina"),
    "ariete": dict(modello="ArieteKamikaze", vita=2, danno=3, morte=250, colpo=10, drop=(0, 2), vel=(4.5, 5.5)),
    "corazzata": dict(modello="CorazzataPesante", vita=9, danno=3, morte=600, colpo=15, drop=(2, 4), vel=(0.5, 0.7)),
    "mina": dict(modello="MinaRotante", vita=5, danno=2, morte=450, colpo=10, drop=(1, 3), vel=None),
}
# Each planet's boss: template, the name its label shows, its path. Hulls are the map's (taratura_boss).
BOSSI = {1: ("boss_Cometa", "Cometa", "PercorsoBoss"), 2: ("boss_Meteora", "Meteora", "PercorsoMeteora"),
         3: ("boss_Nebulosa", "Nebulosa", "PercorsoNebulosa"), 4: ("boss_Pulsar", "Pulsar", "PercorsoPulsar"),
         5: ("boss_Eclissi", "Eclissi", "PercorsoEclissi"), 6: ("boss_Aurora", "Aurora", "PercorsoAurora"),
         7: ("boss_Quasar", "Quasar", "PercorsoQuasar"), 8: ("boss_Vortice", "Vortice", "PercorsoVortice"),
         9: ("boss_Supernova", "Supernova", "PercorsoSupernova"), 10: ("boss_Abisso", "Abisso", "PercorsoAbisso")}
BOSS = dict(vita=150, danno=4, morte=10000, colpo=20, drop=(10, 16), vel=0.08)

# The paths the kinds and bosses follow, as the scene's "Percorsi" children hold them (loops from 0, 0).
PERCORSI = {
    "Serpentina": [[0.0, -0.0], [0.849, -0.4], [1.2, -0.0], [0.849, 0.4], [0.0, 0.0], [-0.849, -0.4], [-1.2, -0.0],
                   [-0.849, 0.4], [0.0, 0.0]],
    "PercorsoMeteora": [[0, 0], [1.4, -1.0], [0, -2.0], [-1.4, -1.0], [0, 0]],
    "PercorsoNebulosa": [[0.0, -0.0], [0.919, -0.322], [1.3, -1.1], [0.919, -1.878], [0.0, -2.2], [-0.919, -1.878],
                         [-1.3, -1.1], [-0.919, -0.322], [0.0, 0.0]],
    "PercorsoPulsar": [[0.0, -0.0], [0.65, -0.4], [1.126, -1.2], [1.3, -1.6], [1.126, -1.2], [0.65, -0.4], [0.0, -0.0],
                       [-0.65, -0.4], [-1.126, -1.2], [-1.3, -1.6], [-1.126, -1.2], [-0.65, -0.4], [0.0, 0.0]],
    "PercorsoEclissi": [[0, 0], [1.3, -0.4], [1.0, -2.0], [-1.0, -2.0], [-1.3, -0.4], [0, 0]],
    "PercorsoAurora": [[0.0, -0.0], [0.65, -0.573], [1.126, -0.72], [1.3, -0.4], [1.126, -0.08], [0.65, -0.227],
                       [0.0, -0.8], [-0.65, -1.266], [-1.126, -1.12], [-1.3, -0.4], [-1.126, 0.32], [-0.65, 0.466],
                       [0.0, 0.0]],
    "PercorsoQuasar": [[0, 0], [1.3, -0.2], [0, -1.2], [-1.3, -2.2], [0, -2.4], [1.3, -2.2], [0, -1.2], [-1.3, -0.2],
                       [0, 0]],
    "PercorsoVortice": [[0.0, -0.0], [0.615, -0.161], [0.901, -0.6], [0.78, -1.2], [0.45, -1.8], [0.165, -2.239],
                        [0.0, -2.4], [-0.165, -2.239], [-0.45, -1.8], [-0.78, -1.2], [-0.901, -0.6],
                        [-0.615, -0.161], [0.0, 0.0]],
    "PercorsoSupernova": [[0, 0], [1.3, -0.8], [-1.3, -1.2], [1.3, -1.8], [0, -2.6], [-1.3, -1.8], [1.3, -1.2],
                          [-1.3, -0.8], [0, 0]],
    "PercorsoAbisso": [[0.0, 0.0], [0.517, 0.363], [0.955, -0.027], [1.247, -0.994], [1.35, -1.8], [1.247, -1.989],
                       [0.955, -1.866], [0.517, -2.039], [0.0, -2.6], [-0.517, -2.963], [-0.955, -2.573],
                       [-1.247, -1.606], [-1.35, -0.8], [-1.247, -0.611], [-0.955, -0.734], [-0.517, -0.561],
                       [0.0, 0.0]],
}

# One row per planet. d: difficulty 0..1 (hulls, damage, speed); passo: map pixels between waves;
# fila: enemies in a row wave; mix: wave kinds drawn in turn; tinta: the planet's hue (tiles, sky).
PIANETI = {
    2: dict(d=0.10, passo=520, fila=3, mix=["fila", "cecchini", "picchiata", "fila", "asteroidi"], tinta="8C7A5C"),
    3: dict(d=0.20, passo=505, fila=3, mix=["fila", "ventaglio", "picchiata", "cecchini", "asteroidi"],
            tinta="6E8C6A"),
    4: dict(d=0.30, passo=490, fila=3, mix=["ventaglio", "serpente", "fila", "ariete", "cecchini"], tinta="87688C"),
    5: dict(d=0.40, passo=480, fila=3, mix=["corazzata", "fila", "serpente", "ariete", "ventaglio"], tinta="8C6266"),
    6: dict(d=0.50, energia_in_piu=5, passo=470, fila=4, mix=["mina", "ventaglio", "corazzata", "picchiata", "serpente"],
            tinta="66748F"),
    7: dict(d=0.60, passo=460, fila=4, mix=["misto", "ariete", "corazzata", "mina", "cecchini"], tinta="5E8A80"),
    8: dict(d=0.70, passo=450, fila=4, mix=["corazzata", "serpente", "misto", "ariete", "mina"], tinta="8F6C82"),
    9: dict(d=0.80, energia_in_piu=5, passo=440, fila=4, mix=["misto", "corazzata", "mina", "ariete", "ventaglio", "serpente"],
            tinta="8F6A52"),
    10: dict(d=0.90, energia_in_piu=5, passo=430, fila=4, mix=["corazzata", "mina", "misto", "ariete", "serpente", "ventaglio"],
             tinta="7A7394"),
}

FRUTTI = ["Fragola", "Gemma"]  # the map collectibles that make combos
MATTONCINI = {4, 7, 10}
# What a hit costs. Enemy bullets carry their enemy's damage, so it stays at one on every planet (the
# heavy kinds one more): the climb is felt in density, speed, aimed fire, kinds and hulls instead.
DANNO = 1
SLOT = {5, 8}  # the planets that keep level 1's slot machine before the boss
# Boxes in the enemy layer, from this planet on: a plain box hurts on contact, a gift box sends up gifts.
SCATOLE_DA = 3
SCATOLE = {"Scatola": dict(quantita=1), "ScatolaRegali": dict(quantita=3)}  # the planets whose paddle power-up comes with a bricks wall just below it


def taratura(tipo, d):
    """The tile properties of an enemy kind on a planet of difficulty d."""
    t = TIPI[tipo]
    p = {"attivo": "si",
         "vita": fmt(t["vita"] * (1 + 0.5 * d)),
         "danno": str(DANNO + (1 if t["danno"] > 2 else 0)),
         "puntiMorte": str(t["morte"]),
         "puntiColpo": str(t["colpo"]),
         "dropMin": str(t["drop"][0]),
         "dropMax": str(t["drop"][1] + round(d))}
    for campo, v in zip(("velocita", "velocitaMassima"), t["vel"] or ()):
        p[campo] = fmt(v * (1 + 0.3 * d))
    return p


def taratura_boss(d):
    return {"attivo": "si", "vita": fmt(BOSS["vita"] * (1 + 0.6 * d)),
            "danno": str(DANNO),
            "puntiMorte": str(BOSS["morte"]), "puntiColpo": str(BOSS["colpo"]), "dropMin": str(BOSS["drop"][0]),
            "dropMax": str(BOSS["drop"][1]), "velocita": fmt(BOSS["vel"] * (1 + 0.5 * d))}


def fmt(x):
    return ("%.2f" % x).rstrip("0").rstrip(".")


# --- the layout -----------------------------------------------------------------------------------

def disponi(n, cfg, rnd):
    """Enemy and object records, each (name, kind, x, y, extra tile properties), top first."""
    nemici, oggetti = [], []
    mix, passo, fila = cfg["mix"], cfg["passo"], cfg["fila"]
    y, onda = INIZIO_Y, 0
    while y > FINE_Y:
        forma = mix[onda % len(mix)]
        if forma == "fila":
            xs = sorted(rnd.sample(COLONNE, fila))
            for x in xs:
                nemici.append(("navetta", x, y - rnd.randint(0, 40)))
        elif forma == "picchiata":
            k = 3 + (1 if fila >= 5 else 0)
            a_destra = rnd.random() < 0.5
            xs = COLONNE[1::2][:k] if a_destra else list(reversed(COLONNE[1::2]))[:k]
            for i, x in enumerate(xs):
                nemici.append(("caccia", x, y - 66 * i))
        elif forma == "asteroidi":
            for x in rnd.sample(COLONNE, 1 + (fila >= 4) + (fila >= 5)):
                nemici.append(("asteroide", x, y - rnd.randint(0, 60)))
            nemici.append(("navetta", rnd.choice(COLONNE), y - 120))
        elif forma == "misto":  # a row of shuttles with a fighter diving through it
            for x in sorted(rnd.sample(COLONNE, fila - 1)):
                nemici.append(("navetta", x, y - rnd.randint(0, 40)))
            nemici.append(("caccia", rnd.choice(COLONNE[2:-2]), y - 150))
        elif forma == "cecchini":  # two snipers hanging back behind a shuttle
            for x in rnd.sample([COLONNE[0], COLONNE[1], COLONNE[-2], COLONNE[-1]], 2):
                nemici.append(("cecchino", x, y - rnd.randint(0, 30)))
            nemici.append(("navetta", rnd.choice(COLONNE[3:-3]), y - 90))
        elif forma == "ventaglio":
            for x in rnd.sample(COLONNE[1:-1], 2 + (fila >= 4)):
                nemici.append(("ventaglio", x, y - rnd.randint(0, 40)))
        elif forma == "serpente":
            for i, x in enumerate(rnd.sample(COLONNE[2:-2], 2)):
                nemici.append(("serpente", x, y - 110 * i))
        elif forma == "ariete":  # rammers one after the other, from alternate sides
            for i in range(3):
                nemici.append(("ariete", COLONNE[1] if i % 2 == 0 else COLONNE[-2], y - 90 * i))
        elif forma == "corazzata":
            nemici.append(("corazzata", rnd.choice(COLONNE[3:-3]), y))
            for x in (COLONNE[0], COLONNE[-1]):
                nemici.append(("navetta", x, y - 60))
        elif forma == "mina":
            for x in rnd.sample(COLONNE[1:-1], 2):
                nemici.append(("mina", x, y - rnd.randint(0, 60)))
        else:
            raise ValueError("unknown wave " + forma)
        if n >= SCATOLE_DA and onda % 4 == 2:  # boxes in the gap after the wave
            yb = y - passo // 2 + 60
            xs = rnd.sample(COLONNE, 2)
            nemici.append(("Scatola", xs[0], yb))
            nemici.append(("ScatolaRegali", xs[1], yb - 30))
        # Between two waves: a cluster of one kind close enough to be taken in one sweep (a combo), or a pair.
        yo = y - passo // 2 - 40
        if onda % 2 == 0:
            genere = FRUTTI[(onda // 2) % 2]
            cx = rnd.choice(COLONNE[1:-1])
            grandezza = 3 if cfg["d"] < 0.5 else 4
            for dx, dy in [(0, 0), (-26, 22), (26, 22), (0, 44)][:grandezza]:
                oggetti.append((genere, cx + dx, yo - dy))
        else:
            for x in rnd.sample(COLONNE, 2):
                oggetti.append((rnd.choice(FRUTTI), x, yo))
        y -= passo
        onda += 1
    # Power-ups as level 1 has them, spread over the climb; the harder planets give more energy.
    altezza = INIZIO_Y - FINE_Y
    for f in (0.2, 0.55, 0.85):
        oggetti.append(("MissiliARicerca_1", 318, int(INIZIO_Y - f * altezza) - 110))
    paletta = int(INIZIO_Y - 0.4 * altezza) - 130
    oggetti.append(("Potenziamento_5", 235, paletta))
    if n in MATTONCINI:  # the wall stops the camera before the paddle comes, as on level 1
        nemici.append(("mattoncini", 318, paletta + 100))
    # From the middle planets on the fire comes thicker, so the energy grows faster there.
    energie = 4 + round((4 if cfg["d"] < 0.5 else 6) * cfg["d"]) + cfg.get("energia_in_piu", 0)
    for i in range(energie):
        f = (i + 1) / (energie + 1)
        oggetti.append(("Energia", 402, int(INIZIO_Y - f * altezza) - 170))
    return nemici, oggetti


# --- points: what a perfect run can collect, by the rule the assets test applies -----------------

def punti_collezionabile(nome):
    t = json.loads((RES / "Prefabbricati" / "Collezionabili" / "Livello1" / (nome + ".json")).read_text())
    for c in t.get("components", []):
        if c.get("type") == "GestoreDannoCollez":
            return int(c.get("punti", 0))
    return 0


def colpi_pagati(vita, danno_sparo=1.0):
    # A hit pays its points while the enemy keeps more than one shot of life after it.
    return max(0, math.floor((vita - 1) / danno_sparo) - 1)


def valore_nemico(p, drop_minimo):
    vita = float(p.get("vita", "0"))
    return (int(p.get("puntiMorte", "0")) + int(p.get("puntiColpo", "0")) * colpi_pagati(vita)
            + int(p.get("dropMin", "0")) * drop_minimo)


def punteggio_perfetto(nemici, tarature, boss, oggetti, drop_minimo):
    tot = sum(valore_nemico(tarature[k], drop_minimo) for k, _, _ in nemici if k in tarature)
    tot += valore_nemico(boss, drop_minimo)
    tot += sum(punti_collezionabile(nome) for nome, _, _ in oggetti)
    tot += sum(3 * sum(punti_collezionabile(nome) for nome in g) for g in combo(oggetti))
    return tot


def combo(oggetti):
    """Groups of 3 to 10 collectibles of one kind lying within one sweep of the ship."""
    gruppi, usati = [], set()
    for i, (nome, x, y) in enumerate(oggetti):
        if i in usati or nome not in FRUTTI:
            continue
        g = [j for j, (n2, x2, y2) in enumerate(oggetti)
             if j not in usati and n2 == nome and abs(x2 - x) <= TILE and abs(y2 - y) <= TILE]
        if 3 <= len(g) <= 10:
            usati.update(g)
            gruppi.append([oggetti[j][0] for j in g])
    return gruppi


def drop_minimo():
    """The cheapest collectible an enemy can drop: the level's drop list on the player template."""
    t = json.loads((RES / "Prefabbricati" / "Player" / "TempScripts.json").read_text())
    nomi = []
    for c in t["components"]:
        if c.get("type") == "Bufferaggi":
            nomi = [r["template"].rsplit("/", 1)[1] for r in c.get("collezionabili", [])]
    return min((punti_collezionabile(n) for n in nomi), default=0)


def tara_punti(n, nemici, tarature, boss, oggetti):
    """Raises the death points of every kind (the boss most) until a perfect run clears the reference."""
    obiettivo = RIFERIMENTO[n] * MARGINE
    base = {k: int(v["puntiMorte"]) for k, v in tarature.items()}
    base_boss = int(boss["puntiMorte"])
    dm = drop_minimo()
    fattore = 1.0
    while True:
        for k in tarature:
            tarature[k]["puntiMorte"] = str(int(round(base[k] * fattore / 10.0)) * 10)
        boss["puntiMorte"] = str(int(round(base_boss * (1 + 0.5 * (fattore - 1)) / 100.0)) * 100)
        tot = punteggio_perfetto(nemici, tarature, boss, oggetti, dm)
        if tot >= obiettivo:
            return tot
        fattore *= 1.02


# --- writing --------------------------------------------------------------------------------------

def proprieta(p, rientro):
    righe = [rientro + "<properties>"]
    for k, v in p.items():
        righe.append(rientro + ' <property name="%s" value="%s"/>' % (k, v))
    righe.append(rientro + "</properties>")
    return righe


def tileset(nome, immagine, tiles):
    righe = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<tileset version="1.10" tiledversion="1.10.2" name="%s" tilewidth="64" tileheight="64" '
             'tilecount="%d" columns="4">' % (nome, len(tiles)),
             ' <image source="%s" width="256" height="64"/>' % immagine]
    for i, (tipo, p) in enumerate(tiles):
        righe.append('  <tile id="%d" type="%s">' % (i, tipo))
        righe += proprieta(p, "   ")
        righe.append("  </tile>")
    righe.append("</tileset>")
    return "\n".join(righe) + "\n"


def strato_tile(rnd, nome, id_, riempi):
    righe = [' <layer id="%d" name="%s" width="%d" height="%d">' % (id_, nome, LARGHEZZA, ALTEZZA),
             '  <data encoding="csv">']
    celle = []
    for r in range(ALTEZZA):
        celle.append(",".join(str(riempi(r, c, rnd)) for c in range(LARGHEZZA)))
    righe.append(",\n".join(celle))
    righe += ["</data>", " </layer>"]
    return righe


def scrivi_mappa(n, nemici, oggetti, tarature, boss):
    cfg = PIANETI[n]
    rnd = random.Random(1000 + n)
    tipi_nemici = list(tarature) + ["boss"]
    gid_nemico = {k: 1 + i for i, k in enumerate(tipi_nemici)}
    tipi_oggetti = ["Fragola", "Gemma", "MissiliARicerca_1", "Potenziamento_5", "Energia"]
    primo_oggetti = 1 + len(tipi_nemici)
    gid_oggetto = {k: primo_oggetti + i for i, k in enumerate(tipi_oggetti)}
    primo_sfondo = primo_oggetti + len(tipi_oggetti)
    sfondo = "Sfondo_Livello%d" % n

    righe = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
             'width="%d" height="%d" tilewidth="64" tileheight="64" infinite="0" nextlayerid="6" nextobjectid="%d">'
             % (LARGHEZZA, ALTEZZA, len(nemici) + len(oggetti) + 3),
             " <properties>", '  <property name="propertiesComponent" value="DatiPersonalizzatiTile"/>',
             " </properties>",
             ' <tileset firstgid="1" source="Nemici_Livello%d.tsx"/>' % n,
             ' <tileset firstgid="%d" source="Oggetti_Livello%d.tsx"/>' % (primo_oggetti, n),
             ' <tileset firstgid="%d" name="%s" tilewidth="64" tileheight="64" tilecount="4" columns="4">'
             % (primo_sfondo, sfondo),
             '  <image source="%s.png" width="256" height="64"/>' % sfondo, " </tileset>"]
    righe += strato_tile(rnd, "Primo", 1, lambda r, c, _: primo_sfondo + (r + c) % 2)
    righe += strato_tile(rnd, "Secondo", 2,
                         lambda r, c, g: primo_sfondo + 2 + g.randint(0, 1) if g.random() < 0.06 else 0)

    oid = [0]

    def nuovo():
        oid[0] += 1
        return oid[0]

    conta = {}

    def nome_istanza(modello):
        k = conta.get(modello, 0)
        conta[modello] = k + 1
        return modello if k == 0 else "%s (%d)" % (modello, k)

    # The objects of a layer are listed highest first (the level reverses what it reads).
    righe.append(' <objectgroup id="3" name="Nemici">')
    righe.append('  <object id="%d" name="%s" gid="%d" x="318" y="%d" width="64" height="64"/>'
                 % (nuovo(), BOSSI[n][0], gid_nemico["boss"], BOSS_Y))
    righe.append('  <object id="%d" name="ferma" x="297" y="%d" width="64" height="64">' % (nuovo(), FERMA_Y))
    righe += proprieta({"attivo": "si"}, "   ")
    righe.append("  </object>")
    # A tile object hangs from its bottom-left corner and turns about it, a plain object (a command)
    # from its top-left: turned half a turn, a tile's record lies two tiles lower than an unturned one
    # at the same y, a command's one tile lower; each sorts by where the level will meet it.
    def altezza(e):
        if e[0] not in TIPI:
            return e[2] + TILE
        return e[2] + (2 * TILE if TIPI[e[0]].get("ruota") == 180 else 0)

    for tipo, x, y in sorted(nemici, key=altezza):
        if tipo not in TIPI:  # a command or a box: a plain object with its own properties
            p = {"attivo": "si"}
            if tipo in SCATOLE:
                p.update(quantita=str(SCATOLE[tipo]["quantita"]), danno=str(DANNO))
            righe.append('  <object id="%d" name="%s" x="%d" y="%d" width="64" height="64">'
                         % (nuovo(), nome_istanza(tipo) if tipo in SCATOLE else tipo, x, y))
            righe += proprieta(p, "   ")
            righe.append("  </object>")
            continue
        ruota = TIPI[tipo].get("ruota")
        righe.append('  <object id="%d" name="%s" gid="%d" x="%d" y="%d" width="64" height="64"%s/>'
                     % (nuovo(), nome_istanza(TIPI[tipo]["modello"]), gid_nemico[tipo], x, y,
                        ' rotation="%d"' % ruota if ruota else ""))
    righe.append(" </objectgroup>")
    righe.append(' <objectgroup id="4" name="Oggetti">')
    for nome, x, y in sorted(oggetti, key=lambda e: e[2]):
        righe.append('  <object id="%d" name="%s" gid="%d" x="%d" y="%d" width="64" height="64"/>'
                     % (nuovo(), nome_istanza(nome), gid_oggetto[nome], x, y))
    righe.append(" </objectgroup>")
    righe.append(' <objectgroup id="5" name="Ostacoli">')
    righe.append(" </objectgroup>")
    righe.append("</map>")
    (MAPS / ("Mappa_%d.tmx" % n)).write_text("\n".join(righe) + "\n")

    tiles_nemici = [(TIPI[k]["modello"], tarature[k]) for k in tarature] + [(BOSSI[n][0], boss)]
    (MAPS / ("Nemici_Livello%d.tsx" % n)).write_text(tileset("Nemici_Livello%d" % n, sfondo + ".png", tiles_nemici))
    tiles_oggetti = [(k, {"attivo": "si", **({"quantita": "4"} if k == "MissiliARicerca_1" else {})})
                     for k in tipi_oggetti]
    (MAPS / ("Oggetti_Livello%d.tsx" % n)).write_text(tileset("Oggetti_Livello%d" % n, sfondo + ".png",
                                                              tiles_oggetti))
    scrivi_png(MAPS / (sfondo + ".png"), immagine_sfondo(n, PIANETI[n]["tinta"]))


# --- the tile image: four 64 x 64 tiles of the planet's hue, with stars -----------------------------

def vivace(tinta):
    """The planet's hue pulled away from grey and brightened: the map's own grey tint and the dark tile
    shades would otherwise leave every planet the same dusky brown on screen."""
    c = [int(tinta[i:i + 2], 16) for i in (0, 2, 4)]
    media = sum(c) / 3.0
    c = [max(0.0, media + (v - media) * 2.6) for v in c]
    k = 250.0 / max(c)
    return [v * k for v in c]


def immagine_sfondo(n, tinta):
    rnd = random.Random(n)
    r0, g0, b0 = vivace(tinta)
    base = [(r0 * 0.42, g0 * 0.42, b0 * 0.42), (r0 * 0.52, g0 * 0.52, b0 * 0.52),
            (r0 * 0.36, g0 * 0.5, b0 * 0.56), (r0 * 0.56, g0 * 0.38, b0 * 0.52)]
    px = [[None] * 256 for _ in range(64)]
    for t in range(4):
        for y in range(64):
            for x in range(64):
                ombra = 1 - 0.15 * (y / 63.0)
                px[y][t * 64 + x] = tuple(int(min(255, c * ombra)) for c in base[t])
        for _ in range(10 + 4 * t):
            x, y = rnd.randrange(64), rnd.randrange(64)
            luce = rnd.choice([170, 210, 255])
            px[y][t * 64 + x] = (luce, luce, luce)
    return px


def scrivi_png(percorso, px):
    h, w = len(px), len(px[0])
    grezzo = b"".join(b"\x00" + bytes(c for p in riga for c in p) for riga in px)

    def blocco(tipo, dati):
        return struct.pack(">I", len(dati)) + tipo + dati + struct.pack(">I", zlib.crc32(tipo + dati) & 0xFFFFFFFF)

    percorso.write_bytes(b"\x89PNG\r\n\x1a\n" + blocco(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                         + blocco(b"IDAT", zlib.compress(grezzo, 9)) + blocco(b"IEND", b""))


# --- the scene ------------------------------------------------------------------------------------

def scrivi_scena(n, cfg, tipi):
    scena = json.loads((SCENES / "01-Liv.json").read_text())
    percorsi = [BOSSI[n][2]] + sorted({TIPI[k]["percorso"] for k in tipi if TIPI[k].get("percorso")})
    r0, g0, b0 = (int(cfg["tinta"][i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    cielo = [round(r0 * 0.12, 3), round(g0 * 0.12, 3), round(b0 * 0.12, 3), 1]
    if n not in SLOT:
        scena["objects"] = [o for o in scena["objects"] if o["name"] != "TriggerSlot"]
    for o in scena["objects"]:
        for c in o.get("components", []):
            if c.get("type") == "Gestore":
                c["mappaLivello"] = {"template": "Maps/Mappa_%d" % n}
                c["nomeBoss"] = BOSSI[n][1]
            elif c.get("type") == "Camera":
                c["backgroundColor"] = cielo
            elif c.get("type") == "SpriteRenderer" and o["name"] == "Sfondo":
                c["sprite"] = sfondo_di(n)
                c["color"] = [round(0.6 + 0.4 * r0, 3), round(0.6 + 0.4 * g0, 3), round(0.6 + 0.4 * b0, 3), 1]
            elif c.get("type") == "PellowSequencerLoops":
                c["branoIniziale"] = brano_di(n)
        if o["name"] == "Percorsi":  # level 1's own, then what this planet's boss and kinds fly
            presenti = {f["name"] for f in o["children"]}
            for nome in percorsi:
                if nome not in presenti:
                    o["children"].append({"name": nome, "components": [
                        {"type": "TweenPath", "pathName": nome, "nodes": [[x, y, 0] for x, y in PERCORSI[nome]]}]})
    (SCENES / ("%02d-Liv.json" % n)).write_text(formatta_scena(scena))


def sfondo_di(n):
    nome = "Spazio%d" % n
    indice = RES / "sfondi.json"
    if indice.exists() and nome in indice.read_text():
        return "sfondi/" + nome
    return "sfondi/Spazio1"


def brano_di(n):
    brano = "Musica/Livello%d/Livello%d" % (n, n)
    return brano if (RES / (brano + ".txt")).exists() else "Musica/Livello1/Livello1"


def formatta_scena(scena):
    """Level 1's layout: one line per object, its children one line each."""
    def riga(o, rientro):
        figli = o.get("children")
        if not figli:
            return rientro + json.dumps(o, ensure_ascii=False)
        testa = dict(o)
        del testa["children"]
        s = json.dumps(testa, ensure_ascii=False)[:-1] + ', "children": [\n'
        s = rientro + s + ",\n".join(riga(f, rientro + " ") for f in figli) + "\n" + rientro + "]}"
        return s
    return '{\n "objects": [\n' + ",\n".join(riga(o, "  ") for o in scena["objects"]) + "\n ]\n}\n"


def aggiungi_al_build(livelli):
    build = json.loads((SCENES / "build.json").read_text())
    scene = build["scenes"]
    for n in livelli:
        nome = "%02d-Liv" % n
        if nome in scene:
            continue
        dopo = max(i for i, s in enumerate(scene) if s.endswith("-Liv") and s[:2].isdigit() and int(s[:2]) < n)
        scene.insert(dopo + 1, nome)
    (SCENES / "build.json").write_text(json.dumps(build, ensure_ascii=False) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--only", type=int, action="append", help="level number (2..10); repeatable")
    ap.add_argument("--variante", type=int, help="lay the levels out from another seed (to try layouts)")
    a = ap.parse_args()
    if a.variante is not None:
        for cfg in PIANETI.values():
            cfg["variante"] = a.variante
    livelli = a.only or sorted(PIANETI)
    for n in livelli:
        if n not in PIANETI:
            sys.exit("genera_livelli: no level %d (2..10)" % n)
        cfg = PIANETI[n]
        rnd = random.Random(n + 100 * cfg.get("variante", 0))
        nemici, oggetti = disponi(n, cfg, rnd)
        usati = {k for k, _, _ in nemici if k in TIPI}
        tarature = {k: taratura(k, cfg["d"]) for k in TIPI if k in usati}
        boss = taratura_boss(cfg["d"])
        tot = tara_punti(n, nemici, tarature, boss, oggetti)
        scrivi_mappa(n, nemici, oggetti, tarature, boss)
        scrivi_scena(n, cfg, usati)
        print("level %2d: %3d enemies, %3d objects, perfect run %7d (reference %d)"
              % (n, len([e for e in nemici if e[0] in TIPI]), len(oggetti), tot, RIFERIMENTO[n]))
    aggiungi_al_build(livelli)


if __name__ == "__main__":
    main()
