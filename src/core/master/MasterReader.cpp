#include "core/master/MasterReader.h"

#include <fstream>
#include <sstream>

namespace dg {
namespace {

// Follows a parse up to where it stops: the keys and list positions leading to the value being read,
// and the "Name" of each object on the way. A number no double holds ("1e400") stops the parse, and
// this puts that failure at its row and field like any other bad value.
class ParseTrail {
public:
    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(nlohmann::json::number_integer_t) { return Value(); }
    bool number_unsigned(nlohmann::json::number_unsigned_t) { return Value(); }
    bool number_float(nlohmann::json::number_float_t, const nlohmann::json::string_t&) { return Value(); }
    bool string(nlohmann::json::string_t& text) {
        if (!m_frames.empty() && !m_frames.back().array && m_frames.back().key == "Name") {
            m_frames.back().name = text;
        }
        return Value();
    }
    bool binary(nlohmann::json::binary_t&) { return Value(); }
    bool start_object(std::size_t) {
        m_frames.push_back(Frame{false, 0, {}, {}});
        return true;
    }
    bool key(nlohmann::json::string_t& key) {
        m_frames.back().key = key;
        return true;
    }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) {
        m_frames.push_back(Frame{true, 0, {}, {}});
        return true;
    }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        m_error = e.what();
        return false;
    }

    // The failure as the loader reports any other: the row ("get[3] (名前)" or "[3] (名前)") and the
    // field path inside it.
    ContentError ToError(const std::string& file) const {
        // Rows stand in the top list (items, monsters) or in a list under a key of the top object
        // ("get" of the tables, the parts of the activity files).
        std::size_t first = 0;
        std::string entry;
        if (!m_frames.empty() && m_frames[0].array) {
            first = 1;
        } else if (m_frames.size() >= 2 && m_frames[1].array) {
            first = 2;
        }
        if (first > 0) {
            const Frame& list = m_frames[first - 1];
            const bool inRow = first < m_frames.size() && !m_frames[first].array;
            entry = MasterFiles::RowLabel(first == 2 ? m_frames[0].key : "", list.index,
                                          inRow ? m_frames[first].name : "");
        }
        std::string field;
        for (std::size_t i = first; i < m_frames.size(); ++i) {
            const Frame& f = m_frames[i];
            if (f.array) {
                field += "[" + std::to_string(f.index) + "]";
            } else if (!f.key.empty()) {
                field += (field.empty() ? "" : ".") + f.key;
            }
        }
        return ContentError{file, entry,
                            (field.empty() ? "" : field + ": ") + "is not valid JSON: " + m_error};
    }

private:
    struct Frame {
        bool array = false;
        std::size_t index = 0;  // in a list: the position of the value being read
        std::string key;        // in an object: the key of the value being read
        std::string name;
    };

    bool Value() {
        if (!m_frames.empty() && m_frames.back().array) {
            ++m_frames.back().index;
        }
        return true;
    }
    bool Leave() {
        m_frames.pop_back();
        return Value();
    }

    std::vector<Frame> m_frames;
    std::string m_error;
};

}  // namespace

bool MasterReader::ReadFile(const std::filesystem::path& path, const std::string& file, json& out,
                            std::vector<ContentError>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(ContentError{file, "", "cannot be read (" + path.string() + ")"});
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Nothing the parser throws (syntax, a number out of range, memory) leaves this function.
    try {
        out = json::parse(text.str());
        return true;
    } catch (const json::exception&) {
        ParseTrail trail;
        json::sax_parse(text.str(), &trail);
        errors.push_back(trail.ToError(file));
    } catch (const std::exception& e) {
        errors.push_back(ContentError{file, "", std::string("cannot be read: ") + e.what()});
    }
    return false;
}

}  // namespace dg
