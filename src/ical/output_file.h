// Files the iCalendar modes write outside the data files: a calendar at a path of the user's
// choice, the files of a vdir. Each is written beside its place and renamed over it when
// complete, so that a reader never sees half a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace merido::ical {

// The path "-" is the standard output, written as it comes.
inline constexpr std::string_view kStandardOutput = "-";

// Replaces the file at the path with the bytes; a failure raises base::FatalError and leaves
// the file as it was.
void WriteOutputFile(const std::string& path, std::string_view bytes);

// The whole content of a file that a path names, up to `limit` bytes; nothing when it cannot
// be read (errno tells why) or is larger.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit);

}  // namespace merido::ical
