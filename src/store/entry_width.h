// The width an entry file is read and written with, and only that: the file's width line in the
// settings file, checked against the records the file holds. The keyed files, the old text form
// and the settings written at the end of a run all ask here.
#pragma once

#include "store/data_folder.h"

namespace merido::store {

// The text width of a file: an entry file's as the folder holds it now (its line in the settings
// file, checked against the file's records), the fixed width of the others. The settings file is
// a programming error here (std::invalid_argument).
int RecordWidthOf(const DataFolder& folder, StoreFile file);

// The width with which an entry file reads as records, for a file whose width line says
// `width`: the line itself when the records fit it, else the width that the file's records show
// (after a run was stopped between a rewrite with a new width and the saving of the settings),
// else the line unchanged. Creates no file.
int CheckedTextWidth(const DataFolder& folder, StoreFile file, int width);

}  // namespace merido::store
