#pragma once

#include <QComboBox>

namespace vortil {

/// A drop-down list whose every item has a code.
class TVtCmbCodigo : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    /// Replaces the entries and selects none. Raises when there are fewer items than codes.
    void setEntries(const QStringList& codes, const QStringList& items);
    /// -1 when no entry has exactly that code.
    int indexOfCode(const QString& code) const { return findData(code); }
    /// Raises when no entry is selected.
    QString currentCode() const;
    /// Selects an entry without the change event, which is for the user's choices.
    void select(int index);
};

} // namespace vortil
