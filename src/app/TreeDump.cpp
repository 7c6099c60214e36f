/*
 * Writes the object tree as indented text by walking it depth first, parents before children; both
 * entry points share DumpInto and differ only in where they start.
 */
#include "app/TreeDump.h"

#include "app/ScenarioRunner.h"
#include "platform/engine/Engine.h"

namespace dg {
namespace {

// Children of an inactive object are listed too, and carry their own mark only if their own flag
// is off.
void DumpInto(const GameObject& o, int depth, const TextReader& readText, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += o.Name();
    if (!o.ActiveSelf()) {
        out += " [off]";
    }
    // An empty reader is allowed and leaves the texts out.
    if (readText) {
        if (auto text = readText(o)) {
            out += " text=" + QuoteForMessage(*text);
        }
    }
    out += '\n';
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        DumpInto(*o.Child(i), depth + 1, readText, out);
    }
}

}  // namespace

std::string DumpObjectTree(const GameObject& root, const TextReader& readText) {
    std::string out;
    DumpInto(root, 0, readText, out);
    return out;
}

std::string DumpScene(const Engine& engine, const TextReader& readText) {
    std::string out;
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        DumpInto(*engine.Root(i), 0, readText, out);
    }
    return out;
}

}  // namespace dg
