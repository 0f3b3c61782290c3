/*
 * Shows a document as a single column of sheets and derives every position from the zoom and the
 * two scroll bars. Sheets repeat at a fixed pitch, so dividing a scroll position by it gives a
 * page and multiplying goes back. Scrolling picks the current page from what is in sight, while
 * explicit jumps and zooming set it themselves afterwards. Whatever alters the sheet or viewport
 * size must update the scroll bars before it scrolls, since their ranges limit the new position.
 */
#include "preview/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace vortil {
namespace {

constexpr int kGap = 12;
constexpr int kLineStep = 40;
constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.1;
constexpr double kMostZoom = 5;

} // namespace

PageView::PageView(std::shared_ptr<const report::Document> document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(std::move(document)) {
    // A bar that came and went would change the viewport's width, and with it the zoom that fits
    // the width.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(kLineStep);
    horizontalScrollBar()->setSingleStep(kLineStep);
    setTool(Tool::Hand);
    reload();
}

void PageView::reload() {
    // A spot refers to the document's former content, so it can't outlive a change.
    marked_.reset();
    updateScrollBars();
    goToPage(0);
    viewport()->update();
}

double PageView::pixelsPerMm() const {
    // report::pixels turns pixels into millimetres at true size, so dividing by it gives pixels
    // per millimetre.
    return zoom_ / report::pixels(1);
}

QSize PageView::pageSize() const {
    return (document_->pageSetup().paper * pixelsPerMm()).toSize();
}

int PageView::pitch() const {
    return pageSize().height() + kGap;
}

// In viewport coordinates. With sheets 988 pixels high the pitch is 1000, so page 3 begins at 3012
// minus the scroll position. A sheet wider than the viewport starts at the gap instead of being
// centred.
QRect PageView::pageRect(int page) const {
    const int left = std::max((viewport()->width() - pageSize().width()) / 2, kGap) - horizontalScrollBar()->value();
    return {QPoint(left, static_cast<int>(kGap + qint64{page} * pitch() - verticalScrollBar()->value())), pageSize()};
}

void PageView::updateScrollBars() {
    const qint64 height = qint64{document_->pageCount()} * pitch() + kGap - viewport()->height();
    // Half of INT_MAX leaves room for the sums of scroll position and viewport offsets made
    // elsewhere in int.
    verticalScrollBar()->setRange(0, static_cast<int>(std::clamp<qint64>(height, 0, INT_MAX / 2)));
    // Whole sheets where they fit. Otherwise screens overlap, so that a line which the edge cuts shows whole next time.
    const int screen = viewport()->height();
    // With a pitch of 1000, a screen of 2500 steps by 2000 and one of 700 by 660.
    verticalScrollBar()->setPageStep(screen >= pitch() ? screen - screen % pitch()
                                                       : std::max(screen - kLineStep, kLineStep));
    horizontalScrollBar()->setRange(0, std::max(pageSize().width() + 2 * kGap - viewport()->width(), 0));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

// Emits even when the page stays the same, because reload() and setZoom() announce a new page
// count or zoom through it.
void PageView::setPage(int page) {
    page_ = std::clamp(page, 0, document_->pageCount() - 1);
    Q_EMIT changed();
}

void PageView::goToPage(int page) {
    page = std::clamp(page, 0, document_->pageCount() - 1);
    verticalScrollBar()->setValue(static_cast<int>(std::min<qint64>(qint64{page} * pitch(), INT_MAX)));
    // Needed after scrolling: near the end the bar can't go far enough, and scrollContentsBy()
    // would settle on an earlier page. If three small sheets all fit, the position stays 0 and
    // only this makes page 2 current.
    setPage(page);
}

void PageView::scrollScreens(int count) {
    verticalScrollBar()->setValue(verticalScrollBar()->value() + count * verticalScrollBar()->pageStep());
}

void PageView::reveal(report::Spot spot) {
    marked_ = spot;
    goToPage(spot.page);
    const QPoint centre = pageRect(spot.page).topLeft() + (boxOf(*document_, spot).center() * pixelsPerMm()).toPoint();
    // Scrolls further only if the memo's centre is outside the upper two thirds. In a viewport 900
    // high, a centre at 700 moves up by 400 to 300, while one at 500 stays.
    if (!viewport()->rect().adjusted(0, 0, 0, -viewport()->height() / 3).contains(centre)) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + centre.y() - viewport()->height() / 3);
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + centre.x() - viewport()->width() / 2);
    }
    setPage(spot.page);
    viewport()->update();
}

void PageView::setZoom(double zoom) {
    const int page = page_;
    // Measured in pitches before the zoom changes: position 2500 at pitch 1000 is 2.5, which
    // becomes 3000 at pitch 1200. The page is saved too, since moving the bars can change it.
    const double position = static_cast<double>(verticalScrollBar()->value()) / pitch();
    zoom_ = std::clamp(zoom, kLeastZoom, kMostZoom);
    updateScrollBars();
    verticalScrollBar()->setValue(static_cast<int>(std::min<double>(std::round(position * pitch()), INT_MAX)));
    setPage(page);
    viewport()->update();
}

void PageView::zoomBy(int steps) {
    setZoom(zoom_ * std::pow(kZoomStep, steps));
}

double PageView::zoomForWidth() const {
    // Leaves a gap on both sides, and one pixel more so that rounding the sheet's width can't
    // bring up horizontal scrolling.
    return report::pixels(viewport()->width() - 2 * kGap - 1) / document_->pageSetup().paper.width();
}

void PageView::fitPage() {
    const double forHeight = report::pixels(viewport()->height() - 2 * kGap) / document_->pageSetup().paper.height();
    setZoom(std::min(zoomForWidth(), forHeight));
    goToPage(page_);
}

void PageView::setTool(Tool tool) {
    tool_ = tool;
    viewport()->setCursor(tool == Tool::Hand ? Qt::OpenHandCursor : Qt::CrossCursor);
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), QColor(128, 134, 142));
    const int top = verticalScrollBar()->value();
    // At position 2500 and pitch 1000, an area from 0 to 799 touches pages 2 and 3.
    const int last = std::min((top + event->rect().bottom()) / pitch(), document_->pageCount() - 1);
    for (int page = (top + event->rect().top()) / pitch(); page <= last; ++page) {
        const QRect paper = pageRect(page);
        painter.fillRect(paper.translated(2, 2), QColor(0, 0, 0, 70));
        painter.fillRect(paper, Qt::white);
        painter.save();
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        // From here on, drawing is in millimetres from the sheet's corner, for the page and the
        // mark alike. The clip was set before, in viewport pixels.
        painter.scale(pixelsPerMm(), pixelsPerMm());
        painter_.paint(painter, *document_, page);
        if (marked_ && marked_->page == page)
            painter.fillRect(boxOf(*document_, *marked_), QColor(255, 210, 0, 90));
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent* /*event*/) {
    updateScrollBars();
}

void PageView::scrollContentsBy(int /*dx*/, int dy) {
    // The current page is the one at the viewport's middle, or half a pitch down if that is less.
    // At pitch 1000 and height 800, it turns from 1 to 2 at position 1600. Sideways scrolling
    // leaves it alone.
    if (dy != 0)
        setPage((verticalScrollBar()->value() + std::min(viewport()->height(), pitch()) / 2) / pitch());
    viewport()->update();
}

void PageView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)
        goToPage(event->key() == Qt::Key_Home ? 0 : document_->pageCount() - 1);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void PageView::mousePressEvent(QMouseEvent* event) {
    dragFrom_ = event->pos();
    if (tool_ != Tool::Zoom)
        return;
    // The point that was clicked stays under the pointer.
    const int page = page_;
    // Kept in millimetres on the sheet, which zooming doesn't alter; the drift is then how far
    // that point has moved in pixels.
    const QPointF clicked = QPointF(event->pos() - pageRect(page).topLeft()) / pixelsPerMm();
    zoomBy(event->button() == Qt::RightButton ? -1 : 1);
    const QPoint drift = pageRect(page).topLeft() + (clicked * pixelsPerMm()).toPoint() - event->pos();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + drift.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + drift.y());
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    if (tool_ != Tool::Hand || !(event->buttons() & Qt::LeftButton))
        return;
    // The start moves along with each event, so this is only the distance since the last one. The
    // bars go the opposite way, which makes the sheet follow the hand.
    const QPoint moved = event->pos() - std::exchange(dragFrom_, event->pos());
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
}

} // namespace vortil
