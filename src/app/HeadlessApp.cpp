/*
 * Boots the game, advances it in frames and acts on it for scenario scripts. The constructor
 * builds the platform, Boot loads the content and the first scene, and RunSeconds or RunScript
 * then moves the game on. A script is read, parsed whole and handed to a ScenarioRunner together
 * with a host, by default this object. Reads of texts, saves and preferences, typed text, backend
 * faults and clock moves all work on the one engine and platform held here.
 */
#include "app/HeadlessApp.h"

#include <cmath>
#include <iostream>

#include "app/Scenario.h"
#include "app/ScenarioRunner.h"
#include "app/TreeDump.h"
#include "battle/controller/BattleRunFile.h"
#include "core/master/MasterStore.h"
#include "core/settings/GameSettings.h"
#include "platform/backend/BackendOp.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/QuitRecorder.h"
#include "platform/services/ScriptedKeyboard.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/Random.h"
#include "platform/util/RegularFile.h"
#include "platform/util/SecureRandom.h"
#include "scenes/GameScenes.h"

namespace dg {

// Missing folder and database options reach the platform as empty strings. The seed is tested for
// presence, not value, so a given seed of 0 still seeds the game's generator.
HeadlessApp::HeadlessApp(const CommandLine& options)
    : m_options(options),
      m_platform(std::make_unique<GamePlatform>(m_engine.Queue(), options.dataDir.value_or(""),
                                                &SecureRandom::Available, options.backendDb.value_or(""))) {
    if (options.seed) {
        Random::Game().Seed(*options.seed);
    }
}

// Members are destroyed in reverse order of declaration, so without this explicit call m_platform
// would be gone before m_engine took its scene down.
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

bool HeadlessApp::Boot() {
    // Content first: a game on broken data would fail far from the mistake.
    if (!MasterStore::Load()) {
        for (const auto& e : MasterStore::Errors()) {
            m_bootErrors.push_back(e.ToString());
        }
        return false;
    }
    // Settings and animator errors gather in the same list before it is checked, so one failed
    // boot reports both kinds.
    for (const auto& e : GameSettings::Shipped().errors) {
        m_bootErrors.push_back(e.ToString());
    }
    for (const auto& e :
         AnimatorControllerRegistry::Shared().LoadFolder(AnimatorControllerRegistry::DefaultFolder())) {
        m_bootErrors.push_back(e.ToString());
    }
    if (!m_bootErrors.empty()) {
        return false;
    }
    RegisterGameScenes(m_engine);
    // The run file is loaded before the Game scene is built, and a file that fails to load ends
    // the boot with its error and no scene.
    if (m_options.battle) {
        std::string error;
        if (!BattleRunFile::Load(*m_options.battle, error)) {
            m_bootErrors.push_back(error);
            return false;
        }
        LogInForBattle();
        m_engine.Scenes().LoadSceneImmediate("Game");
        return true;
    }
    m_engine.Scenes().LoadSceneImmediate(FirstSceneName(m_engine));
    return true;
}

void HeadlessApp::LogInForBattle() {
    // A battle started from a run file skips the title, whose login the endless post and the rank
    // publication need: log in as the title would, with the kept identifier or a new account.
    Preferences& prefs = m_platform->Prefs();
    std::string id = prefs.GetLoginId();
    if (id.empty()) {
        id = SecureRandom::Text("0123456789abcdefghijklmnopqrstuvwxyz", 16).value_or("");
        if (id.empty()) {
            return;
        }
        // The new identifier is stored before the login is sent, so a later start finds it and
        // uses it again. When no random text can be had, the login is skipped and the battle still
        // starts.
        prefs.SetLoginId(id);
    }
    // Boot does not look at the outcome: a failed login is written to the error stream and the
    // boot still reports success.
    m_platform->Backend().LoginWithCustomId(
        RequestOwner::Unbound(), id, true, [](const LoginResult&) {},
        [](const BackendError& e) { std::cerr << "dungeon-guild: login failed: " << e.message << '\n'; });
}

void HeadlessApp::StepFrame(double realDelta) {
    m_platform->BeforeFrame();
    m_engine.Step(realDelta);
    m_platform->AfterFrame(realDelta);
}

void HeadlessApp::RunSeconds(double seconds) {
    const double frame = 1.0 / 60.0;
    for (double t = 0.0; t + 1e-9 < seconds && !QuitRequested(); t += frame) {
        StepFrame(frame);
    }
}

int HeadlessApp::RunScript(const std::string& path) {
    return RunScript(path, *this);
}

// Returns 2 when the file cannot be read or parsed, before any command has run; otherwise the
// runner's own code is passed on.
int HeadlessApp::RunScript(const std::string& path, ScenarioHost& host) {
    RegularFile::Result file = RegularFile::Read(path, ScenarioCommand::MAX_SCRIPT_BYTES);
    if (!file.Ok()) {
        std::cerr << "cannot read scenario: " << file.error << '\n';
        return 2;
    }
    auto parsed = ParseScenario(*file.text);
    if (!parsed.Ok()) {
        std::cerr << path << ": " << parsed.error << '\n';
        return 2;
    }
    ScenarioRunner runner(host, std::cout);
    int code = runner.Run(parsed.commands);
    if (host.QuitRequested()) {
        std::cout << "the game quit after " << runner.ElapsedSeconds() << " s simulated\n";
    }
    if (code == 0) {
        std::cout << "scenario passed: " << parsed.commands.size() << " commands, " << runner.ElapsedSeconds()
                  << " s simulated\n";
    }
    return code;
}

// An object with both components answers with its input field's text. No value means it has
// neither component, which differs from an empty text.
std::optional<std::string> HeadlessApp::ReadText(const GameObject& object) {
    if (const auto* field = object.GetComponent<InputField>()) {
        return field->GetText();
    }
    if (const auto* text = object.GetComponent<Text>()) {
        return text->GetText();
    }
    return std::nullopt;
}

std::optional<std::string> HeadlessApp::ReadSave(const std::string& key) {
    return m_platform->Save().DescribeValue(key);
}

std::optional<std::string> HeadlessApp::ReadPref(const std::string& key) {
    return m_platform->Prefs().DescribeValue(key);
}

bool HeadlessApp::QuitRequested() {
    return m_platform->Svc().Quits().QuitRequested();
}

bool HeadlessApp::TypeIntoKeyboard(const std::string& text, std::string& error) {
    ScriptedKeyboard& keyboard = m_platform->Svc().ScriptedKeys();
    if (!keyboard.IsOpen()) {
        error = "no on-screen keyboard is open";
        return false;
    }
    // Cleared first, so that text already on the keyboard does not end up in front of the scripted
    // text.
    keyboard.Clear();
    keyboard.Type(text);
    keyboard.Submit();
    return true;
}

// Both names are checked before anything is pushed, so a refused call leaves the planned faults as
// they were.
bool HeadlessApp::InjectBackendFault(const std::string& op, const std::string& fault, std::string& error) {
    const std::optional<BackendOp> which = ParseBackendOp(op);
    if (!which) {
        error = "no backend operation " + op;
        return false;
    }
    constexpr BackendErrorCode LOST = BackendErrorCode::ConnectionError;
    BackendFault planned;
    if (fault == "fail") {
        planned = BackendFault::Fail(LOST);
    } else if (fault == "fail-after-commit") {
        planned = BackendFault::FailAfterCommit(LOST);
    } else if (fault == "never") {
        planned = BackendFault::Never();
    } else if (fault == "lost-after-commit") {
        planned = BackendFault::LostAfterCommit();
    } else {
        error = "no fault " + fault;
        return false;
    }
    m_platform->Backend().Faults().Push(*which, planned);
    return true;
}

// Moves add up, as the hours go on top of the current offset: 2 and then -0.5 leave 7,200,000 -
// 1,800,000 = 5,400,000 ms.
bool HeadlessApp::MoveServerClock(double hours, std::string& error) {
    LocalBackend& backend = m_platform->Backend();
    // Worked out in double and checked before anything becomes an integer: a scenario may say "inf"
    // or a number of hours no clock holds.
    const double offset = static_cast<double>(backend.Store().ClockOffsetMs()) + hours * 3600.0 * 1000.0;
    const auto bound = static_cast<double>(BackendStore::MAX_CLOCK_OFFSET_MS);
    // The finite test is needed beside the bounds because a NaN compares false with both of them
    // and would reach the integer cast.
    if (!std::isfinite(offset) || offset < -bound || offset > bound) {
        error = "the server clock cannot move that far";
        return false;
    }
    if (!backend.SetClockOffsetMs(static_cast<std::int64_t>(offset))) {
        error = "the server clock could not be moved";
        return false;
    }
    return true;
}

// An empty path prints the whole scene. An unknown path gives a line of text saying so, not a
// failure. Texts come through ReadText, so a dump shows what that method would return.
std::string HeadlessApp::DumpTree(const std::string& path) {
    TextReader reader = [this](const GameObject& o) { return ReadText(o); };
    if (path.empty()) {
        return DumpScene(m_engine, reader);
    }
    GameObject* root = m_engine.Find(path);
    return root ? DumpObjectTree(*root, reader) : "(no object at " + path + ")\n";
}

}  // namespace dg
