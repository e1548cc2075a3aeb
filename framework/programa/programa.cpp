/*
 * Finds program descriptors by one field of their identity, scanning the program list in order and
 * returning the first exact match or nullptr; the icon lookup also covers the panel, which the
 * list does not hold.
 */
#include "framework/programa/programa.h"

namespace {
// Campo is a pointer to a QString member of GadgetIdentity, so one loop serves all three lookups.
template <typename Campo>
const Programa* procura(Campo campo, const QString& valor)
{
    for (const Programa* p : listaDeProgramas()) {
        if (p->identidade.*campo == valor)
            return p;
    }
    return nullptr;
}
} // namespace

const Programa* programaPorNome(const QString& nome) { return procura(&GadgetIdentity::program, nome); }
const Programa* programaPorCodigo(const QString& codigo) { return procura(&GadgetIdentity::code, codigo); }
const Programa* programaPorSecao(const QString& secao) { return procura(&GadgetIdentity::section, secao); }

const Programa* programaComIcone(const QString& nome)
{
    if (nome.isEmpty())
        return nullptr;
    // The panel is checked first; in a gadget program programaDoPainel gives nullptr, so only the
    // list is searched.
    if (const Programa* painel = programaDoPainel(); painel && painel->identidade.program == nome)
        return painel;
    return programaPorNome(nome);
}
