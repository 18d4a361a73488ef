// Object trees from JSON (templates and scenes) and cloning of trees (instantiate).
//
// A node: {"name", "tag", "layer", "active", "position": [x,y,z], "rotation": [ex,ey,ez] (Euler
// degrees), "scale": [x,y,z], "components": [{"type": "Name", "enabled": true, <field>: <value>...}],
// "children": [nodes]}. A node with "template": "Prefabbricati/X" is an instance of that template:
// its other keys override the instance's (components patch the first component of that type, or add
// one; children are appended). A template file is one node; a scene file is {"objects": [nodes]}.
// One bad component or field is logged (file, object path, field) and skipped; the rest loads.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FieldTraits.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class Scene;

namespace data {
// Builds the tree of `node` into `scene` (under `parent`). Callbacks must be suspended by the caller;
// object references are queued in ctx.fixups.
GameObject* buildNode(const Json& node, Scene& scene, GameObject* parent, LoadContext& ctx);
// Runs and clears the fixups of a load.
void resolveFixups(LoadContext& ctx);
// Reads one component's fields from a JSON object (keys other than "type" and "enabled").
void readFields(Component& c, const Json& fields, LoadContext& ctx);
}  // namespace data

// Clones `original` (a template or a live object) into the live scene. The clone's root is named
// "<name>(Clone)"; references inside the tree point to the clone's objects. Awake and onEnable run
// before it returns when the clone is active.
GameObject* instantiate(const GameObject* original);
GameObject* instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);
GameObject* instantiate(const GameObject* original, Vec3 position, Quat rotation, Transform* parent = nullptr);

// Clones `original` into `scene` without callbacks (the caller activates it); used by instantiate.
GameObject* cloneTree(const GameObject& original, Scene& scene, GameObject* parent, RemapTable& table);

}  // namespace zv
