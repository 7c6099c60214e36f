#pragma once

#include <string>
#include <string_view>

namespace dg {

// Percent-encodes every byte of the UTF-8 text but the unreserved characters (A-Z a-z 0-9 - . _ ~),
// with upper-case hex digits: a space is "%20", a line feed "%0A", "&" "%26", "あ" "%E3%81%82".
// Bytes that are not valid UTF-8 are encoded one by one like any other.
std::string UriEscape(std::string_view text);

// "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body. The address is our
// own setting and goes in as it stands.
std::string BuildMailLink(std::string_view address, std::string_view subject, std::string_view body);

// The social network's web post composer with the post text in its "text" query field, in absolute
// form: scheme and host in lower case, "/" for an empty path, and any character a link cannot carry
// literally (spaces, non-ASCII, quotes, angle brackets...) in the composer address percent-encoded.
std::string BuildPostLink(std::string_view composerAddress, std::string_view text);

}  // namespace dg
