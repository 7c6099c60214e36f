#pragma once

#include <sys/types.h>

#include <string>

namespace dg {

// A virtual X display of its own for a window test: Xvfb started on a free display number (it tells
// which through a pipe) and stopped again at the end. `error` says why when it cannot start.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    // The display the window tests of one program share: started at the first call, stopped as the
    // program ends, so the tests run one after another on it rather than each starting one of its own.
    [[nodiscard]] static const XvfbDisplay& Shared();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    [[nodiscard]] bool Ok() const { return !m_name.empty(); }
    [[nodiscard]] const std::string& Name() const { return m_name; }  // ":N"
    [[nodiscard]] const std::string& Error() const { return m_error; }

private:
    pid_t m_pid = -1;
    std::string m_name;
    std::string m_error;
};

}  // namespace dg
