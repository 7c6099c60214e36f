/*
 * Reads a tab-separated list into a map of accepted entries and a list of refusals. Load fetches
 * the text and hands it to Parse, which takes each line through its checks in turn. The first
 * failed check records one reason and moves on to the next line, so an entry enters the map only
 * after passing them all.
 */
#include "platform/frontend/ArtManifest.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/frontend/ContainedPath.h"
#include "platform/util/RegularFile.h"

namespace dg {

namespace {

// Empty pieces are kept: "a", two tabs and "b" give three fields, the middle one empty, and empty
// text gives one empty piece. The views point into the caller's text, so Parse copies what it
// keeps.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto at = line.find(separator);
        out.push_back(line.substr(0, at));
        if (at == std::string_view::npos) {
            return out;
        }
        line.remove_prefix(at + 1);
    }
}

}  // namespace

ArtManifest ArtManifest::Parse(std::string_view text) {
    ArtManifest manifest;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Counted before blank and comment lines are skipped, so reported numbers match the file
        // as an editor shows it.
        ++number;
        // With CRLF line ends the '\r' would otherwise stay in the last field, spoiling the file
        // name or the number.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto refuse = [&](const std::string& why) {
            manifest.m_errors.push_back(std::string(FILE_NAME) + " line " + std::to_string(number) + ": " +
                                        why);
        };
        const std::vector<std::string_view> fields = Split(line, '\t');
        if (fields.size() < 2 || fields.size() > 3) {
            refuse("expected a sprite key, a file and an optional pixels-per-unit, separated by tabs");
            continue;
        }
        const std::string_view key = fields[0];
        const std::string_view file = fields[1];
        if (key.empty()) {
            refuse("no sprite key");
            continue;
        }
        if (const std::string why = ContainedPath::Refusal(file); !why.empty()) {
            refuse("file \"" + std::string(file) + "\" refused: " + why);
            continue;
        }
        Entry entry{std::string(file), DEFAULT_PIXELS_PER_UNIT};
        if (fields.size() == 3) {
            const std::string_view ppu = fields[2];
            float value = 0.0f;
            const auto [end, ec] = std::from_chars(ppu.data(), ppu.data() + ppu.size(), value);
            // from_chars stops at the first character it cannot use, so the end is checked too:
            // "50px" parses as 50 but is refused. An empty third field fails to parse, "inf" fails
            // the finite test and "0" the last one.
            if (ec != std::errc() || end != ppu.data() + ppu.size() || !std::isfinite(value) ||
                value <= 0.0f) {
                refuse("pixels per unit \"" + std::string(ppu) + "\" is not a positive number");
                continue;
            }
            entry.pixelsPerUnit = value;
        }
        // Checked last, so a refused line does not claim its key: a later valid line for the same
        // key is still accepted.
        if (manifest.m_entries.find(key) != manifest.m_entries.end()) {
            refuse("sprite key \"" + std::string(key) + "\" is listed already; the first line holds");
            continue;
        }
        manifest.m_entries.emplace(std::string(key), std::move(entry));
    }
    return manifest;
}

ArtManifest ArtManifest::Load(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / FILE_NAME;
    std::error_code ec;
    // An absent manifest returns early as an empty list, whereas a failed read below leaves one
    // error, without a line number, and no entries.
    if (!std::filesystem::exists(path, ec)) {
        return {};
    }
    RegularFile::Result file = RegularFile::Read(path, MAX_BYTES);
    if (!file.Ok()) {
        ArtManifest manifest;
        manifest.m_errors.push_back(std::string(FILE_NAME) + ": " + file.error);
        return manifest;
    }
    return Parse(*file.text);
}

const ArtManifest::Entry* ArtManifest::Find(std::string_view key) const {
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

}  // namespace dg
