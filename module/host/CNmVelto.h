#pragma once

/// The twelve exports of `CNmVelto.vrtx`, the payslip report module.
///
/// The host is a Qt Widgets program. It calls them on its user-interface thread, after it has registered an
/// application server (see `data/app_server.h`). Texts are NUL-terminated UTF-16. A text that the host passes stays the
/// host's and is not used after the call; a null pointer reads as an empty text. Where a call is said to throw, it
/// throws a `std::exception`.

#include <cstdint>

extern "C" {

/// Creates the main form, logs in, and returns the form's native window id for the host to embed. A refused or failed
/// login is shown to the user, and the id is still returned; it is 0 only if the host unloaded meanwhile. Throws when
/// the form can't be created.
///
/// @param protocol        "DCOM", or anything else for the local bridge component
/// @param hostValue       passed on to the server
/// @param userValue       passed on to the server
/// @param rights          company code, user type letter (C, D or A) and flag letters, such as "1ASSSSS"
/// @param versionAndDate  the host's, separated by ";"
std::uintptr_t VMvLoadDll(const char16_t* unused, const char16_t* protocol, const char16_t* hostValue,
                          const char16_t* serverComputer, const char16_t* userCode, const char16_t* userValue,
                          const char16_t* rights, const char16_t* condition, const char16_t* versionAndDate);
/// The same.
std::uintptr_t VMvLoadDllW(const char16_t* unused, const char16_t* protocol, const char16_t* hostValue,
                           const char16_t* serverComputer, const char16_t* userCode, const char16_t* userValue,
                           const char16_t* rights, const char16_t* condition, const char16_t* versionAndDate);

/// Closes and frees the form; call it before destroying the form's container. It may be called at any moment, even in
/// the middle of a report, and the library may be closed right after it. Outside a load it does nothing.
void VMvUnLoadDll();

// The size of the host's container. The form grows to at most 18 less in height and 2 less in width. Outside a load
// they do nothing.
void CambiarAltura(int Alto);
void CambiarTamano(int Alto, int Ancho);
/// Throws, and changes nothing, unless both texts are integers.
void CambiarTamanoW(const char16_t* Alto, const char16_t* Ancho);

// The bridge component's class id, program id and public key token, at any time. The caller owns each text and
// releases it with free().
char16_t* getServerGuidNet();
char16_t* getServerNameNet();
char16_t* getServerPublicT();

// The same, stored in `*text` and returned. The module owns these texts, which last while the library is mapped.
const char16_t* getServerGuidNetW(const char16_t** text);
const char16_t* getServerNameNetW(const char16_t** text);
const char16_t* getServerPublicTW(const char16_t** text);
}
