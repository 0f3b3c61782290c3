#include "shell/UPARAREP.h"

#include "controls/TVNavegador.h"
#include "controls/TVtFecha.h"
#include "shell/bitmaps.h"

namespace vortil::velto {
namespace {

constexpr int kButtonSide = 28;

struct Decoration {
    const QMetaObject* kind;
    const char* bitmap;
    bool showsHint;
};

constexpr Decoration kDecorations[] = {
    {&TVPField::staticMetaObject, "VPFIELD", true},    {&TVNotas::staticMetaObject, "NOTAS", true},
    {&TVtFecha::staticMetaObject, "Fecha", false},     {&TVPQuery::staticMetaObject, "VPQUERY", true},
    {&TVtDivPol::staticMetaObject, "VtDivPol", false}, {&TVtHora::staticMetaObject, "VtHora", false},
    {&TVTDBQbe::staticMetaObject, "QBE", true},        {&TVNivel::staticMetaObject, "VNivel", false},
};

} // namespace

void TfrmFormaReporte::DecorarControles() {
    for (SpeedButton* button : findChildren<SpeedButton*>()) {
        for (const Decoration& decoration : kDecorations) {
            if (!decoration.kind->cast(button) || button == NotasVortil || button == DBQbe1)
                continue;
            button->setGlyph(loadBitmap(decoration.bitmap), 2);
            button->setFixedSize(kButtonSide, kButtonSide);
            if (decoration.showsHint)
                button->installEventFilter(this);
            else
                Application::leaveOutOfHint(*button);
        }
    }
    for (TVNavegador* navigator : findChildren<TVNavegador*>()) {
        navigator->setFixedHeight(kButtonSide);
        if (navigator->hints().isEmpty())
            navigator->setHints(BtnHintOpcion());
        for (NavButton* button : navigator->findChildren<NavButton*>())
            button->installEventFilter(this);
    }
}

void TfrmFormaReporte::AsignarServidor() {
    for (ServerButton* button : findChildren<ServerButton*>()) {
        button->SetServidor(DCOMCnction);
        if (auto* query = qobject_cast<TVPQuery*>(button)) {
            query->Programa = gStNomProg;
            query->Usuario = gStCodUsua;
        } else if (auto* notes = qobject_cast<TVNotas*>(button)) {
            notes->Usuario = gStCodUsua;
            notes->Forma = objectName();
            notes->setToolTip("Notas " + application().title);
        }
    }
}

} // namespace vortil::velto
