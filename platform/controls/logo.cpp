#include "controls/logo.h"

#include "ui/colors.h"
#include "ui/widgets.h"

#include <QPainter>

namespace vortil {

Logo::Logo(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName("VortiL");
}

void Logo::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow({{}, kSize});

    painter.setPen(Qt::NoPen);
    painter.setBrush(colors::kBrand);
    painter.drawRoundedRect(QRectF(1, 3, 181, 54), 8, 8);
    const QColor amber(250, 185, 60);
    for (int ring = 0; ring < 3; ++ring) {
        const int radius = 18 - ring * 6;
        painter.setPen(QPen(ring == 1 ? Qt::white : amber, 3.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(32 - radius, 30 - radius, 2 * radius, 2 * radius), (60 + ring * 110) * 16, 260 * 16);
    }

    QFont font = suiteFont(QFont::Bold);
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(64, 34), "VortiL");
    painter.setFont(suiteFont());
    painter.setPen(amber);
    painter.drawText(QPointF(65, 49), "Gestión humana");
}

} // namespace vortil
