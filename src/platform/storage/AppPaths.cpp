#include "platform/storage/AppPaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    auto refuse = [&](const std::string& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    // The folder holds the login identifier: an existing one that others may enter is tightened,
    // through its descriptor so that what is changed is what was checked.
    const int fd = ::open(m_dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return refuse(errno == ENOTDIR ? m_dataDir.string() + " is not a folder"
                                       : "cannot open " + m_dataDir.string() + ": " + std::strerror(errno));
    }
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0) {
        why = "cannot read " + m_dataDir.string() + ": " + std::strerror(errno);
    } else if ((st.st_mode & S_ISVTX) != 0) {
        // A sticky folder (/tmp) is everyone's; closing it to the others would break their programs.
        why = m_dataDir.string() + " is a shared folder; give the game a folder of its own";
    } else if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        why = "cannot make " + m_dataDir.string() + " owner-only: " + std::strerror(errno);
    }
    ::close(fd);
    return why.empty() || refuse(why);
}

}  // namespace dg
