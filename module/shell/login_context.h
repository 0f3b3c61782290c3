#pragma once

#include <QStringList>
#include <qwindowdefs.h>

#include <optional>

/// The values of one login session. They outlive an unload, and go with the library. The current company's code is
/// also in the application object's `Tag`.
namespace vortil::velto {

// From the host's load arguments.
inline QString gStProtocolo; ///< "DCOM", or anything else for the local bridge component
inline QString gStDatoHost;
inline QString gStServidor;
inline QString gStUsuaCarga;
inline QString gStDatoCarga;
inline QString gStDerechos; ///< company code, user type letter, flag letters; the server's after the login
inline QString gStCondicion;
inline std::optional<QStringList> gSlCondiciones;
inline QString gStVersion;
inline QString gStFecha;

// The server identities that are built into the module.
inline QString gStGuidDcom;
inline QString gStNomDcom;
inline QString gStGuidNet;
inline QString gStNomNet;
inline QString gStPublicT;

// From the login start-up.
inline QString gStNomProg;
inline QString gStDirIP;
inline QString gStUsuaWin;
inline QString gStCodUsua;
inline QString gStDatoUsua;
inline qint16 gSmPosTipo = 0; ///< of the type letter in the host's rights string, counted from 1
inline QString gStCodEmpr;    ///< the current company
inline QString gStEmprBase;   ///< the user's home company
inline QString gStTipUsua;
inline bool gBoAccesoTotal = false;
inline QString gStMotor;
inline QString gStBdNombre;
inline QString gStBdServidor;

/// The grid's colours were changed since the library was loaded.
inline bool gBoColores = false;
/// The window of the suite's task manager, or 0.
inline WId gHwAdmonTareas = 0;

} // namespace vortil::velto
