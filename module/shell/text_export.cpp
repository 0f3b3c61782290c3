/*
 * Exports the report's dataset to a file, as tab-separated text or as an XML packet. The click
 * handler asks for a file name and hands it to ExportarTexto, which picks the format. The text
 * path chooses the fields, walks the records from first to last, returns to the record that was
 * current and writes all the lines at once.
 */
#include "shell/UPARAREP.h"

#include "core/files.h"
#include "data/xml_packet.h"
#include "shell/screen_cursor.h"
#include "ui/widgets.h"

#include <QFileDialog>
#include <QScopeGuard>

#include <algorithm>

namespace vortil::velto {
namespace {

constexpr qint16 kTabSeparated = 1;
constexpr qint16 kXmlPacket = 2;

QByteArray lineOf(const std::vector<const Field*>& fields) {
    QStringList values;
    // Inside a value, any of these three would shift the columns or split the record.
    for (const Field* field : fields)
        values << field->asString().replace('\t', ' ').replace('\r', ' ').replace('\n', ' ');
    // The values "a", tab, "b" in one field and "c" in the next give "a b", a tab, "c" and CR LF.
    return values.join('\t').toUtf8() + "\r\n";
}

} // namespace

void TfrmFormaReporte::Texto1Click() {
    QFileDialog Exportar;
    setUpDialog(Exportar, "Exportar", "VortiL - Exportar ");
    Exportar.setAcceptMode(QFileDialog::AcceptSave);
    Exportar.setDefaultSuffix("txt");
    Exportar.setNameFilter("Texto (*.txt)");
    if (application().showModal(Exportar) == QDialog::Accepted)
        ExportarTexto(kTabSeparated, Exportar.selectedFiles().value(0));
}

void TfrmFormaReporte::ExportarTexto(qint16 kind, const QString& fileName) {
    DataSet* dataSet = DtsFrm->dataSet();
    if (!dataSet)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out, including an exception from the export.
    const auto cursor = qScopeGuard(resetScreenCursor);
    if (kind == kTabSeparated)
        exportLines(*dataSet, fileName);
    else if (kind == kXmlPacket)
        writeAtomically(fileName, toXmlPacket(*dataSet));
}

void TfrmFormaReporte::exportLines(DataSet& dataSet, const QString& fileName) const {
    std::vector<const Field*> fields;
    for (const Field& field : dataSet.fields()) {
        if (IncluirCampo(field))
            fields.push_back(&field);
    }

    const DataSet::Detached detached(dataSet);
    const DataSet::Bookmark current = dataSet.bookmark();
    dataSet.first();
    QByteArray lines;
    std::exception_ptr failure;
    try {
        for (; !dataSet.eof(); dataSet.next())
            lines += lineOf(fields);
    } catch (const std::exception&) {
        // Held back so that the bookmark is restored and the file written before the caller sees
        // the error.
        failure = std::current_exception();
    }
    dataSet.gotoBookmark(current);

    // A walk that failed still leaves the lines that it gathered, along with its error.
    writeAtomically(fileName, lines);
    if (failure)
        std::rethrow_exception(failure);
}

bool TfrmFormaReporte::IncluirCampo(const Field& field) const {
    const bool audit = std::ranges::any_of(kAuditFields, [&](const QString& name) {
        return field.name() == (DBQbe1->SQLUpperCase ? name.toUpper() : name);
    });
    // Fields of another kind stay out even with full access; audit fields need gBoAccesoTotal as
    // well.
    return field.kind() == FieldKind::Data && (gBoAccesoTotal || !audit);
}

} // namespace vortil::velto
