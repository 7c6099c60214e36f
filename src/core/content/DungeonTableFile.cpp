/*
 * Turns date texts into instants, matching the marker words first and handing other text to
 * ContentDay::Parse.
 */
#include "core/content/DungeonTableFile.h"

#include "core/content/ContentDay.h"

namespace dg {

std::optional<DateTime> DungeonTableFile::StartTime(std::string_view text) {
    return text == NO_DATE ? std::optional<DateTime>(TemplateTime()) : ContentDay::Parse(text);
}

std::optional<DateTime> DungeonTableFile::LimitTime(std::string_view text) {
    if (text == WEEKDAY) {
        return DayliTime();
    }
    // "none" gives 2000-01-01 here too.
    return StartTime(text);
}

}  // namespace dg
