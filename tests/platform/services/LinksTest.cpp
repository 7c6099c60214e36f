/*
 * Checks the percent-encoding of text and the mail and post links built with it. Text that goes
 * into a link is escaped byte by byte, so that characters such as & and = in it cannot be read as
 * link syntax, while the address part keeps its own structure. The expected strings are written
 * out in full, so a change in what is escaped shows up as a plain mismatch.
 */
#include "platform/services/Links.h"

#include <gtest/gtest.h>

#include <string>

namespace dg {
namespace {

struct EscapeCase {
    std::string text;
    std::string escaped;
};

TEST(UriEscape, KeepsOnlyUnreservedCharactersAndEncodesUtf8Bytes) {
    const EscapeCase cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"&", "%26"},
        {"=", "%3D"},
        {"+", "%2B"},
        {"%", "%25"},
        {"line1\nline2", "line1%0Aline2"},
        // Sub-delimiters a looser escaper would let through.
        {"!*'()", "%21%2A%27%28%29"},
        {"/?#[]@", "%2F%3F%23%5B%5D%40"},
        {"あ", "%E3%81%82"},
        {"Ver：1.0.0(build:1)", "Ver%EF%BC%9A1.0.0%28build%3A1%29"},
        // Outside the basic plane: four bytes, one character.
        {"😀", "%F0%9F%98%80"},
        // Not UTF-8 at all: still encoded byte by byte, never dropped.
        {"\xFF\x80", "%FF%80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UriEscape(c.text), c.escaped) << "text: " << c.text;
    }
}

// The @ of the address stays as it is here, although UriEscape turns it into %40.
TEST(BuildMailLink, EscapesSubjectAndBodyButNotTheAddress) {
    const std::string link =
        BuildMailLink("support@example.com", "「ヴェルノアヴァルナーズ」に関するお問い合わせ",
                      "Ver：1.0.0(build:7)\nID：abc123\nOS情報：Linux 6.1\n端末名：My Phone");
    EXPECT_EQ(
        link,
        "mailto:support@example.com"
        "?subject=%E3%80%8C%E3%83%B4%E3%82%A7%E3%83%AB%E3%83%8E%E3%82%A2%E3%83%B4%E3%82%A1%E3%83%AB%E3%83%8A"
        "%E3%83%BC%E3%82%BA%E3%80%8D%E3%81%AB%E9%96%A2%E3%81%99%E3%82%8B%E3%81%8A%E5%95%8F%E3%81%84%E5%90%88"
        "%E3%82%8F%E3%81%9B"
        "&body=Ver%EF%BC%9A1.0.0%28build%3A7%29%0AID%EF%BC%9Aabc123%0AOS%E6%83%85%E5%A0%B1%EF%BC%9ALinux%206."
        "1"
        "%0A%E7%AB%AF%E6%9C%AB%E5%90%8D%EF%BC%9AMy%20Phone");
}

TEST(BuildMailLink, AnAmpersandInTheSubjectCannotStartAFieldOfItsOwn) {
    // Unescaped, the subject would end at its & and a second body field would come before the real
    // one.
    EXPECT_EQ(BuildMailLink("a@b.c", "x&body=y", "z"), "mailto:a@b.c?subject=x%26body%3Dy&body=z");
}

TEST(BuildPostLink, PutsTheEscapedTextInTheQueryOfTheAbsoluteAddress) {
    const std::string text = "#ヴェルヴァル\nギルドIDは『 ab12 』です！";
    const std::string escaped =
        "%23%E3%83%B4%E3%82%A7%E3%83%AB%E3%83%B4%E3%82%A1%E3%83%AB%0A%E3%82%AE%E3%83%AB%E3%83%89ID%E3%81%AF%"
        "E3%80%8E"
        "%20ab12%20%E3%80%8F%E3%81%A7%E3%81%99%EF%BC%81";
    // Scheme and host come out in lower case while the path keeps its case, a bare host gains a /,
    // and a space in the path becomes %20. The text joins with ? or, where the address already has
    // a query as with via=guild, with &.
    const struct {
        std::string address;
        std::string expectedPrefix;
    } cases[] = {
        {"https://example.com/intent/post", "https://example.com/intent/post?text="},
        {"HTTPS://Example.COM/Intent/Post", "https://example.com/Intent/Post?text="},
        {"https://Example.com", "https://example.com/?text="},
        {"https://example.com/share?via=guild", "https://example.com/share?via=guild&text="},
        {"https://example.com/p ost", "https://example.com/p%20ost?text="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildPostLink(c.address, text), c.expectedPrefix + escaped) << "address: " << c.address;
    }
}

}  // namespace
}  // namespace dg
