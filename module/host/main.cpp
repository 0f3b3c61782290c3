/*
 * Implements the exported C functions as thin wrappers over the module's life cycle, the main form
 * and the identity constants. A load frees any earlier forms, stores the arguments, creates the
 * forms and returns the window id. The resizing calls go through FrmPrincipal, which is null
 * outside a load and until the login has ended.
 */
#include "host/CNmVelto.h"

#include "core/number_text.h"
#include "core/wide_text.h"
#include "host/life_cycle.h"
#include "host/load_arguments.h"
#include "host/server_identity.h"

using namespace vortil;
using namespace vortil::velto;

namespace {

// Lends the constant itself without a copy, so the host must not free it. `text` may be null if
// the host wants only the return value.
const char16_t* lend(const char16_t* constant, const char16_t** text) {
    if (text)
        *text = constant;
    return constant;
}

} // namespace

std::uintptr_t VMvLoadDllW(const char16_t* /*unused*/, const char16_t* protocol, const char16_t* hostValue,
                           const char16_t* serverComputer, const char16_t* userCode, const char16_t* userValue,
                           const char16_t* rights, const char16_t* condition, const char16_t* versionAndDate) {
    // Loads and unloads alternate; a host that forgot one must not get two forms on one login context.
    freeForms();
    // The members are filled by position and all have the same type, so a swapped pair would still
    // compile. Keep the order of LoadArguments.
    storeLoadArguments({fromWide(protocol), fromWide(hostValue), fromWide(serverComputer), fromWide(userCode),
                        fromWide(userValue), fromWide(rights), fromWide(condition), fromWide(versionAndDate)});
    CrearFormas();
    // FrmPrincipal is null here if the host unloaded while the login showed a message.
    return FrmPrincipal ? FrmPrincipal->winId() : 0;
}

std::uintptr_t VMvLoadDll(const char16_t* unused, const char16_t* protocol, const char16_t* hostValue,
                          const char16_t* serverComputer, const char16_t* userCode, const char16_t* userValue,
                          const char16_t* rights, const char16_t* condition, const char16_t* versionAndDate) {
    return VMvLoadDllW(unused, protocol, hostValue, serverComputer, userCode, userValue, rights, condition,
                       versionAndDate);
}

void VMvUnLoadDll() {
    freeForms();
}

void CambiarAltura(int Alto) {
    if (FrmPrincipal)
        FrmPrincipal->CambiarAltura(Alto);
}

void CambiarTamano(int Alto, int Ancho) {
    if (FrmPrincipal)
        FrmPrincipal->CambiarTamano(Alto, Ancho);
}

void CambiarTamanoW(const char16_t* Alto, const char16_t* Ancho) {
    // Checked before the texts are read, so outside a load even a malformed number raises nothing.
    if (!FrmPrincipal)
        return;
    const int height = toInteger(Alto);
    // The width is converted before the call is made, so a bad width can't leave a new height
    // applied.
    FrmPrincipal->CambiarTamano(height, toInteger(Ancho));
}

char16_t* getServerGuidNet() {
    // A fresh copy for each call, because the caller releases it with free().
    return newWide(kBridgeClassId);
}

char16_t* getServerNameNet() {
    return newWide(kBridgeProgramId);
}

char16_t* getServerPublicT() {
    return newWide(kBridgePublicKeyToken);
}

const char16_t* getServerGuidNetW(const char16_t** text) {
    return lend(kBridgeClassId, text);
}

const char16_t* getServerNameNetW(const char16_t** text) {
    return lend(kBridgeProgramId, text);
}

const char16_t* getServerPublicTW(const char16_t** text) {
    return lend(kBridgePublicKeyToken, text);
}
