#pragma once

#include <QAbstractButton>

namespace vortil {

/// The suite's logo, stretched over the widget. It can be clicked, but takes no focus.
class Logo : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr QSize kSize{183, 60};

    explicit Logo(QWidget* parent);
    QSize sizeHint() const override { return kSize; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vortil
