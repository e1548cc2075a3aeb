/*
 * Serves the gadget identities from the program descriptors: a table built once, at the first
 * call, in the program list's order, and lookups by file name or code that point into the
 * descriptor itself.
 */
#include "framework/config/gadgetidentities.h"

const QList<GadgetIdentity>& gadgetIdentities()
{
    static const QList<GadgetIdentity> table = [] {
        QList<GadgetIdentity> t;
        for (const Programa* p : listaDeProgramas())
            t << p->identidade;
        return t;
    }();
    return table;
}

namespace {
const GadgetIdentity* identidadeDe(const Programa* p)
{
    return p ? &p->identidade : nullptr;
}
} // namespace

const GadgetIdentity* findGadgetByProgram(const QString& program) { return identidadeDe(programaPorNome(program)); }
const GadgetIdentity* findGadgetByCode(const QString& code) { return identidadeDe(programaPorCodigo(code)); }
