#include "controls/radio_group.h"

#include <QGridLayout>
#include <QRadioButton>

namespace vortil {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setVerticalSpacing(1);
    const int rows = static_cast<int>(items.size() + columns - 1) / columns;
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items[index], this);
        buttons_.addButton(button, index);
        layout->addWidget(button, index % rows, index / rows);
    }
    setItemIndex(0);
}

void RadioGroup::setItemIndex(int index) {
    buttons_.setExclusive(false);
    for (QAbstractButton* button : buttons_.buttons())
        button->setChecked(buttons_.id(button) == index);
    buttons_.setExclusive(true);
}

} // namespace vortil
