// The German message of each error condition, shown in the message box and written to stderr.
#pragma once

#include <string>

namespace merido::ui {

std::string FatalErrorMessage(int errorNumber);

}  // namespace merido::ui
