/*
 * Checks the labels and colours PlaceholderArt gives to pictures, from their sprite keys or, for a
 * button, from its object. LabelOf and ColourOf are asked with plain keys, while LabelFor needs
 * images on a canvas, since its answer depends on the object around the image.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/frontend/PlaceholderArt.h"

namespace dg {
namespace {

// The extension is cut, but a dot that starts the last part is kept, and a key ending in a slash
// gives an empty label. The limit counts characters: three of the Japanese ones are nine bytes.
TEST(PlaceholderArtTest, LabelsAreTheKeysLastPartCutWholeCharactersOnly) {
    const struct {
        const char* key;
        int maxChars;
        std::string label;
    } cases[] = {
        {"Assets/10_Sprite/Chara/girl_01.png", 10, "girl_01"},
        {"Assets/10_Sprite/Chara/girl_01.png", 4, "girl"},
        {"plain", 10, "plain"},
        {"Icons/剣と盾のアイコン.png", 3, "剣と盾"},  // three-byte characters are never split
        {"Icons/.hidden", 10, ".hidden"},
        {"Dir/", 10, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceholderArt::LabelOf(c.key, c.maxChars), c.label) << c.key;
    }
}

TEST(PlaceholderArtTest, APlainButtonWithoutATextSaysItsNameAndOtherPanelsSayNothing) {
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    Image* art = UIBuilder::AddImage(*canvas, "Icon", {0, 0, 100, 100}, "ui/lock");
    Button* bare = UIBuilder::AddButton(*canvas, "CloseBtn", {0, 0, 300, 100}, "");
    Button* labelled = UIBuilder::AddButton(*canvas, "OkBtn", {0, 0, 300, 100}, "はい");
    Image* panel = UIBuilder::AddImage(*canvas, "Back", {0, 0, 100, 100});
    EXPECT_EQ(PlaceholderArt::LabelFor(*art), "lock");
    EXPECT_EQ(PlaceholderArt::LabelFor(*panel), "");
    // The button's own text already says what it does, so its image gets no label.
    EXPECT_EQ(PlaceholderArt::LabelFor(*labelled->GetGameObject().GetComponent<Image>()), "");
    EXPECT_EQ(PlaceholderArt::LabelFor(*bare->GetGameObject().GetComponent<Image>()), "CloseBtn");
}

TEST(PlaceholderArtTest, AKeyAlwaysGivesTheSameOpaqueColourAndKeysDiffer) {
    const Color a = PlaceholderArt::ColourOf("Assets/Sprite/A");
    EXPECT_EQ(a, PlaceholderArt::ColourOf("Assets/Sprite/A"));
    EXPECT_NE(a, PlaceholderArt::ColourOf("Assets/Sprite/B"));
    // Bounds the sum of the channels, at most 1.89, so a single one may be brighter than 0.63.
    EXPECT_EQ(a.a, 1.0f);
    // Dark enough for the game's white texts to read on it.
    EXPECT_LE(a.r + a.g + a.b, 3 * 0.63f + 1e-6f);
}

}  // namespace
}  // namespace dg
