#pragma once

#include "CsvExport.h"
#include "CsvImport.h"
#include "RegisterSession.h"

class QWidget;

namespace bw {

// The File menu's imports and exports.

// Asks for a CSV file, reads it and lets the user check what to import. True
// when anything was added.
bool RunImportCommand(RegisterSession& session, ImportKind kind, QWidget* parent);

// Asks where to save and writes the export whole, or leaves the file as it was.
void RunExportCommand(RegisterSession& session, ExportKind kind);

}  // namespace bw
