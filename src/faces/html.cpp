// --html: the HTML calendar of a period.
#include <string>

#include "faces/arguments.h"
#include "faces/faces.h"
#include "ical/html_calendar.h"
#include "store/file_io.h"

namespace merido::faces {

int HtmlFace(const store::DataFolder& folder, base::SettingsState& settings, Arguments args) {
    calendar::DayNumber days[2] = {};
    if (!PeriodArguments(settings, args[0], args[1], days)) return kNoDateStatus;
    // Without a path the calendar goes where the interactive program puts it: into the data folder.
    store::Replacement output(store::OutputPath{.path = args.size() > 2 ? std::string(args[2]) : folder.PathOf(ical::kHtmlFile),
                                                .synchronised = false});
    ical::WriteHtmlCalendar(folder, settings, days[0], days[1], output);
    return 0;
}

}  // namespace merido::faces
