#!/usr/bin/env python3
"""Draws the level backgrounds Spazio2 ... Spazio10 into assets-src/sprites/sfondi/.

The SVGs it writes are the committed sources (scripts/assets packs them into the atlas "sfondi"); run this
again only to redraw them, then scripts/assets. Each level has its own seed, so a run gives the same files.
    tools/sfondi/genera_sfondi.py [OUT_DIR]
"""
import math
import os
import random
import sys

W, H = 576, 1024
SPACE = "#070b1a"
WARM, COOL, WHITE = "#ffe0c0", "#b4c8ff", "#ffffff"


def num(v):
    return f"{v:.1f}"


class Sfondo:
    """One background: gradient clouds under soft haze under points of light."""

    def __init__(self, comment):
        self.comment = comment
        self.defs, self.clouds, self.haze, self.lights = [], [], [], []

    def tiled(self, layer, y, reach, make):
        # The background repeats as the camera climbs: whatever crosses the top or bottom edge is drawn
        # again one height away, so the seam does not show.
        for dy in (-H, 0, H):
            yy = y + dy
            if yy + reach >= 0 and yy - reach <= H:
                layer.append(make(yy))

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
                f'<!-- {self.comment} -->\n<rect width="{W}" height="{H}" fill="{SPACE}"/>\n'
                f'<defs>{"".join(self.defs)}</defs>\n{"".join(self.clouds)}\n{"".join(self.haze + self.lights)}\n'
                '</svg>\n')


def nebulae(s, clouds):
    """clouds: (colour, opacity, cx, cy, rx, ry), each a radial glow fading to nothing at its rim."""
    for i, (colour, opacity, cx, cy, rx, ry) in enumerate(clouds):
        gid = f"n{i}"
        s.defs.append(f'<radialGradient id="{gid}"><stop offset="0" stop-color="{colour}" '
                      f'stop-opacity="{opacity:.2f}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
                      '</radialGradient>')
        s.tiled(s.clouds, cy, max(rx, ry), lambda y, cx=cx, rx=rx, ry=ry, gid=gid:
                f'<ellipse cx="{num(cx)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}" fill="url(#{gid})"/>')


def stars(s, rnd, count, colours, rmin=0.6, rmax=1.8, omin=0.35, omax=0.95):
    for _ in range(count):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        r, o, c = rnd.uniform(rmin, rmax), rnd.uniform(omin, omax), rnd.choice(colours)
        s.tiled(s.lights, y, r, lambda yy, x=x, r=r, o=o, c=c:
                f'<circle cx="{num(x)}" cy="{num(yy)}" r="{num(r)}" fill="{c}" opacity="{o:.2f}"/>')


def cluster(s, rnd, count, cx, cy, sx, sy, colours):
    """A knot of faint stars around (cx, cy), kept well inside the tile."""
    for _ in range(count):
        s.lights.append(f'<circle cx="{num(cx + rnd.gauss(0, sx))}" cy="{num(cy + rnd.gauss(0, sy))}" '
                        f'r="{num(rnd.uniform(0.5, 1.4))}" fill="{rnd.choice(colours)}" '
                        f'opacity="{rnd.uniform(0.4, 0.95):.2f}"/>')


def glints(s, rnd, count, colour, size=(5, 10)):
    """Four-point glints: two thin crossed lines round a white centre."""
    for _ in range(count):
        x, y, a, o = rnd.uniform(20, W - 20), rnd.uniform(0, H), rnd.uniform(*size), rnd.uniform(0.45, 0.8)
        s.tiled(s.lights, y, a, lambda yy, x=x, a=a, o=o:
                f'<path d="M{num(x - a)} {num(yy)}H{num(x + a)}M{num(x)} {num(yy - a)}V{num(yy + a)}" '
                f'stroke="{colour}" stroke-width="1" stroke-linecap="round" opacity="{o:.2f}"/>'
                f'<circle cx="{num(x)}" cy="{num(yy)}" r="1.3" fill="#ffffff" opacity="{o:.2f}"/>')


def bands(s, rnd, count, colour, opacity, amplitude, wavelength, width):
    """Wavy streaks of dust across the screen (dunes, swells), blurred so they read as haze, not lines."""
    s.defs.append('<filter id="soft" filterUnits="userSpaceOnUse" x="-100" y="-1200" width="800" height="3400">'
                  '<feGaussianBlur stdDeviation="7"/></filter>')
    for i in range(count):
        y0, phase, o = (i + rnd.uniform(0.2, 0.8)) * H / count, rnd.uniform(0, 2 * math.pi), rnd.uniform(*opacity)
        amp = rnd.uniform(*amplitude)

        def make(yy, phase=phase, o=o, amp=amp):
            pts = [(x, yy + amp * math.sin(2 * math.pi * x / wavelength + phase)) for x in range(-16, W + 17, 16)]
            d = "M" + " L".join(f"{num(px)} {num(py)}" for px, py in pts)
            return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
                    f'stroke-linejoin="round" opacity="{o:.2f}" filter="url(#soft)"/>')
        s.tiled(s.haze, y0, amp + width, make)


def embers(s, rnd, count, colours):
    """Short upward streaks: sparks rising off the fire planet."""
    for _ in range(count):
        x, y, length = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(4, 12)
        o, c = rnd.uniform(0.3, 0.75), rnd.choice(colours)
        s.tiled(s.lights, y, length, lambda yy, x=x, length=length, o=o, c=c:
                f'<path d="M{num(x)} {num(yy)}v{num(-length)}" stroke="{c}" stroke-width="1.6" '
                f'stroke-linecap="round" opacity="{o:.2f}"/>')


def livello2(s, r):
    nebulae(s, [("#ffc23f", 0.20, 150, 180, 300, 220), ("#ff7d19", 0.16, 440, 560, 320, 260),
                ("#ff3fd2", 0.10, 200, 880, 260, 200)])
    bands(s, r, 6, "#ffc23f", (0.07, 0.12), (8, 22), 460, 46)
    stars(s, r, 150, [WARM, WARM, WHITE, "#ffc23f"])


def livello3(s, r):
    nebulae(s, [("#9dff3f", 0.20, 120, 120, 230, 260), ("#2cb262", 0.22, 430, 420, 280, 300),
                ("#9dff3f", 0.16, 300, 760, 200, 180), ("#3ff2ff", 0.10, 80, 620, 180, 220),
                ("#2cb262", 0.16, 480, 930, 220, 200)])
    stars(s, r, 300, [WHITE, "#bfff82", "#bfff82", COOL], 0.5, 1.6)


def livello4(s, r):
    nebulae(s, [("#ff3fd2", 0.20, 290, 300, 420, 360), ("#9b5cff", 0.24, 120, 760, 360, 300),
                ("#ff82e1", 0.12, 480, 820, 260, 240)])
    stars(s, r, 80, [WHITE, "#ff82e1", COOL], 0.7, 2.0)


def livello5(s, r):
    nebulae(s, [("#ff3f5a", 0.25, 560, 240, 460, 460), ("#ff7d19", 0.16, 520, 300, 220, 240),
                ("#ff3f5a", 0.14, 40, 800, 300, 260), ("#9b5cff", 0.10, 200, 520, 200, 200)])
    stars(s, r, 90, [WARM, "#ff8293", WHITE], 0.6, 1.9)


def livello6(s, r):
    nebulae(s, [("#3f8cff", 0.22, 180, 260, 300, 240), ("#3ff2ff", 0.12, 430, 640, 260, 300),
                ("#3f8cff", 0.16, 120, 940, 240, 200)])
    stars(s, r, 230, [WHITE, COOL, COOL, "#82f6ff"], 0.4, 1.3, 0.45, 1.0)
    glints(s, r, 14, "#82f6ff")


def livello7(s, r):
    nebulae(s, [("#2ca9b2", 0.22, 300, 200, 380, 200), ("#3fff8c", 0.12, 120, 560, 260, 220),
                ("#3f8cff", 0.14, 460, 860, 300, 240)])
    bands(s, r, 7, "#3fff8c", (0.06, 0.11), (12, 30), 320, 30)
    stars(s, r, 140, [WHITE, "#82ffb4", COOL])


def livello8(s, r):
    nebulae(s, [("#ff8cc8", 0.25, 330, 480, 360, 420), ("#b22c93", 0.20, 120, 180, 260, 240),
                ("#ff3fd2", 0.12, 470, 900, 240, 220)])
    stars(s, r, 160, [WHITE, "#ffb4db", WARM])
    cluster(s, r, 110, 330, 480, 60, 80, [WHITE, "#ffb4db"])


def livello9(s, r):
    nebulae(s, [("#ff7d19", 0.24, 160, 320, 320, 260), ("#ff3f5a", 0.18, 460, 700, 300, 280),
                ("#ffaa69", 0.12, 300, 980, 280, 200)])
    embers(s, r, 70, ["#ff7d19", "#ffaa69", "#ffc23f"])
    stars(s, r, 100, [WARM, "#ffaa69", WHITE], 0.6, 1.7)


def livello10(s, r):
    nebulae(s, [("#9b5cff", 0.25, 290, 520, 440, 460), ("#ffffff", 0.16, 290, 520, 200, 220),
                ("#3f8cff", 0.14, 80, 120, 240, 220), ("#ff3fd2", 0.12, 500, 900, 240, 220)])
    stars(s, r, 340, [WHITE, WHITE, COOL, "#e0d0ff"], 0.5, 1.7)
    glints(s, r, 18, "#e0d0ff", (6, 12))


LIVELLI = {
    2: ("amber dunes: warm haze and drifting dust bands", livello2),
    3: ("lime jungle: green and teal clouds, a thick field of stars", livello3),
    4: ("magenta haze: one wide veil of magenta and violet, few stars", livello4),
    5: ("red giant: the star's glow floods one side, sparse stars", livello5),
    6: ("blue ice: crisp blue and cyan, many small stars and glints of ice", livello6),
    7: ("teal ocean: long swells of teal light over a calm field", livello7),
    8: ("pink nebula: a bright pink cloud with a dense star cluster in it", livello8),
    9: ("orange volcano: ember glow from below and sparks rising", livello9),
    10: ("the core: white light at the heart of violet clouds, the densest stars", livello10),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets-src", "sprites", "sfondi")
    for n, (look, draw) in LIVELLI.items():
        s = Sfondo(f"level {n} background, {look}; tiles vertically, scrolls slowly")
        draw(s, random.Random(1000 + n))
        with open(os.path.join(out, f"Spazio{n}.svg"), "w", encoding="utf-8") as f:
            f.write(s.svg())


if __name__ == "__main__":
    main()
