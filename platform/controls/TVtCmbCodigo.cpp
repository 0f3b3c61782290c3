/*
 * Stores each code as the data of its item, so that the list shows names while callers work with
 * codes.
 */
#include "controls/TVtCmbCodigo.h"

#include "core/errors.h"

namespace vortil {

void TVtCmbCodigo::setEntries(const QStringList& codes, const QStringList& items) {
    const QSignalBlocker quiet(this);
    clear();
    // The list is already cleared here, so a refused call leaves it empty. Surplus items are
    // ignored.
    if (items.size() < codes.size())
        throw Error(QString("La lista tiene %1 códigos y solo %2 nombres.").arg(codes.size()).arg(items.size()));
    for (qsizetype at = 0; at < codes.size(); ++at)
        addItem(items[at], codes[at]);
    // Qt selects the first item added to an empty list.
    setCurrentIndex(-1);
}

QString TVtCmbCodigo::currentCode() const {
    if (currentIndex() < 0)
        throw Error("La lista no tiene ningún elemento seleccionado.");
    return currentData().toString();
}

void TVtCmbCodigo::select(int index) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

} // namespace vortil
