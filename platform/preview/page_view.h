#pragma once

#include "report/page_painter.h"
#include "report/search.h"

#include <QAbstractScrollArea>

namespace vortil {

/// The pages of a document, one under the other. It paints only those that are visible.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Tool {
        Hand, ///< drags the pages
        Zoom, ///< the left button zooms in, the right one out
    };

    PageView(std::shared_ptr<const report::Document> document, QWidget* parent);

    /// Call after the document or its page setup has changed.
    void reload();

    /// Counted from 0.
    int currentPage() const { return page_; }
    void goToPage(int page);
    /// Skips nothing that has not been in sight. Negative is upwards.
    void scrollScreens(int count);
    /// Scrolls to a memo and marks it.
    void reveal(report::Spot spot);
    std::optional<report::Spot> marked() const { return marked_; }

    /// 1 is the true size.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void zoomBy(int steps);
    void fitWidth() { setZoom(zoomForWidth()); }
    /// Shows all of the current page.
    void fitPage();
    void setTool(Tool tool);

Q_SIGNALS:
    /// The current page, the number of pages or the zoom changed.
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double zoomForWidth() const;
    double pixelsPerMm() const;
    QSize pageSize() const;
    int pitch() const;
    QRect pageRect(int page) const;
    void updateScrollBars();
    void setPage(int page);

    std::shared_ptr<const report::Document> document_;
    report::PagePainter painter_;
    double zoom_ = 1;
    int page_ = 0;
    Tool tool_ = Tool::Hand;
    QPoint dragFrom_;
    std::optional<report::Spot> marked_;
};

} // namespace vortil
