/*
 * Finds the help file for the program's module in help.ini and opens it, or tells the user what is
 * missing.
 */
#include "shell/UPARAREP.h"

#include "core/ini_file.h"
#include "core/paths.h"
#include "shell/screen_cursor.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QScopeGuard>

namespace vortil::velto {

void TfrmFormaReporte::BitBtnAyudaClick() {
    // Resets the cursor on every way out, exceptions included.
    const auto cursor = qScopeGuard(resetScreenCursor);
    // The second and third characters, so "abcd" gives "BC".
    const QString key = gStNomProg.mid(1, 2).toUpper();
    const QFileInfo index(versionFile("help.ini"));
    if (!index.exists()) {
        showInformation("Archivo " + index.filePath() + "\rNo Existe en el Disco Duro!!");
        return;
    }
    const QString file = IniFile(index.filePath()).value("AYUDAS", key);
    if (file.isEmpty()) {
        showInformation("No Existe Seccion en Archivo " + index.filePath() + "\rPara Modulo " + key);
        return;
    }
    // A relative name is resolved against the folder of help.ini.
    application().helpFile = index.dir().absoluteFilePath(file);
    application().showHelp();
}

} // namespace vortil::velto
