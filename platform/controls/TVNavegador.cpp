/*
 * Shows four flat buttons that move the current record of a dataset. The constructor walks the
 * kMoves table once and wires each button to the data source: a click runs the table's member
 * function, and each recordChanged signal checks again whether that button has somewhere to go.
 */
#include "controls/TVNavegador.h"

#include "ui/application.h"
#include "ui/glyphs.h"
#include "ui/widgets.h"

#include <QHBoxLayout>

namespace vortil {
namespace {

struct Move {
    const char* name;
    Glyph glyph;
    void (DataSet::*go)();
    bool forward;
};

// The order here is the order on screen and in buttons_, so it also decides which hint each button
// gets.
constexpr Move kMoves[] = {
    {"BtnPrimero", Glyph::First, &DataSet::first, false},
    {"BtnAnterior", Glyph::Prior, &DataSet::prior, false},
    {"BtnSiguiente", Glyph::Next, &DataSet::next, true},
    {"BtnUltimo", Glyph::Last, &DataSet::last, true},
};

// With 3 records and index 2, forward fails because 2 + 1 < 3 is false, and backward holds because
// 2 > 0. Without a dataset both fail.
bool canMove(const DataSet* records, bool forward) {
    return records && (forward ? records->recordIndex() + 1 < records->recordCount() : records->recordIndex() > 0);
}

} // namespace

const QStringList& BtnHintOpcion() {
    static const QStringList kHints{"Primer registro",   "Registro anterior", "Registro siguiente", "Último registro",
                                    "Insertar registro", "Borrar registro",   "Editar registro",    "Grabar cambios",
                                    "Cancelar cambios",  "Refrescar datos",   "Aplicar cambios",    "Deshacer cambios"};
    return kHints;
}

TVNavegador::TVNavegador(DataSource& source, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (const Move& move : kMoves) {
        auto* button = named<NavButton>(move.name, this);
        button->setFlat(true);
        button->setIcon(glyphIcon(move.glyph));
        button->setEnabled(canMove(source.dataSet(), move.forward));
        layout->addWidget(button);
        buttons_ << button;
        // The dataset is fetched at the click, not at construction, so the button acts on
        // whichever one the source then has. The source is held by reference and must outlive the
        // buttons.
        onEvent(button, &QPushButton::clicked, this, [&source, move] { std::invoke(move.go, source.dataSet()); });
        connect(&source, &DataSource::recordChanged, button,
                [&source, button, move] { button->setEnabled(canMove(source.dataSet(), move.forward)); });
    }
}

void TVNavegador::setHints(const QStringList& hints) {
    hints_ = hints;
    // A list that is too short clears the tooltips of the remaining buttons, since value() gives
    // an empty text past the end.
    for (qsizetype at = 0; at < buttons_.size(); ++at)
        buttons_[at]->setToolTip(hints.value(at));
}

} // namespace vortil
