/*
 * Acts out a player at a text keyboard: a test opens it, types, then submits or cancels, and reads
 * the outcome from status and text. Open makes it Visible whether it was unused, cancelled or
 * still open, and Submit or Cancel ends that opening, after which further input is refused with
 * false until the next Open.
 */
#include "platform/services/ScriptedKeyboard.h"

#include <gtest/gtest.h>

namespace dg {
namespace {

TEST(ScriptedKeyboard, TypedTextIsThereOnceThePlayerSubmits) {
    ScriptedKeyboard keys;
    // The const interface is the reading side; typing and submitting go through the scripted
    // class.
    const IKeyboard& keyboard = keys;
    EXPECT_EQ(keyboard.Status(), KeyboardStatus::None);
    EXPECT_FALSE(keyboard.WasOpened());
    EXPECT_FALSE(keys.Type("early")) << "nothing to type into yet";

    keys.Open("");
    EXPECT_TRUE(keyboard.IsOpen());
    EXPECT_FALSE(keyboard.IsDone());
    EXPECT_TRUE(keys.Type("ギルド"));
    EXPECT_TRUE(keys.Type("A1"));
    EXPECT_EQ(keyboard.Text(), "ギルドA1");

    EXPECT_TRUE(keys.Submit());
    EXPECT_EQ(keyboard.Status(), KeyboardStatus::Done);
    EXPECT_TRUE(keyboard.IsDone());
    EXPECT_FALSE(keyboard.IsOpen());
    EXPECT_EQ(keyboard.Text(), "ギルドA1") << "the text stays readable after the keyboard closed";

    EXPECT_FALSE(keys.Type("late"));
    EXPECT_FALSE(keys.Cancel());
    EXPECT_EQ(keyboard.Text(), "ギルドA1");
    EXPECT_EQ(keyboard.Status(), KeyboardStatus::Done);
}

TEST(ScriptedKeyboard, CancelAndReopen) {
    ScriptedKeyboard keys;
    keys.Open("今のメッセージ");
    EXPECT_EQ(keys.Text(), "今のメッセージ");
    // Needed before typing, because Type adds to the text already there.
    EXPECT_TRUE(keys.Clear());
    EXPECT_TRUE(keys.Type("x"));
    EXPECT_TRUE(keys.Cancel());
    EXPECT_EQ(keys.Status(), KeyboardStatus::Cancelled);
    EXPECT_FALSE(keys.IsDone());
    EXPECT_FALSE(keys.Submit()) << "a cancelled keyboard cannot be submitted afterwards";

    // A new opening starts from its own initial text, whatever the last one ended with.
    keys.Open("");
    EXPECT_TRUE(keys.IsOpen());
    EXPECT_EQ(keys.Text(), "");
    // Reopening does not reset the count.
    EXPECT_EQ(keys.OpenCount(), 2);
    EXPECT_EQ(keys.InitialText(), "");

    // Opening over an open keyboard starts over too.
    keys.Type("abc");
    keys.Open("new");
    EXPECT_EQ(keys.Text(), "new");
    EXPECT_EQ(keys.Status(), KeyboardStatus::Visible);
}

}  // namespace
}  // namespace dg
