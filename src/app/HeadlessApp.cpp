#include "app/HeadlessApp.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Scenario.h"
#include "app/ScenarioRunner.h"
#include "app/TreeDump.h"
#include "battle/BattleRunFile.h"
#include "platform/backend/LocalBackend.h"
#include "platform/services/ScriptedKeyboard.h"
#include "platform/services/Services.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/Random.h"
#include "scenes/GameScenes.h"

namespace dg {

HeadlessApp::HeadlessApp(const CommandLine& options)
    : m_options(options),
      m_platform(std::make_unique<GamePlatform>(m_engine.Queue(), options.dataDir.value_or(""))) {
    if (options.seed) {
        Random::Game().Seed(*options.seed);
    }
}

HeadlessApp::~HeadlessApp() {
    // Components may still save or cancel requests as they go; the platform must outlive them.
    m_engine.DestroyScene();
}

bool HeadlessApp::Ok() const {
    return m_platform->Ok();
}

std::string HeadlessApp::Error() const {
    return m_platform->Error();
}

void HeadlessApp::Boot() {
    RegisterGameScenes(m_engine);
    if (m_options.battle) {
        std::string error;
        if (!BattleRunFile::Load(*m_options.battle, error)) {
            m_bootError = error;
            return;
        }
        m_engine.Scenes().LoadSceneImmediate("Game");
        return;
    }
    m_engine.Scenes().LoadSceneImmediate(FirstSceneName(m_engine));
}

void HeadlessApp::StepFrame(double realDelta) {
    m_engine.Step(realDelta);
}

void HeadlessApp::RunSeconds(double seconds) {
    const double frame = 1.0 / 60.0;
    for (double t = 0.0; t + 1e-9 < seconds; t += frame) {
        StepFrame(frame);
    }
}

int HeadlessApp::RunScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read scenario " << path << '\n';
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = ParseScenario(text.str());
    if (!parsed.Ok()) {
        std::cerr << path << ": " << parsed.error << '\n';
        return 2;
    }
    ScenarioRunner runner(*this, std::cout);
    int code = runner.Run(parsed.commands);
    if (code == 0) {
        std::cout << "scenario passed: " << parsed.commands.size() << " commands, " << runner.ElapsedSeconds()
                  << " s simulated\n";
    }
    return code;
}

std::optional<std::string> HeadlessApp::ReadText(const GameObject& /*object*/) {
    return std::nullopt;
}

std::optional<std::string> HeadlessApp::ReadSave(const std::string& /*key*/) {
    return std::nullopt;
}

bool HeadlessApp::TypeIntoKeyboard(const std::string& /*text*/, std::string& error) {
    error = "no on-screen keyboard is open";
    return false;
}

bool HeadlessApp::MoveServerClock(double /*hours*/, std::string& error) {
    error = "the server clock cannot be moved in this build";
    return false;
}

std::string HeadlessApp::DumpTree(const std::string& path) {
    TextReader reader = [this](const GameObject& o) { return ReadText(o); };
    if (path.empty()) {
        return DumpScene(m_engine, reader);
    }
    GameObject* root = m_engine.Find(path);
    return root ? DumpObjectTree(*root, reader) : "(no object at " + path + ")\n";
}

}  // namespace dg
