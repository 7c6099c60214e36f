#pragma once

#include <functional>

namespace dg {

class GameObject;

// A template: a builder that fills a fresh root object with its components and children. Instantiating
// runs the builder, then Awake for every component of the new tree, then OnEnable for the active ones.
using Prefab = std::function<void(GameObject& root)>;

}  // namespace dg
