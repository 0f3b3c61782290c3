/*
 * Holds a report's design and resolves the names used in it to bands, memos and open datasets. A
 * failed lookup throws an Error, so callers get a reference and never a null.
 */
#include "report/template.h"

#include "core/errors.h"

#include <algorithm>

namespace vortil::report {
namespace {

[[noreturn]] void failToFind(const QString& name) {
    throw Error(QString("El reporte no tiene el objeto %1.").arg(quoted(name)));
}

} // namespace

ReportDataSet::ReportDataSet(const QString& name, QString user, DataSet* dataSet, QObject* parent)
    : QObject(parent), userName(std::move(user)), source(dataSet) {
    setObjectName(name);
}

void Template::addBand(Band band) {
    // Must run before the band is appended, while bands_.size() is still the index it will get. If
    // a memo name occurs twice, emplace keeps the first.
    for (size_t at = 0; at < band.memos.size(); ++at)
        memos_.emplace(Name(band.memos[at].name).key(), std::pair(bands_.size(), at));
    bands_.push_back(std::move(band));
}

Band& Template::band(const Name& name) {
    const auto found = std::ranges::find_if(bands_, [&](const Band& each) { return Name(each.name) == name; });
    if (found == bands_.end())
        failToFind(name.text());
    return *found;
}

Memo& Template::memo(const Name& name) {
    const auto found = memos_.find(name.key());
    if (found == memos_.end())
        failToFind(name.text());
    return bands_[found->second.first].memos[found->second.second];
}

DataSet& Template::dataSet(const QString& userName) const {
    const auto found = std::ranges::find_if(
        dataSets, [&](const ReportDataSet* each) { return Name(each->userName) == Name(userName); });
    if (found == dataSets.end())
        failToFind(userName);
    DataSet* source = (*found)->source;
    // The source is a QPointer, so a dataset destroyed in the meantime reads as null and is
    // reported like a closed one.
    if (!source || !source->isOpen())
        throw DatabaseError(QString("Los datos %1 del reporte no están disponibles.").arg(quoted(userName)));
    return *source;
}

} // namespace vortil::report
