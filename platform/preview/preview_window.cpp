/*
 * Builds the preview window and wires its tool bar, outline and find bar to one page view.
 * Commands act on the view or the document. The view answers with its `changed` signal, and only
 * from there are the zoom box and the page box refreshed. Window, view and outline model are given
 * the same shared document, so a loaded report or a new page setup is written into that object,
 * followed by a reload of what shows it. Pages count from 0 in the code and from 1 on screen.
 */
#include "preview/preview_window.h"

#include "core/number_text.h"
#include "preview/outline_model.h"
#include "preview/page_view.h"
#include "preview/preview_printing.h"
#include "ui/application.h"
#include "ui/widgets.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>

namespace vortil {

PreviewWindow::PreviewWindow(report::Document document, PdfOptions pdf, bool showsEditButton)
    : document_(std::make_shared<report::Document>(std::move(document))), pdf_(std::move(pdf)),
      toolBar_(named<QToolBar>("BarHerramientas", this)), view_(named<PageView>("VistaPaginas", document_, this)),
      outlineModel_(new OutlineModel(document_, this)) {
    setUpDialog(*this, "FrmPreliminar", "Presentación Preliminar");
    auto* splitter = new QSplitter(this);
    splitter->addWidget(buildOutline());
    splitter->addWidget(view_);
    // Extra width goes to the pages, not to the outline.
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(buildFindBar());
    layout->addWidget(splitter, 1);

    toolBar_->setIconSize({22, 22});
    addFileCommands();
    addZoomCommands();
    addViewCommands(showsEditButton);
    addNavigator();
    toolBar_->addSeparator();
    addCommand("ActCerrar", Glyph::Cancel, "Cerrar", {}, [this] { reject(); });

    // Comes after the zoom box and the navigator have connected to the view's `changed` signal, so
    // that they miss none of it.
    view_->reload();
    // On a screen with 1280 × 800 available the bound is 1178 × 736, and the window becomes 1100 ×
    // 736.
    resize(QSize(1100, 900).boundedTo(screen()->availableSize() * 0.92));
}

/// The edits of the tool bar speak when they lose the focus, which must not reach a window half destroyed.
PreviewWindow::~PreviewWindow() {
    disconnectControls(*this);
}

// Gives the keyboard to the pages, which would otherwise go to whichever control comes first in
// the focus order.
void PreviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    view_->setFocus();
}

// Appends to the tool bar, so the order of the calls is the order of the buttons. With keys the
// tool tip reads like "Imprimir (Ctrl+P)"; with an empty sequence it stays the plain text.
QAction* PreviewWindow::addCommand(const char* name, Glyph glyph, const QString& text, const QKeySequence& keys,
                                   std::function<void()> handler) {
    auto* action = named<QAction>(name, glyphIcon(glyph), text, this);
    action->setShortcut(keys);
    if (!keys.isEmpty())
        action->setToolTip(text + " (" + keys.toString(QKeySequence::NativeText) + ')');
    toolBar_->addAction(action);
    // The window owns the action as well as the tool bar does, so the shortcut doesn't hang on the
    // tool bar alone.
    addAction(action);
    onEvent(action, &QAction::triggered, this, std::move(handler));
    return action;
}

void PreviewWindow::addFileCommands() {
    addCommand("ActImprimir", Glyph::Print, "Imprimir", Qt::CTRL | Qt::Key_P,
               [this] { askAndPrint(*document_, view_->currentPage(), pdf_); });
    addCommand("ActAbrir", Glyph::Open, "Abrir un reporte guardado", {}, [this] { load(); });
    addCommand("ActGuardar", Glyph::Save, "Guardar el reporte", {}, [this] { askAndSave(*document_); });
    // The pages are settled first, and without them nothing is exported. The quick command below
    // skips that question.
    addCommand("ActExportar", Glyph::Export, "Exportar a PDF…", {}, [this] {
        if (const auto pages = askForPages(*document_, view_->currentPage()))
            askAndExport(*document_, *pages, pdf_);
    });
    addCommand("ActExportarRapido", Glyph::QuickExport, "Exportar todo a PDF", {},
               [this] { askAndExport(*document_, allPages(*document_), pdf_); });
    toolBar_->addSeparator();
}

void PreviewWindow::addZoomCommands() {
    auto* zoom = named<QComboBox>("CmbZoom", this);
    zoom->setEditable(true);
    // Typed values don't join the list, and without a completer "15" isn't filled up to "150 %"
    // before Enter.
    zoom->setInsertPolicy(QComboBox::NoInsert);
    zoom->setCompleter(nullptr);
    zoom->setToolTip("Zoom");
    const QString byWidth = "Ancho de página";
    const QString byPage = "Página completa";
    zoom->addItems({"25 %", "50 %", "75 %", "100 %", "150 %", "200 %", byWidth, byPage});
    // Turns the box's text into a zoom: "150 %" loses its sign, reads as 150 and becomes 1.5. Text
    // that is no number falls back to the zoom in force, so at 0.75 it gives 75 / 100 again. The
    // text is taken by value because `remove` changes it.
    const auto apply = [this, byWidth, byPage](QString text) {
        if (text == byWidth)
            view_->fitWidth();
        else if (text == byPage)
            view_->fitPage();
        else
            view_->setZoom(parseNumber(text.remove('%')).value_or(view_->zoom() * 100) / 100);
        view_->setFocus();
    };
    connect(zoom, &QComboBox::textActivated, this, apply);
    // A typed value such as 125 is no item of the list, so Enter has to be heard separately from a
    // choice.
    connect(zoom->lineEdit(), &QLineEdit::returnPressed, this, [zoom, apply] { apply(zoom->currentText()); });
    // Setting the edit's text activates nothing, so this doesn't call `apply` in turn.
    connect(view_, &PageView::changed, zoom,
            [this, zoom] { zoom->setEditText(formatFixed(view_->zoom() * 100, 0) + " %"); });

    addCommand("ActAlejar", Glyph::ZoomOut, "Alejar", QKeySequence::ZoomOut, [this] { view_->zoomBy(-1); });
    toolBar_->addWidget(zoom);
    addCommand("ActAcercar", Glyph::ZoomIn, "Acercar", QKeySequence::ZoomIn, [this] { view_->zoomBy(1); });
    toolBar_->addSeparator();
}

void PreviewWindow::addViewCommands(bool showsEditButton) {
    addCommand("ActBuscar", Glyph::Find, "Buscar", Qt::CTRL | Qt::Key_F, [this] {
        findBar_->show();
        findText_->setFocus();
        // With the old text selected, typing starts a new search.
        findText_->selectAll();
    });
    // The outline starts hidden and the action unchecked, so each trigger flips both together.
    addCommand("ActEsquema", Glyph::Outline, "Esquema", {}, [this] {
        outline_->setVisible(outline_->isHidden());
    })->setCheckable(true);
    addCommand("ActConfigurar", Glyph::PageSetup, "Configurar página", {}, [this] { setUpPage(); });
    toolBar_->addSeparator();

    // An action group is exclusive by default, so checking one tool unchecks the other.
    auto* tools = new QActionGroup(this);
    tools->addAction(addCommand("ActMano", Glyph::Hand, "Mano", {}, [this] { view_->setTool(PageView::Tool::Hand); }));
    tools->addAction(
        addCommand("ActLupa", Glyph::Lookup, "Lupa", {}, [this] { view_->setTool(PageView::Tool::Zoom); }));
    for (QAction* tool : tools->actions())
        tool->setCheckable(true);
    // `setChecked` doesn't emit `triggered`, so setTool isn't called here. The mark relies on the
    // view starting with the Hand tool.
    tools->actions().constFirst()->setChecked(true);
    if (showsEditButton)
        addCommand("ActEditar", Glyph::Edit, "Editar", {}, [] {})->setEnabled(false);
    toolBar_->addSeparator();
}

void PreviewWindow::addNavigator() {
    auto* page = named<QSpinBox>("EdtPagina", this);
    page->setButtonSymbols(QAbstractSpinBox::NoButtons);
    page->setAlignment(Qt::AlignRight);
    // Without this, typing 12 would go to page 1 first. Now the value counts on Enter or when the
    // focus leaves.
    page->setKeyboardTracking(false);
    page->setToolTip("Página");
    page->setMinimumWidth(48);
    connect(page, &QSpinBox::valueChanged, this, [this](int number) { view_->goToPage(number - 1); });
    QLabel* total = plainLabel("LblPaginas", {}, this);

    const QList<QAction*> back{
        addCommand("ActPrimera", Glyph::First, "Primera página", {}, [this] { view_->goToPage(0); }),
        addCommand("ActAnterior", Glyph::Prior, "Página anterior", {},
                   [this] { view_->goToPage(view_->currentPage() - 1); })};
    // Creating the actions above has already put them on the tool bar, so the page box lands
    // between the back and the forward commands.
    toolBar_->addWidget(page);
    toolBar_->addWidget(total);
    // INT_MAX stands for the last page and relies on the view to limit it.
    const QList<QAction*> forward{
        addCommand("ActSiguiente", Glyph::Next, "Página siguiente", {},
                   [this] { view_->goToPage(view_->currentPage() + 1); }),
        addCommand("ActUltima", Glyph::Last, "Última página", {}, [this] { view_->goToPage(INT_MAX); })};
    // These belong to the window, so the page keys scroll the view even when another control has
    // the focus.
    connect(new QShortcut(Qt::Key_PageUp, this), &QShortcut::activated, view_, [this] { view_->scrollScreens(-1); });
    connect(new QShortcut(Qt::Key_PageDown, this), &QShortcut::activated, view_, [this] { view_->scrollScreens(1); });

    connect(view_, &PageView::changed, page, [this, page, total, back, forward] {
        // Unblocked, `setValue` would emit `valueChanged` and call goToPage while the view is
        // still reporting its own change.
        const QSignalBlocker quiet(page);
        // The range goes before the value, which would be cut to the old one: after a 3-page
        // report, page 7 of a longer one would show as 3.
        page->setRange(1, document_->pageCount());
        page->setValue(view_->currentPage() + 1);
        total->setText(QString(" de %1 ").arg(document_->pageCount()));
        for (QAction* action : back)
            action->setEnabled(page->value() > 1);
        for (QAction* action : forward)
            action->setEnabled(page->value() < page->maximum());
    });
}

QWidget* PreviewWindow::buildFindBar() {
    findBar_ = named<QWidget>("PnlBuscar", this);
    findText_ = named<QLineEdit>("EdtBuscar", findBar_);
    findText_->setMaximumWidth(280);
    findResult_ = plainLabel("LblBuscar", {}, findBar_);
    auto* next = named<QPushButton>("BtnBuscar", "Siguiente", findBar_);
    // A button in a dialog is auto-default, so Enter in the edit would click it too and search
    // twice.
    next->setAutoDefault(false);
    // A hidden button's shortcut is inactive, so F3 works only while the find bar is open.
    next->setShortcut(Qt::Key_F3);
    onEvent(next, &QPushButton::clicked, this, [this] { findNext(); });
    onEvent(findText_, &QLineEdit::returnPressed, this, [this] { findNext(); });

    auto* layout = new QHBoxLayout(findBar_);
    layout->setContentsMargins(8, 3, 8, 5);
    layout->setSpacing(6);
    layout->addWidget(new QLabel("Buscar:", findBar_));
    layout->addWidget(findText_, 1);
    layout->addWidget(next);
    layout->addWidget(findResult_, 1);
    findBar_->hide();
    return findBar_;
}

QWidget* PreviewWindow::buildOutline() {
    auto* list = named<QListView>("LstEsquema", this);
    list->setUniformItemSizes(true);
    list->setModel(outlineModel_);
    // An invalid index comes when the list loses its current item, as on a model reset.
    const auto reveal = [this](const QModelIndex& index) {
        if (index.isValid())
            view_->reveal(outlineModel_->spotOf(index));
    };
    // Clicks bring back a spot whose item is already current; `currentChanged` covers the arrow
    // keys. A click on another item reveals the same spot twice.
    connect(list, &QListView::clicked, this, reveal);
    // Must follow `setModel`, which gives the list a new selection model.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, reveal);
    list->hide();
    return outline_ = list;
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the search first, and the window after that.
    if (event->key() == Qt::Key_Escape && findBar_->isVisible()) {
        findBar_->hide();
        view_->setFocus();
    } else {
        QDialog::keyPressEvent(event);
    }
}

// Moves the loaded report into the shared object instead of replacing the pointer, since the view
// and the outline model were built with that pointer. When nothing was loaded, all stays as it is.
void PreviewWindow::load() {
    if (std::optional<report::Document> loaded = askAndLoad()) {
        *document_ = std::move(*loaded);
        outlineModel_->reload();
        view_->reload();
    }
}

void PreviewWindow::setUpPage() {
    if (const std::optional<report::PageSetup> setup = askForPageSetup(document_->pageSetup())) {
        // Raises if a band doesn't fit, before anything has changed, so the old pages stay on
        // view.
        document_->setPageSetup(*setup);
        view_->reload();
    }
}

// Goes on from the marked spot while it is on the current page. Once the user has moved to another
// page, the search starts from that page instead. When nothing is found, the view stays put and
// only the label changes.
void PreviewWindow::findNext() {
    const std::optional<report::Spot> marked = view_->marked();
    const report::Spot from =
        marked && marked->page == view_->currentPage() ? *marked : report::Spot{view_->currentPage()};
    const std::optional<report::Spot> found = findText(*document_, findText_->text(), from);
    findResult_->setText(found ? QString("Página %1").arg(found->page + 1) : QString("No se encontró el texto."));
    if (found)
        view_->reveal(*found);
}

} // namespace vortil
