#pragma once

#include <functional>
#include <optional>
#include <string>

namespace dg {

class Engine;
class GameObject;

using TextReader = std::function<std::optional<std::string>(const GameObject&)>;

// One line per object, indented by depth: its name, "[off]" when its own active flag is false, and the
// text it shows, if any.
std::string DumpObjectTree(const GameObject& root, const TextReader& readText);
// Every root of the scene.
std::string DumpScene(const Engine& engine, const TextReader& readText);

}  // namespace dg
