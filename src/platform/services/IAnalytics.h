#pragma once

#include <functional>
#include <string_view>

namespace dg {

enum class AnalyticsDependencyStatus { Available, Unavailable };

// Usage analytics. The dependency check is the one start-up step whose real library reports on a
// thread of its own; implementations bring its answer to the main thread through the main-thread
// queue, so the title continues there. Calls are made on the main thread.
class IAnalytics {
public:
    using Checked = std::function<void(AnalyticsDependencyStatus status)>;

    // The event a start of the application logs.
    static constexpr std::string_view APP_OPEN_EVENT = "app_open";

    virtual ~IAnalytics() = default;

    virtual void CheckDependencies(Checked onChecked) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    void LogAppOpen() { LogEvent(APP_OPEN_EVENT); }
};

}  // namespace dg
