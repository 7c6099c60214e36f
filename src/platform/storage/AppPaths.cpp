#include "platform/storage/AppPaths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace dg {
namespace {

std::optional<std::string> Lookup(const AppPaths::EnvLookup& env, const char* name) {
    const char* value = env ? env(name) : std::getenv(name);
    if (!value || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

// "/a/./b/" and "/a/b" are one folder; keep one spelling so file names join cleanly.
std::filesystem::path Tidy(const std::filesystem::path& p) {
    std::filesystem::path out = p.lexically_normal();
    if (!out.has_filename() && out.has_relative_path()) {
        out = out.parent_path();
    }
    return out;
}

}  // namespace

AppPaths::AppPaths(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {}

std::optional<AppPaths> AppPaths::Resolve(const std::filesystem::path& explicitDir, std::string* error,
                                          const EnvLookup& env) {
    auto absolute = [](const std::filesystem::path& p) {
        std::error_code ec;
        std::filesystem::path out = std::filesystem::absolute(p, ec);
        return Tidy(ec ? p : out);
    };
    if (!explicitDir.empty()) {
        return AppPaths(absolute(explicitDir));
    }
    if (auto dir = Lookup(env, DATA_HOME_ENV)) {
        return AppPaths(absolute(*dir));
    }
    if (auto xdg = Lookup(env, "XDG_DATA_HOME")) {
        std::filesystem::path base(*xdg);
        if (base.is_absolute()) {
            return AppPaths(Tidy(base / APP_FOLDER));
        }
    }
    if (auto home = Lookup(env, "HOME")) {
        std::filesystem::path base(*home);
        if (base.is_absolute()) {
            return AppPaths(Tidy(base / ".local" / "share" / APP_FOLDER));
        }
    }
    if (error) {
        *error = std::string("no data folder: set ") + DATA_HOME_ENV + " or HOME";
    }
    return std::nullopt;
}

bool AppPaths::CreateDataDir(std::string* error) const {
    std::filesystem::path built;
    for (const auto& part : m_dataDir) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) == 0) {
            // mkdir's mode passes through the umask; ours must be exactly owner-only.
            ::chmod(built.c_str(), 0700);
        } else if (errno != EEXIST) {
            if (error) {
                *error = "cannot create " + built.string() + ": " + std::strerror(errno);
            }
            return false;
        }
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(m_dataDir, ec)) {
        if (error) {
            *error = m_dataDir.string() + " is not a folder";
        }
        return false;
    }
    return true;
}

}  // namespace dg
