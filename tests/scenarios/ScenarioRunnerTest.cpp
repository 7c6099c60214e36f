/*
 * Runs scripts through ParseScenario and ScenarioRunner against an engine built in memory, tests
 * the parser's refusals on their own, then starts the built game binary as a child process to
 * check its exit codes and printed reasons. In the runner tests the fixture builds one small scene
 * and one set of saved values, and each script a test runs acts on what the scripts before it left
 * behind. Expected press counts, waits and texts therefore depend on the order of the runs. The
 * binary tests share nothing in memory with the game they start and judge it by its exit status
 * and its redirected output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "app/ScenarioHost.h"
#include "app/ScenarioRunner.h"
#include "app/TreeDump.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg {
namespace {

// A label whose text the host can read, and a button that sets it.
struct Label : Component {
    std::string text;
};
// Finds its label by name among its siblings, so the parent of this button must have a child
// "Label" holding a Label component before the first press; nothing here checks for null. The
// count lives in the button and grows across scripts, which lets a later script tell how many taps
// really landed.
struct CountButton : Component, IPressable {
    int presses = 0;
    bool Press() override {
        ++presses;
        GetGameObject().Parent()->FindChild("Label")->GetComponent<Label>()->text = std::to_string(presses);
        return true;
    }
};
// Shows its panel 0.5 s of real time after start.
struct DelayedReveal : Component {
    void Start() override {
        // The panel is looked up when the timer fires, not when it is set, so it may be created
        // after this component. A script has to let 0.5 s of engine time pass before Canvas/Panel
        // turns active.
        GetEngine().GetScheduler().Schedule(this, 0.5, Clock::Real,
                                            [this] { GetGameObject().FindChild("Panel")->SetActive(true); });
    }
};

// The smallest host a runner can drive: two maps stand in for the save and the preferences, and
// frames go straight to the engine. Tests change its fields directly to set up a state, such as
// quit.
class BareHost : public ScenarioHost {
public:
    Engine engine;
    std::map<std::string, std::string> save;
    std::map<std::string, std::string> prefs;
    bool quit = false;

    Engine& GetEngine() override { return engine; }
    void StepFrame(double dt) override { engine.Step(dt); }
    // An object without a Label gives nullopt, which is different from a Label whose text is
    // empty.
    std::optional<std::string> ReadText(const GameObject& o) override {
        if (auto* l = o.GetComponent<Label>()) {
            return l->text;
        }
        return std::nullopt;
    }
    // A missing key gives nullopt rather than an empty string, so that a script can tell an absent
    // value from an empty one; "dump save" prints it as "(absent)".
    std::optional<std::string> ReadSave(const std::string& key) override {
        auto it = save.find(key);
        return it == save.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::optional<std::string> ReadPref(const std::string& key) override {
        auto it = prefs.find(key);
        return it == prefs.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool QuitRequested() override { return quit; }
    // Where the runner pressed, before the press goes to the engine as the default host sends it.
    std::vector<Vec2> pressedAt;
    // The point is noted first and then passed on to the base class, which performs the press.
    // Without that second call the taps would be recorded but no button would count them.
    void PressAt(Vec2 canvasPoint) override {
        pressedAt.push_back(canvasPoint);
        ScenarioHost::PressAt(canvasPoint);
    }
    // Always refuses, so a test can check that the host's own error text reaches the runner's
    // failure message.
    bool TypeIntoKeyboard(const std::string&, std::string& error) override {
        error = "no keyboard";
        return false;
    }
    bool MoveServerClock(double, std::string&) override { return true; }
    // Ignores the requested argument and dumps the whole scene. ReadText is handed over so that
    // the dump shows Label texts, which is where the text="2" looked for below comes from.
    std::string DumpTree(const std::string&) override {
        return DumpScene(engine, [this](const GameObject& o) { return ReadText(o); });
    }
};

// Google Test builds a new fixture for each test, so scripts share the scene, the press count and
// the collected output within one test but not between tests.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    BareHost host;
    std::ostringstream out;

    void SetUp() override {
        GameObject* canvas = host.engine.CreateObject("Canvas");
        canvas->AddComponent<DelayedReveal>();
        host.engine.CreateObject("Label", canvas)->AddComponent<Label>()->text = "0";
        // Drawn at canvas pixels (440..640, 910..1010): a tap presses its centre, (540, 960).
        UIBuilder::AddImage(*canvas, "Button", {0, 0, 200, 100})->GetGameObject().AddComponent<CountButton>();
        host.engine.CreateObject("Panel", canvas)->SetActive(false);
        host.save["KeyGold"] = "100";
        // Saved values are raw text, and lists are JSON inside that text. KeyParty deliberately
        // holds both a JSON null and the string "null", which the path test has to tell apart.
        host.save["KeyChar"] = R"([{"m_ID":"a1b2","m_LV":12},{"m_ID":"c3d4","m_LV":1}])";
        host.save["KeyParty"] = R"([["a1b2",null,"null","c3d4"],[null,null,null,null]])";
        host.prefs["KeyFirst"] = "false";
    }

    // Parses and runs one script with a new runner on the shared host. The failure text is copied
    // out because the runner ends with this call, and it is overwritten by the next run, so read
    // it before running again. Output in out is appended and never cleared.
    int Run(const std::string& script) {
        auto parsed = ParseScenario(script);
        EXPECT_TRUE(parsed.Ok()) << parsed.error;
        ScenarioRunner runner(host, out);
        int code = runner.Run(parsed.commands);
        failure = runner.Failure();
        return code;
    }
    std::string failure;

    // Each script fails, and its failure names what it should.
    struct Failing {
        const char* script;
        const char* mentions;
    };
    // Taking the array by reference lets the compiler work out its length. The checks are EXPECT,
    // so one wrong case doesn't stop those after it, and the cases run in order on the same scene.
    template <std::size_t N>
    void ExpectFailures(const Failing (&cases)[N]) {
        for (const auto& c : cases) {
            EXPECT_EQ(Run(c.script), 1) << c.script;
            EXPECT_NE(failure.find(c.mentions), std::string::npos) << c.script << " -> " << failure;
        }
    }
};

TEST_F(ScenarioRunnerTest, PassingScriptDrivesTapsWaitsAndExpectations) {
    // The panel appears after 0.5 s, well inside the timeout of 2 s. The two taps take the label
    // from "0" to "2", and that same text must then show in the dump.
    EXPECT_EQ(Run("expect inactive Canvas/Panel\n"
                  "wait-until active Canvas/Panel timeout 2\n"
                  "tap Canvas/Button\n"
                  "tap Canvas/Button\n"
                  "expect text Canvas/Label == \"2\"\n"
                  "expect save KeyGold == 100\n"
                  "dump\n"
                  "dump save KeyChar\n"
                  "dump save KeyGems\n"),
              0)
        << failure;
    EXPECT_NE(out.str().find("Label text=\"2\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("save KeyChar = " + host.save["KeyChar"] + "\n"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("save KeyGems (absent)\n"), std::string::npos) << out.str();
}

TEST_F(ScenarioRunnerTest, FailuresNameTheLineAndWhatWasSeen) {
    // Order matters here: the waits of the second case come to 0.1 + 0.2 = 0.3 s, short of the 0.5
    // s that would reveal the panel, so the later tap on Canvas/Panel still finds it inactive. No
    // case presses the button, so the label stays at "0".
    const Failing cases[] = {
        {"expect text Canvas/Label == \"5\"",
         "line 1 (expect text Canvas/Label == \"5\"): expectation failed: text is \"0\""},
        {"wait 0.1\nwait-until text Canvas/Label contains \"9\" timeout 0.2", "line 2"},
        {"tap Canvas/Nothing", "no object at that path"},
        {"tap Canvas/Panel", "not active"},
        {"tap Canvas/Label", "has no button"},
        {"expect save KeyGold == 5", "KeyGold is \"100\", expected \"5\""},
        {"expect save KeyGems == 5", "no saved value under KeyGems"},
        {"type \"abc\"", "no keyboard"},
        // A host without a scripted backend refuses a fault rather than running on without it.
        {"backend-fault GetInventory fail", "this game has no scripted backend"},
    };
    ExpectFailures(cases);
}

TEST_F(ScenarioRunnerTest, ATapPressesTheCentreOfWhatShowsAndOnlyWhatAFingerReachesThere) {
    EXPECT_EQ(Run("tap Canvas/Button\nexpect text Canvas/Label == \"1\"\n"), 0) << failure;
    ASSERT_EQ(host.pressedAt.size(), 1u);
    EXPECT_EQ(host.pressedAt[0].x, 540.0f);
    EXPECT_EQ(host.pressedAt[0].y, 960.0f);

    // Half pushed off the left edge: the finger goes to the middle of the half that shows.
    GameObject& button = *host.engine.Find("Canvas/Button");
    button.GetTransform().SetLocalPosition({-540, 0, 0});
    EXPECT_EQ(Run("tap Canvas/Button\n"), 0) << failure;
    // The button's centre is now at 540 - 540 = 0, so it spans -100 to 100. The part on the canvas
    // is 0 to 100, and its middle is 50.
    EXPECT_EQ(host.pressedAt.back().x, 50.0f);

    GameObject* canvas = host.engine.Find("Canvas");
    Image* cover = UIBuilder::AddImage(*canvas, "Cover", {0, 0, 1080, 1920});
    button.GetTransform().SetLocalPosition({0, 0, 0});
    const Failing covered[] = {
        {"tap Canvas/Button", "tap Canvas/Button: a press at (540, 960) is swallowed by Canvas/Cover"},
        {"tap Canvas/Cover", "has no button"},
    };
    ExpectFailures(covered);
    // A cover whose group lets presses through hides nothing from the finger.
    cover->GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    // The label reads 3 because the half-visible tap was the second press and neither refused tap
    // on the covered scene reached the button.
    EXPECT_EQ(Run("tap Canvas/Button\nexpect text Canvas/Label == \"3\"\n"), 0) << failure;

    // The centre moves to 540 + 2000 = 2540, so the button starts at 2440, past the canvas width
    // of 1080, and no part is left to press.
    button.GetTransform().SetLocalPosition({2000, 0, 0});
    const Failing offCanvas[] = {{"tap Canvas/Button", "nothing of it is drawn where a press could land"}};
    ExpectFailures(offCanvas);
    EXPECT_EQ(host.pressedAt.size(), 3u) << "a tap that cannot land presses nothing";
}

TEST_F(ScenarioRunnerTest, ATextIsReadableOnlyDrawnWhereItShowsUncoveredAndSized) {
    GameObject* canvas = host.engine.Find("Canvas");
    GameObject* panel = UIBuilder::Panel(*canvas, "Panel2", {0, 300, 600, 200});
    Text* title = UIBuilder::AddText(*panel, "Title", {0, 0, 500, 60}, "お知らせ", 36);
    UIBuilder::AddText(*panel, "Blank", {0, -80, 500, 60}, "", 36);  // nothing to read
    EXPECT_EQ(Run("expect-readable Canvas/Panel2\n"), 0) << failure;

    // Runs the same script each time and checks only the reason. The callers change one property
    // at a time and put it back before the next, so that each failure has a single cause.
    const auto fails = [&](const char* mentions) {
        EXPECT_EQ(Run("expect-readable Canvas/Panel2\n"), 1) << mentions;
        EXPECT_NE(failure.find(mentions), std::string::npos) << failure;
    };
    title->GetGameObject().GetTransform().SetLocalPosition({400, 0, 0});  // 650..1150: past the right edge
    // The reported point is the title's top left corner, counted down from the top of the canvas:
    // 540 + 400 - 250 = 690 across and 960 - 300 - 30 = 630 down.
    fails("Canvas/Panel2/Title \"お知らせ\" is drawn at (690, 630), outside the canvas");
    title->GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
    title->GetGameObject().GetTransform().SetSizeDelta({500, 20});
    fails("has font size 36 in a rectangle (500, 20)");
    title->GetGameObject().GetTransform().SetSizeDelta({500, 60});
    // The sheet is 100 wide and lies over the middle of a title 500 wide, so a partial cover is
    // enough to fail. It is added to the canvas after the panel and is drawn over it.
    Image* cover = UIBuilder::AddImage(*canvas, "Sheet", {0, 300, 100, 100});
    fails("Canvas/Panel2/Title \"お知らせ\" is covered by Canvas/Sheet");
    cover->SetColor({1, 1, 1, 0.5f});  // a see-through sheet hides nothing
    EXPECT_EQ(Run("expect-readable Canvas/Panel2\n"), 0) << failure;
    const Failing hidden[] = {{"expect-readable Canvas/Panel", "Canvas/Panel is not shown"}};
    ExpectFailures(hidden);
}

TEST_F(ScenarioRunnerTest, AScrollToDragsTheViewUntilTheRowShowsWholeAndThenItTakesATap) {
    // A view 400 high over a column 2,000 high; its last row starts out far below the view.
    GameObject* canvas = host.engine.Find("Canvas");
    GameObject* view = UIBuilder::Panel(*canvas, "View", {0, 0, 600, 400});
    view->AddComponent<Image>();
    GameObject* content = UIBuilder::Panel(*view, "Content", {0, 0, 600, 2000});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->ScrollToTop();
    // The column spans 1000 to -1000 around its centre and this row -750 to -950, so it lies
    // wholly inside, 50 above the column's end.
    UIBuilder::AddImage(*content, "Row9", {0, -850, 600, 200})->GetGameObject().AddComponent<CountButton>();
    // CountButton looks for "Label" under its own parent, so the row needs one inside Content; the
    // label directly under Canvas is not the one it sets.
    host.engine.CreateObject("Label", content)->AddComponent<Label>()->text = "0";
    UIBuilder::AddImage(*content, "Past", {0, -1300, 600, 200});  // beyond the column's end
    const Failing cases[] = {
        {"tap Canvas/View/Content/Row9", "nothing of it is drawn where a press could land"},
        {"scroll-to Canvas/Button", "it is in no scroll view or list"},
        {"scroll-to Canvas/Nothing", "no object at that path"},
    };
    ExpectFailures(cases);
    EXPECT_EQ(Run("scroll-to Canvas/View/Content/Row9\n"
                  "tap Canvas/View/Content/Row9\n"
                  "expect text Canvas/View/Content/Label == \"1\"\n"),
              0)
        << failure;
    // At the end of the column the view shows -600 to -1000 of it, which holds the whole row at
    // -750 to -950.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f) << "the last row shows at the column's end";
    // This row spans -1200 to -1400, below the column's end at -1000. The view is already at its
    // limit, so a further drag changes nothing, and the command has to give up instead of dragging
    // forever.
    const Failing past[] = {{"scroll-to Canvas/View/Content/Past", "the view does not move"}};
    ExpectFailures(past);
}

TEST_F(ScenarioRunnerTest, PathsIntoSavedListsGridsAndRecordsAndPreferences) {
    // Slot [0][2] holds the string "null" and compares equal to null, while slot [0][1] holds a
    // JSON null and reads as (absent). Empty slots still count towards the length, so the second
    // party has length 4.
    EXPECT_EQ(Run("expect save KeyChar.length == 2\n"
                  "expect save KeyChar[1].m_ID == c3d4\n"
                  "expect save KeyChar[0].m_LV == 12\n"
                  "expect save KeyParty[0][3] == c3d4\n"
                  "expect save KeyParty[0][2] == null\n"
                  "expect save KeyParty[0][1] == (absent)\n"
                  "expect save KeyParty[1].length == 4\n"
                  "expect pref KeyFirst == false\n"),
              0)
        << failure;
    const Failing cases[] = {
        {"expect save KeyChar.length == 3", "KeyChar.length is \"2\", expected \"3\""},
        {"expect save KeyChar[2].m_ID == x", "no element [2] (2 elements)"},
        {"expect save KeyParty[0][3][0] == x", "not a list"},
        {"expect save KeyChar[0].m_Nope == x", "no [0].m_Nope"},
        {"expect save KeyGold.length == 1", "no .length"},
        {"expect save KeyGold[0] == 1", "not a list"},
        {"expect pref KeyFirst == true", "KeyFirst is \"false\", expected \"true\""},
        {"expect pref KeyNever == true", "no preference under KeyNever"},
    };
    ExpectFailures(cases);
}

TEST_F(ScenarioRunnerTest, AfterTheGameQuitsOnlyExpectationsRun) {
    host.quit = true;
    EXPECT_EQ(Run("expect save KeyGold == 100\nexpect pref KeyFirst == false\n"), 0) << failure;
    // Each of these would need the game to go on running, while the two expectations above only
    // read stored values.
    for (const char* script : {"wait 1", "tap Canvas/Button", "back", "wait-until active Canvas/Panel"}) {
        EXPECT_EQ(Run(script), 1) << script;
        EXPECT_NE(failure.find("the game has quit"), std::string::npos) << script << " -> " << failure;
    }
}

TEST_F(ScenarioRunnerTest, ASceneConditionNamesTheSceneOnScreen) {
    host.engine.Scenes().Register("Home", [](Engine& e) { e.CreateObject("HomeRoot"); });
    const Failing cases[] = {{"expect scene Home", "the scene is \"\""}};
    ExpectFailures(cases);
    host.engine.Scenes().LoadScene("Home");
    // The script waits for the scene instead of expecting it at once, so it passes whether the
    // load takes effect immediately or on a later frame.
    EXPECT_EQ(Run("wait-until scene Home timeout 1\nexpect active HomeRoot\n"), 0) << failure;
}

TEST(ScenarioParse, RejectsMalformedLinesWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait", "line 1: expected a number after 'wait'"},
        {"\n\nfly away", "line 3: unknown command 'fly'"},
        {"expect text A = \"x\"", "expected == or contains"},
        {"type \"open", "unterminated quote"},
        {"expect save K 5", "expect save KEY == VALUE"},
        {"expect pref K 5", "expect pref KEY == VALUE"},
        {"expect pref CUSTOM_ID_SAVE_KEY == x", "the login identifier is never read"},
        {"expect save KeyParty[a] == x", "expected [INDEX]"},
        {"expect save KeyParty[1000001] == x", "index from 0 to 1000000"},
        {"expect save KeyParty[-1] == x", "expected [INDEX]"},
        {"expect save KeyParty[0 == x", "expected [INDEX]"},
        {"expect save KeyChar..length == x", "expected .length, [INDEX] or .FIELD"},
        {"expect save KeyChar.9 == x", "expected .length, [INDEX] or .FIELD"},
        {"expect save [0] == x", "expected a save key"},
        {"wait-until scene", "missing scene name"},
        {"dump save", "expected: dump save KEY"},
        {"dump save KeyGold KeyGems", "expected: dump save KEY"},
        // Every number is finite and bounded, so that every command ends.
        {"frame-delta 0", "'0' after 'frame-delta' is not a number from 0.001 to 1"},
        {"frame-delta 1e-300", "is not a number from 0.001 to 1"},
        {"frame-delta nan", "'nan' after 'frame-delta'"},
        {"wait inf", "'inf' after 'wait' is not a number from 0 to 3600"},
        {"wait 1e300", "'1e300' after 'wait'"},
        {"wait nan", "'nan' after 'wait'"},
        {"wait -1", "'-1' after 'wait'"},
        {"wait-until active A timeout inf", "'inf' after 'timeout' is not a number from 0 to 3600"},
        {"wait-until active A timeout nan", "'nan' after 'timeout'"},
        {"server-clock -inf", "'-inf' after 'server-clock' is not a number from -8.76e+07 to 8.76e+07"},
        {"server-clock 1e12", "'1e12' after 'server-clock'"},
        {"backend-fault ConsumeItem", "expected: backend-fault OP"},
        {"backend-fault Consume fail", "no backend operation 'Consume'"},
        {"backend-fault ConsumeItem explode", "no fault 'explode'"},
        // A script that does nothing cannot pass.
        {"", "the script holds no commands"},
        {"# nothing but a comment\n\n", "the script holds no commands"},
    };
    for (const auto& [script, error] : cases) {
        auto r = ParseScenario(script);
        EXPECT_FALSE(r.Ok()) << script;
        EXPECT_NE(r.error.find(error), std::string::npos) << r.error;
    }
    // The comment line yields no command, and the indent and trailing comment are dropped, which
    // leaves two commands. Inside quotes, \" becomes a quote and \n a line break.
    auto ok = ParseScenario("# comment\n  wait 1  # trailing\ntype \"a \\\"b\\\"\\nc\"\n");
    const auto fault = ParseScenario("backend-fault GetInventory fail-after-commit\n");
    ASSERT_TRUE(fault.Ok()) << fault.error;
    // A fault command keeps the operation in path and the kind of fault in value.
    EXPECT_EQ(fault.commands[0].path, "GetInventory");
    EXPECT_EQ(fault.commands[0].value, "fail-after-commit");
    ASSERT_TRUE(ok.Ok()) << ok.error;
    ASSERT_EQ(ok.commands.size(), 2u);
    EXPECT_EQ(ok.commands[1].value, "a \"b\"\nc");
}

// The game binary itself: exit codes of a passing and a failing scenario.
TEST(GameBinary, ScenarioExitCodes) {
    // A folder of its own: the game holds its data folder, and other test runs may be under way.
    test::TempDir temp;
    const std::string dir = temp.Path().string();
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is handed to the game.
    auto write = [&](const std::string& name, const std::string& text) {
        std::string path = dir + "/" + name;
        std::ofstream(path) << text;
        return path;
    };
    // Runs the game to its end and returns its exit code with everything it printed, errors
    // included. The arguments go into the shell line unquoted so that one string can carry several
    // options, which means paths in them must hold no spaces. Each call overwrites out.txt, and
    // all calls use the same data folder, one after another.
    auto run = [&](const std::string& args) {
        std::string cmd = std::string(DG_BINARY_PATH) + " " + args + " --data-dir " + dir + "/data > " + dir +
                          "/out.txt 2>&1";
        int status = std::system(cmd.c_str());
        std::ifstream in(dir + "/out.txt");
        std::stringstream text;
        text << in.rdbuf();
        return std::make_pair(WEXITSTATUS(status), text.str());
    };
    auto [passCode, passOut] = run("--headless --script " + write("pass.scn", "wait 1\ndump\n"));
    EXPECT_EQ(passCode, 0) << passOut;
    EXPECT_NE(passOut.find("scenario passed"), std::string::npos) << passOut;

    auto [failCode, failOut] =
        run("--headless --script " + write("fail.scn", "wait 0.5\nexpect active Nowhere\n"));
    EXPECT_EQ(failCode, 1) << failOut;
    EXPECT_NE(failOut.find("line 2"), std::string::npos) << failOut;

    // Refused before anything runs, each with its reason and a non-zero exit.
    const std::string dirScript = dir + "/scripts.d";
    std::filesystem::create_directories(dirScript);
    // 4294967296 is 2 to the power 32, which would become 0, a valid world, if cut to 32 bits. The
    // message must show the full number, so the range has to be checked before any narrowing.
    const std::string badRun = write("bad_run.json", "{\"mode\": 0, \"world\": 4294967296}");
    const std::pair<std::string, std::string> refused[] = {
        {"--headless --script " + dirScript, "is not a regular file"},
        {"--headless --script " + write("empty.scn", "# nothing\n"), "the script holds no commands"},
        {"--headless --script /dev/zero", "is not a regular file"},
        {"--headless --seconds inf", "--seconds needs a number of seconds"},
        {"--headless --seconds 1e300", "--seconds needs a number of seconds"},
        {"--headless --battle " + badRun, "\"world\" is 4294967296, outside 0 to 6"},
    };
    for (const auto& [args, says] : refused) {
        auto [code, text] = run(args);
        EXPECT_NE(code, 0) << args;
        EXPECT_NE(text.find(says), std::string::npos) << args << ":\n" << text;
    }
    // An empty data folder would quietly mean the player's real one.
    const int emptyDir = std::system(
        (std::string(DG_BINARY_PATH) + " --headless --data-dir '' > " + dir + "/empty_dir.txt 2>&1").c_str());
    // This command is built by hand because run adds a data folder of its own, and the quoted ''
    // is what makes the shell pass an empty argument.
    EXPECT_EQ(WEXITSTATUS(emptyDir), 2);
    std::ifstream emptyDirOut(dir + "/empty_dir.txt");
    std::stringstream emptyDirText;
    emptyDirText << emptyDirOut.rdbuf();
    EXPECT_NE(emptyDirText.str().find("--data-dir needs a folder"), std::string::npos) << emptyDirText.str();

    auto [helpCode, helpOut] = run("--help");
    EXPECT_EQ(helpCode, 0);
    EXPECT_NE(helpOut.find("--script FILE"), std::string::npos);
}

// A second game on a data folder that a running game holds says so and exits non-zero, leaving the
// first game's save as it was.
TEST(GameBinary, ASecondGameOnOneDataFolderIsRefused) {
    test::TempDir temp;
    const std::filesystem::path dir = temp / "held_data";
    // Locals are destroyed in reverse order, so the platform goes first, then the queue it was
    // given, then the temporary folder. The platform lives to the end of the test and so holds the
    // folder while the second game starts.
    MainThreadQueue queue;
    GamePlatform running(queue, dir);
    ASSERT_TRUE(running.Ok()) << running.Error();
    ASSERT_TRUE(running.Save().SetInt("KeyGold", 777));

    // The output goes beside the held folder, not into it, so the test adds no file to the data
    // under test. The limit of one second ends the second game even if it is not refused.
    const std::string out = (dir.parent_path() / "held_out.txt").string();
    const int status = std::system((std::string(DG_BINARY_PATH) + " --headless --seconds 1 --data-dir " +
                                    dir.string() + " > " + out + " 2>&1")
                                       .c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(WEXITSTATUS(status), 2) << text.str();
    EXPECT_NE(text.str().find("the game is already running on the data folder " + dir.string()),
              std::string::npos)
        << text.str();
    EXPECT_EQ(running.Save().GetInt("KeyGold", 0), 777);
}

}  // namespace
}  // namespace dg
