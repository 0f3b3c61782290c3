#pragma once

#include <QButtonGroup>
#include <QGroupBox>

namespace vortil {

/// Radio buttons in a titled box, filled column by column. The group is one tab stop.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent);

    int itemIndex() const { return buttons_.checkedId(); }
    /// An index that the group does not have leaves no item chosen.
    void setItemIndex(int index);
    QList<QAbstractButton*> buttons() const { return buttons_.buttons(); }

private:
    QButtonGroup buttons_;
};

} // namespace vortil
