#include "core/master/MasterReader.h"

#include <fstream>
#include <sstream>

namespace dg {

bool MasterReader::ReadFile(const std::filesystem::path& path, const std::string& file, json& out,
                            std::vector<ContentError>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(ContentError{file, "", "cannot be read (" + path.string() + ")"});
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The parse error names line and column; it never leaves this function.
    try {
        out = json::parse(text.str());
    } catch (const json::parse_error& e) {
        errors.push_back(ContentError{file, "", std::string("is not valid JSON: ") + e.what()});
        return false;
    }
    return true;
}

}  // namespace dg
