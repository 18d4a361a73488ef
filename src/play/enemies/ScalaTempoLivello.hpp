// What the forward movers and the shots read from the level scene: its level manager and the game time scale
// the movers multiply their speed by. Without a level manager (a scene that is not a level) the
// scale is 1, logged once per process.
#pragma once

namespace zv {

class Gestore;

Gestore* gestoreDelLivello();
float scalaTempoLivello(const Gestore* gestore);

}  // namespace zv
