#include "platform/engine/ui/Text.h"

#include <array>
#include <cstddef>
#include <utility>

#include "platform/engine/Transform.h"
#include "platform/engine/ui/VertexHelper.h"

namespace dg {
namespace {

// Length in bytes of the well-formed UTF-8 sequence at `i`, or 1 for a byte that starts none (shown as
// one replacement character).
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        len = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        len = 4;
    } else {
        return 1;
    }
    if (i + len > s.size()) {
        return 1;
    }
    for (std::size_t k = 1; k < len; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return len;
}

bool IsTagName(std::string_view name) {
    static constexpr std::array<std::string_view, 6> NAMES = {"b", "i", "color", "size", "material", "quad"};
    for (std::string_view n : NAMES) {
        if (n == name) {
            return true;
        }
    }
    return false;
}

// Length of the recognised tag starting at `i` (which holds '<'), or 0 when it is not one.
std::size_t TagLength(std::string_view s, std::size_t i) {
    const std::size_t close = s.find('>', i + 1);
    if (close == std::string_view::npos) {
        return 0;
    }
    std::string_view body = s.substr(i + 1, close - i - 1);
    const bool closing = !body.empty() && body.front() == '/';
    if (closing) {
        body.remove_prefix(1);
    }
    std::size_t nameEnd = 0;
    while (nameEnd < body.size() && body[nameEnd] >= 'a' && body[nameEnd] <= 'z') {
        ++nameEnd;
    }
    if (!IsTagName(body.substr(0, nameEnd))) {
        return 0;
    }
    const std::string_view rest = body.substr(nameEnd);
    if (closing && !rest.empty()) {
        return 0;
    }
    if (!rest.empty() && rest.front() != '=' && rest.front() != ' ') {
        return 0;
    }
    return close - i + 1;
}

}  // namespace

void Text::SetText(std::string text) {
    m_text = std::move(text);
    SetVerticesDirty();
}

void Text::SetRichText(bool richText) {
    if (richText != m_richText) {
        m_richText = richText;
        SetVerticesDirty();
    }
}

void Text::SetFontSize(int size) {
    size = size < 1 ? 1 : size;
    if (size != m_fontSize) {
        m_fontSize = size;
        SetVerticesDirty();
    }
}

std::string Text::StripRichTextTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (std::size_t tag = TagLength(text, i)) {
                i += tag;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

std::string Text::VisibleText() const {
    return m_richText ? StripRichTextTags(m_text) : m_text;
}

void Text::OnPopulateMesh(VertexHelper& vertexHelper) {
    const std::string shown = VisibleText();
    const Vec2 size = GetTransform().SizeDelta();
    const auto cell = static_cast<float>(m_fontSize);
    const float left = -size.x * 0.5f;
    const float top = size.y * 0.5f;
    int column = 0;
    int line = 0;
    for (std::size_t i = 0; i < shown.size();) {
        const char c = shown[i];
        const std::size_t len = SequenceLength(shown, i);
        i += len;
        if (c == '\n') {
            ++line;
            column = 0;
            continue;
        }
        if (c != ' ' && c != '\t' && c != '\r') {
            const float x0 = left + static_cast<float>(column) * cell;
            const float y1 = top - static_cast<float>(line) * cell;
            AddRectQuad(vertexHelper, x0, y1 - cell, x0 + cell, y1, 0.0f, 0.0f, 1.0f, 1.0f);
        }
        if (c != '\r') {
            ++column;
        }
    }
}

}  // namespace dg
