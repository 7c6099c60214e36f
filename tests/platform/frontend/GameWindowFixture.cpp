/*
 * Drives the game in a real window for tests and judges what is on the screen. Each test gets its
 * own data directory, which operator commands, headless play and the windowed app share, so state
 * prepared by one can be met by the next. Input is queued on the window and followed by a frame.
 * The checks build a draw list from the engine and compare it with itself, with measured text or
 * with a screenshot, so no frame may pass between taking a screenshot and building its list.
 */
#include "platform/frontend/GameWindowFixture.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "app/BackendTool.h"
#include "app/ScenarioRunner.h"
#include "app/WindowScenarioHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/frontend/PlaceholderArt.h"
#include "platform/frontend/TextRenderer.h"
#include "platform/frontend/WindowTestSupport.h"
#include "platform/storage/AppPaths.h"
#include "platform/util/RegularFile.h"

namespace dg::test {
namespace {

// The code points of a UTF-8 string.
std::u32string CodePoints(const std::string& s) {
    // Expects well-formed UTF-8. The lead byte gives the length and its payload bits, then every
    // following byte adds six: E3 81 82 starts as 3, becomes C1 and ends as U+3042. A sequence cut
    // off by the end of the string stops there instead of reading past it.
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x3fu >> (n - 1));
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3fu);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(n);
    }
    return out;
}

std::string TestName() {
    // Valid only while a test is running, since there is no current test info otherwise.
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

std::string ScriptPath(const std::string& script) {
    return std::string(DG_DATA_DIR) + "/../tests/scenarios/scripts/" + script;
}

bool Below(const GameObject& object, const std::string& path) {
    // The slash after the prefix keeps siblings apart: "A/B" covers itself and "A/B/C" but not
    // "A/BC".
    const std::string own = object.Path();
    return own == path ||
           (own.size() > path.size() && own.compare(0, path.size(), path) == 0 && own[path.size()] == '/');
}

}  // namespace

void GameWindowFixture::SetUp() {
    WindowDisplayFixture::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be asked for here.
    // The data directory then stays empty, which TearDown takes as nothing to delete.
    if (IsSkipped()) {
        return;
    }
    // Process id and test name keep tests running side by side out of each other's data; whatever
    // an earlier process with the same id left there is removed.
    m_dataDir =
        std::filesystem::temp_directory_path() / ("dg-window-" + std::to_string(getpid()) + "-" + TestName());
    std::filesystem::remove_all(m_dataDir);
}

void GameWindowFixture::TearDown() {
    // The shot needs the living window, so it comes before Close; the app is closed before the
    // directory it was given is deleted.
    SaveShotOnFailure(window.get());
    Close();
    if (!m_dataDir.empty()) {
        std::filesystem::remove_all(m_dataDir);
    }
    WindowDisplayFixture::TearDown();
}

void GameWindowFixture::SetServerClock(const std::string& utc) {
    Operator({"clock-set", utc});
}

std::string GameWindowFixture::Operator(const std::vector<std::string>& command) {
    // Works on the backend file in the test's data directory, the same directory that Launch and
    // PlayHeadless hand to the app.
    const std::string db = (m_dataDir / AppPaths::BACKEND_FILE_NAME).string();
    std::vector<std::string> words{"backend", "--db", db};
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> args;
    for (std::string& word : words) {
        // The pointers lead into the strings of words, so words must not grow or change after this
        // loop.
        args.push_back(word.data());
    }
    std::ostringstream said;
    // Both output streams go into one text, so a failed command shows its error in the test's
    // message. The failure is not fatal, and the text is returned either way.
    EXPECT_EQ(RunBackendTool(static_cast<int>(args.size()), args.data(), said, said), 0) << said.str();
    return said.str();
}

std::string GameWindowFixture::Account() {
    // Takes the id from the listing up to the next space or line break: "player:ab12 x" gives
    // "player:ab12". No account or a second one fails the test; with none the result is empty,
    // with several it is the first.
    const std::string listed = Operator({"accounts"});
    const auto at = listed.find("player:");
    EXPECT_NE(at, std::string::npos) << listed;
    EXPECT_EQ(listed.find("player:", at + 1), std::string::npos) << "exactly one account: " << listed;
    return at == std::string::npos ? "" : listed.substr(at, listed.find_first_of(" \n", at) - at);
}

void GameWindowFixture::PlayHeadless(const std::string& script) {
    const std::string dir = m_dataDir.string();
    const char* argv[] = {"dungeon-guild", "--seed", "1", "--data-dir", dir.c_str()};
    // The app is local and gone when this returns, so a later Launch on the same directory starts
    // from what it stored there. The count 5 must match the entries of argv. A failed ASSERT
    // leaves only this helper, not the calling test.
    HeadlessApp headless(ParseCommandLine(5, const_cast<char**>(argv)));
    ASSERT_TRUE(headless.Ok()) << headless.Error();
    ASSERT_TRUE(headless.Boot());
    ASSERT_EQ(headless.RunScript(ScriptPath(script)), 0) << script;
}

void GameWindowFixture::Launch(int width, int height) {
    // Launching again is a restart: the old window and app are gone before a new app opens the
    // same data directory.
    Close();
    const std::string dir = m_dataDir.string();
    const char* argv[] = {"dungeon-guild", "--seed", "1", "--data-dir", dir.c_str()};
    app = std::make_unique<HeadlessApp>(ParseCommandLine(5, const_cast<char**>(argv)));
    ASSERT_TRUE(app->Ok()) << app->Error();
    ASSERT_TRUE(app->Boot());
    // The window holds on to the app it is given, so the app must be booted first and outlive it.
    window = std::make_unique<DesktopWindow>(*app);
    std::string error;
    ASSERT_TRUE(window->Open(error, width, height)) << error;
    // Frames as fast as the machine draws them: the step is fixed, nobody watches in real time.
    window->SetPresentWait(false);
}

void GameWindowFixture::Close() {
    // The window was built on the app, so it is destroyed first. Calling this with nothing open
    // does nothing.
    window.reset();
    app.reset();
}

bool GameWindowFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    return RunFrames(*window, done, seconds);
}

bool GameWindowFixture::Shown(const std::string& path) {
    // A missing object counts as not shown, and so does one that is active itself under an
    // inactive parent.
    const GameObject* o = app->GetEngine().Find(path);
    return o != nullptr && o->ActiveInHierarchy();
}

void GameWindowFixture::Click(const std::string& path) {
    const GameObject* o = app->GetEngine().Find(path);
    ASSERT_NE(o, nullptr) << path;
    const DrawList list = DrawList::Build(app->GetEngine());
    // Searches from the end, so an object drawn as several items is clicked on the one painted
    // last.
    const auto item = std::find_if(list.Items().rbegin(), list.Items().rend(),
                                   [&](const DrawList::Item& i) { return i.object == o; });
    ASSERT_NE(item, list.Items().rend()) << path << " is not drawn";
    // The point is the middle of the whole rectangle in canvas units, not of its clipped part: x
    // 100 with width 40 gives 120. The frame that follows lets the window take up the queued click
    // before the caller looks at the result.
    window->PushClick({item->rect.x + item->rect.width / 2, item->rect.y + item->rect.height / 2});
    window->Frame(FRAME);
}

void GameWindowFixture::PressKey(DesktopWindow::Key key) {
    window->PushKey(key);
    window->Frame(FRAME);
}

void GameWindowFixture::Type(const std::string& text) {
    window->PushTextInput(text);
    window->Frame(FRAME);
}

int GameWindowFixture::Play(const std::string& script, std::string& out,
                            const std::function<void(const ScenarioCommand&)>& after) {
    // A script that cannot be read or parsed fails the test and returns 2, leaving out as the
    // caller passed it.
    const RegularFile::Result file = RegularFile::Read(ScriptPath(script), ScenarioCommand::MAX_SCRIPT_BYTES);
    if (!file.Ok()) {
        ADD_FAILURE() << file.error;
        return 2;
    }
    const ScenarioParseResult parsed = ParseScenario(*file.text);
    if (!parsed.Ok()) {
        ADD_FAILURE() << script << ": " << parsed.error;
        return 2;
    }
    WindowScenarioHost host(*app, *window);
    std::ostringstream printed;
    // One runner serves the whole script, so whatever it keeps between commands carries over even
    // though they are handed to it one at a time.
    ScenarioRunner runner(host, printed);
    int code = 0;
    for (const ScenarioCommand& cmd : parsed.commands) {
        // Single commands let the callback look at the window between two of them. The first
        // nonzero code ends the script, and the callback is not called for that command; the text
        // printed so far is still handed back.
        code = runner.Run({cmd});
        if (code != 0) {
            break;
        }
        if (after) {
            after(cmd);
        }
    }
    out = printed.str();
    return code;
}

void GameWindowFixture::PlayReading(const std::string& script) {
    std::string out;
    const int code = Play(script, out, [&](const ScenarioCommand& cmd) {
        if (cmd.kind == ScenarioCommand::Kind::ExpectReadable) {
            // Names the script's own line in any failure of the two checks below.
            SCOPED_TRACE(cmd.source);
            ReadWindow(cmd.path);
            ExpectLaidOut(cmd.path);
        }
    });
    EXPECT_EQ(code, 0) << script << ":\n" << out;
}

std::vector<std::string> GameWindowFixture::OpenWindows(const std::vector<std::string>& layers) {
    std::vector<std::string> open;
    for (const std::string& layer : layers) {
        // Layers that do not exist are passed over without a failure; the result follows the order
        // of the layers given.
        if (const GameObject* root = app->GetEngine().Find(layer)) {
            for (const UIWindow* w : root->GetComponentsInChildren<UIWindow>()) {
                if (w->IsOn()) {
                    open.push_back(w->GetGameObject().Path());
                }
            }
        }
    }
    return open;
}

void GameWindowFixture::ReadWindow(const std::string& path) {
    // Its opening tween played out.
    RunUntil([] { return false; }, 0.5);
    std::string label = path;
    // The label becomes part of a file name in ExpectDrawn, where a slash would point into a
    // directory: "A/B" becomes "A_B".
    std::replace(label.begin(), label.end(), '/', '_');
    const Drawn drawn = ExpectDrawn(label, TextsUnder(path));
    EXPECT_GT(drawn.japanese, 0) << path << " shows no Japanese text";
}

void GameWindowFixture::ExpectLaidOut(const std::string& path) {
    // No frame runs between the three checks, so they judge the same state of the window.
    ExpectButtonsFaced(path);
    ExpectHidesWhatLiesBelow(path);
    ExpectTextsFit(path);
}

int GameWindowFixture::ExpectButtonsFaced(const std::string& path) {
    const DrawList list = DrawList::Build(app->GetEngine());
    const auto& items = list.Items();
    const auto tells = [](const DrawList::Item& item) {
        if (item.kind == DrawList::Kind::Text) {
            // The search compares single bytes, so the ideographic space stands in the set as E3
            // and 80. Text with any other byte is not blank: U+3042 is E3 81 82, and 81 already
            // tells.
            return static_cast<const Text*>(item.widget)->VisibleText().find_first_not_of(" \n\u3000") !=
                   std::string::npos;
        }
        // Art of its own, or the placeholder's label from its key.
        return item.kind == DrawList::Kind::Image &&
               !static_cast<const Image*>(item.widget)->SpriteKey().empty();
    };
    // The count of buttons looked at is returned because a window without a visible button passes
    // without any check.
    int buttons = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawList::Item& button = items[i];
        if (button.kind != DrawList::Kind::Image || button.object->GetComponent<Button>() == nullptr ||
            !Below(*button.object, path) || button.alpha <= 0.0f) {
            continue;
        }
        // Judges the part inside the clip, so a button scrolled out of its viewport is left out
        // and a half hidden one is tested at the middle of what remains.
        const CanvasRect seen = button.rect.Intersect(button.clip);
        if (seen.width <= 0.0f || seen.height <= 0.0f) {
            continue;
        }
        ++buttons;
        const Vec2 centre{seen.x + seen.width / 2.0f, seen.y + seen.height / 2.0f};
        bool faced = false;
        // Items are in painting order, so a label over the button comes later in the list.
        // Starting at the button itself lets its own sprite count as its face.
        for (std::size_t j = i; j < items.size() && !faced; ++j) {
            faced = tells(items[j]) && items[j].alpha > 0.0f &&
                    items[j].rect.Intersect(items[j].clip).Contains(centre);
        }
        EXPECT_TRUE(faced) << button.object->Path() << " shows neither a label nor a picture";
    }
    return buttons;
}

void GameWindowFixture::ExpectHidesWhatLiesBelow(const std::string& path) {
    const DrawList list = DrawList::Build(app->GetEngine());
    const auto& items = list.Items();
    const GameObject* window = app->GetEngine().Find(path);
    // Everything before the window's first item is painted beneath it, and everything from there
    // on may cover it. The list order is therefore all the depth this check needs.
    const auto first =
        std::find_if(items.begin(), items.end(), [&](const DrawList::Item& i) { return i.object == window; });
    ASSERT_NE(first, items.end()) << path << " is not drawn";
    const CanvasRect area = first->rect.Intersect(first->clip);
    // Looks at readable texts whose middle lies within the window's visible area. Texts beside a
    // small window may stay visible, and those faded below half or clipped away there are no
    // concern.
    for (auto below = items.begin(); below != first; ++below) {
        if (below->kind != DrawList::Kind::Text || below->alpha < 0.5f ||
            static_cast<const Text*>(below->widget)->VisibleText().find_first_not_of(" \n\u3000") ==
                std::string::npos) {
            continue;
        }
        const Vec2 centre{below->rect.x + below->rect.width / 2.0f,
                          below->rect.y + below->rect.height / 2.0f};
        if (!area.Contains(centre) || !below->clip.Contains(centre)) {
            continue;
        }
        // Only the window's own items may hide the text, and one that is nearly opaque at the
        // text's middle is enough. A dimming layer with alpha 0.6 does not count.
        const bool hidden = std::any_of(first, items.end(), [&](const DrawList::Item& over) {
            if (!Below(*over.object, path) || !over.rect.Intersect(over.clip).Contains(centre) ||
                over.alpha < 0.99f) {
                return false;
            }
            // An opaque picture of the window, or the panel the front end lays under an open window that
            // holds no picture of its own.
            if (over.kind == DrawList::Kind::Image) {
                // The item's alpha was tested above; the image's colour carries an alpha of its
                // own that can still let the text through.
                return static_cast<const Graphic*>(over.widget)->GetColor().a >= 0.99f;
            }
            return over.kind == DrawList::Kind::Window &&
                   PlaceholderArt::StandsOnPanel(*static_cast<const UIWindow*>(over.widget));
        });
        EXPECT_TRUE(hidden) << below->object->Path() << " \""
                            << static_cast<const Text*>(below->widget)->VisibleText() << "\" shows through "
                            << path;
    }
}

void GameWindowFixture::ExpectTextsFit(const std::string& path) {
    // The window's own font on a renderer of our own, in canvas units (a scale of 1).
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // Texts are only measured here and not painted, so a tiny surface is enough to carry a
    // renderer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer != nullptr) {
        // Lives in this inner block so that it is destroyed before the renderer it uses and before
        // TTF_Quit.
        TextRenderer texts(*renderer);
        std::string error;
        EXPECT_TRUE(texts.Open(DG_FONT_FILE, error)) << error;
        const DrawList list = DrawList::Build(app->GetEngine());
        for (const DrawList::Item& item : list.Items()) {
            if (item.kind != DrawList::Kind::Text || !Below(*item.object, path)) {
                continue;
            }
            const auto* text = static_cast<const Text*>(item.widget);
            // Wraps at the full rectangle's width, not the clipped one, so texts scrolled out of
            // view are measured too.
            const TextRenderer::Laid& laid = texts.Lay({text->GetText(), text->RichText(), text->FontSize(),
                                                        1.0f, static_cast<int>(item.rect.width), 1});
            // Half a font size of overrun is allowed: at size 40 a rectangle 50 high accepts a
            // layout up to 70.
            EXPECT_LE(static_cast<float>(laid.height),
                      item.rect.height + static_cast<float>(text->FontSize()) / 2.0f)
                << item.object->Path() << " runs out of its rectangle: \"" << text->VisibleText() << "\"";
        }
    }
    // Reached with or without a renderer, so the surface and the TTF_Init above are released on
    // both paths; SDL_FreeSurface accepts null.
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    } else {
        ADD_FAILURE() << "no renderer to lay texts out: " << SDL_GetError();
    }
    SDL_FreeSurface(surface);
    TTF_Quit();
}

GameWindowFixture::Pick GameWindowFixture::Everything() {
    // ExpectDrawn still passes over whatever is neither text nor image, too faint or too small.
    return [](const DrawList::Item&) { return true; };
}

GameWindowFixture::Pick GameWindowFixture::Objects(const std::vector<std::string>& paths) {
    // A missing path fails the test here, when the pick is made. The returned pick owns a copy of
    // the pointers and matches those very objects, not their children, so it must be used while
    // they live.
    std::vector<const GameObject*> objects;
    for (const std::string& path : paths) {
        const GameObject* o = app->GetEngine().Find(path);
        EXPECT_NE(o, nullptr) << "no object at " << path;
        objects.push_back(o);
    }
    return [objects](const DrawList::Item& item) {
        return std::find(objects.begin(), objects.end(), item.object) != objects.end();
    };
}

GameWindowFixture::Pick GameWindowFixture::TextsUnder(const std::string& path) {
    // Includes a text on the object at the path itself, as Below matches it too.
    return [path](const DrawList::Item& item) {
        return item.kind == DrawList::Kind::Text && Below(*item.object, path);
    };
}

GameWindowFixture::Drawn GameWindowFixture::ExpectDrawn(const std::string& label, const Pick& pick) {
    // One screenshot serves all items. It is taken before the list is built with no frame between,
    // so that rectangles and pixels belong to the same moment.
    const DesktopWindow::Screenshot shot = window->Capture();
    EXPECT_GT(shot.width, 0) << label << ": no screenshot";
    Drawn drawn;
    if (shot.width == 0) {
        return drawn;
    }
    const DrawList list = DrawList::Build(app->GetEngine());
    // Remembered so that the screenshot is saved below only when this call adds a result, not for
    // a failure recorded earlier in the test.
    const int failuresBefore =
        ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    for (const auto& item : list.Items()) {
        const bool text = item.kind == DrawList::Kind::Text;
        // Both alphas multiply: an item at 0.6 with a colour at 0.8 comes to 0.48 and is too faint
        // to be expected on the screen.
        if ((!text && item.kind != DrawList::Kind::Image) || !pick(item) ||
            item.alpha * static_cast<const Graphic*>(item.widget)->GetColor().a < 0.5f) {
            continue;
        }
        std::string shown;
        if (text) {
            shown = static_cast<const Text*>(item.widget)->VisibleText();
            if (shown.find_first_not_of(" \n\u3000") == std::string::npos) {
                continue;
            }
            const std::u32string codePoints = CodePoints(shown);
            for (const char32_t c : codePoints) {
                // Checks glyphs from the ideographic space upwards, which takes in kana and the
                // common kanji; Latin letters and digits are left out.
                if (c >= 0x3000) {
                    EXPECT_TRUE(window->FontHasGlyph(c)) << label << ": no glyph for U+" << std::hex
                                                         << static_cast<std::uint32_t>(c) << " in " << shown;
                }
            }
        }
        // The part of the rectangle that shows (inside its viewport and the window), a pixel in from its
        // edges so a neighbour's border does not count.
        const CanvasRect seen = item.rect.Intersect(item.clip);
        const Vec2 a = window->CanvasToWindow({seen.x, seen.y});
        const Vec2 b = window->CanvasToWindow({seen.x + seen.width, seen.y + seen.height});
        // The right and lower bounds are exclusive: edges at 10.4 and 20.6 give x0 11 and x1 19,
        // so columns 11 to 18 are compared.
        const int x0 = std::max(0, static_cast<int>(a.x) + 1);
        const int y0 = std::max(0, static_cast<int>(a.y) + 1);
        const int x1 = std::min(shot.width, static_cast<int>(b.x) - 1);
        const int y1 = std::min(shot.height, static_cast<int>(b.y) - 1);
        // Nothing is left to compare, so the item is neither checked nor counted. A caller that
        // needs proof that something was seen has to look at the returned counts.
        if (x1 <= x0 || y1 <= y0) {
            continue;
        }
        ++drawn.checked;
        // Any byte with its high bit set is part of a non-ASCII character, and that is what counts
        // as Japanese here.
        drawn.japanese +=
            text && std::any_of(shown.begin(), shown.end(), [](char c) { return (c & 0x80) != 0; });
        // A text against what lies around it; an image against the empty canvas.
        const std::uint32_t ground = (text ? shot.At(x0, y0) : DesktopWindow::BACKGROUND) & 0xffffffu;
        // Colours are compared without alpha. A text is held against the first pixel inside its
        // rectangle, so one pixel of another colour is enough to pass.
        int differing = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                differing += (shot.At(x, y) & 0xffffffu) != ground ? 1 : 0;
            }
        }
        EXPECT_GT(differing, 0) << label << ": " << item.object->Path() << (text ? " \"" + shown + "\"" : "")
                                << " shows nothing";
    }
    // The same picture the checks read is saved, not a new capture, so the file shows exactly what
    // failed. The path is relative and lands in the working directory.
    if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() !=
        failuresBefore) {
        const std::string path = TestName() + "-" + label + ".bmp";
        if (shot.Save(path)) {
            std::cerr << "the screen checked: " << std::filesystem::absolute(path) << '\n';
        }
    }
    return drawn;
}

}  // namespace dg::test
