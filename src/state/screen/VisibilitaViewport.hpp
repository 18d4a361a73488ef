// Whether points, objects and particles lie inside the main camera's viewport. Stateless; cheap
// enough for every shot every frame (one camera conversion each).
// Without a main camera every point counts as visible and no particle as above the view, so nothing
// is removed for being off screen when there is no screen to judge by.
#pragma once

namespace zv {

class GameObject;
struct Particle;

class VisibilitaViewport {
public:
    // The object's world position (its x and y) as a point; its size does not count.
    static bool OggettoVisibile(const GameObject& oggetto);
    // (x, y, 0) in world units lies inside the viewport, edges included (0 <= vx, vy <= 1).
    static bool PuntoVisibile(float x, float y);
    // The particle's (x, y, 0) lies above the top of the viewport (viewport y > 1); other sides
    // are not tested.
    static bool ParticellaSopraVista(const Particle& particella);
};

}  // namespace zv
