#pragma once

#include "AppState.h"
#include "CsvExport.h"
#include "CsvImport.h"

class QWidget;

namespace bw {

// The File menu's imports and exports.

// Asks for a CSV file, reads it and lets the user check what to import. True
// when anything was added.
bool RunImportCommand(AppState& app, ImportKind kind, QWidget* parent);

// Asks where to save and writes the export whole, or leaves the file as it was.
void RunExportCommand(AppState& app, ExportKind kind);

}  // namespace bw
