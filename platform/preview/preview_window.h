/*
 * Declares the dialog that owns a prepared document and presents it through a page view and an
 * outline. The constructor builds all controls; afterwards commands and signals drive the window.
 */
#pragma once

#include "preview/preview_output.h"
#include "report/document.h"
#include "ui/glyphs.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QToolBar;

namespace vortil {

class OutlineModel;
class PageView;

/// Shows prepared pages, and prints, exports, saves and loads them.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    PreviewWindow(report::Document document, PdfOptions pdf, bool showsEditButton);
    ~PreviewWindow() override;

    // The reference lasts as long as the window, and shows later loads and page setups.
    const report::Document& document() const { return *document_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* addCommand(const char* name, Glyph glyph, const QString& text, const QKeySequence& keys,
                        std::function<void()> handler);
    void addFileCommands();
    void addZoomCommands();
    void addViewCommands(bool showsEditButton);
    void addNavigator();
    QWidget* buildFindBar();
    QWidget* buildOutline();

    void load();
    void setUpPage();
    void findNext();

    // Declared before `view_` and `outlineModel_`, which are initialised from it.
    std::shared_ptr<report::Document> document_;
    PdfOptions pdf_;
    QToolBar* toolBar_;
    PageView* view_;
    OutlineModel* outlineModel_;
    // This and the three below are null until buildOutline and buildFindBar run in the
    // constructor.
    QWidget* outline_ = nullptr;
    QWidget* findBar_ = nullptr;
    QLineEdit* findText_ = nullptr;
    QLabel* findResult_ = nullptr;
};

} // namespace vortil
