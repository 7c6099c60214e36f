#include <gtest/gtest.h>

#include <string>

#include "hub/ui/StackLayout.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/UIBuilder.h"

namespace dg {
namespace {

// A column 1000 high (canvas pixels 460..1460) of three rows 280 high, the middle one hidden at first.
class StackLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = UIBuilder::Canvas(engine);
        column = UIBuilder::Panel(*canvas, "Column", {0, 0, 1000, 1000});
        layout = column->AddComponent<StackLayout>();
        for (const char* name : {"A", "B", "C"}) {
            UIBuilder::AddImage(*column, name, {0, 0, 900, 280});
        }
        column->FindChild("B")->SetActive(false);
        engine.Step(1.0 / 60.0);
    }
    // The row's drawn rectangle: top edge and height in canvas pixels.
    std::pair<float, float> Drawn(const std::string& row) {
        const DrawList list = DrawList::Build(engine);
        for (const auto& item : list.Items()) {
            if (item.object->Name() == row) {
                return {item.rect.y, item.rect.height};
            }
        }
        return {-1.0f, -1.0f};
    }

    Engine engine;
    GameObject* column = nullptr;
    StackLayout* layout = nullptr;
};

TEST_F(StackLayoutTest, ShownRowsStackFromTheTopInSiblingOrderAndShrinkTogetherToFit) {
    EXPECT_EQ(Drawn("A"), std::make_pair(460.0f, 280.0f));
    EXPECT_EQ(Drawn("C"), std::make_pair(760.0f, 280.0f));  // the hidden row takes no place

    column->FindChild("B")->SetActive(true);
    column->FindChild("C")->SetSiblingIndex(0);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(Drawn("C"), std::make_pair(460.0f, 280.0f));
    EXPECT_EQ(Drawn("A"), std::make_pair(760.0f, 280.0f));
    EXPECT_EQ(Drawn("B"), std::make_pair(1060.0f, 280.0f));

    // Four rows and three gaps (1180) in 1000: all of it scaled to fit, the last row ending at the edge.
    UIBuilder::AddImage(*column, "D", {0, 0, 900, 280});
    engine.Step(1.0 / 60.0);
    const auto [top, height] = Drawn("D");
    EXPECT_FLOAT_EQ(height, 280.0f * 1000.0f / 1180.0f);
    EXPECT_FLOAT_EQ(top + height, 1460.0f);
}

}  // namespace
}  // namespace dg
