#pragma once
// The business object through which the other modules reach users, their permissions, their access
// levels, their open cash shift and the sale prices they may switch to.
#include "foundation/registers/UCadusua.h"
#include "platform/rtl/DateTime.h"
#include <QString>
#include <memory>

namespace UsuarioBO {

class TUsuarioBO {
public:
    static TUsuarioBO &getInstancia();
    static TUsuarioBO &get() { return getInstancia(); }

    UCadusua::PCadusua RetornaUsuario(const QString &pUsuario);
    std::shared_ptr<UCadusua::TColCadusua> RetornaTodos(const QString &pCampoOrdernacao, bool pAdmin, bool pAtivos);
    std::shared_ptr<UCadusua::TColCadusua> RetornaUsuariosPermissao(const QString &pCampo);
    bool VerificaPermissao(const QString &pUsuario, const QString &pCampo);
    bool GravaPermissaoUsuarios(const QString &pCampo, const UCadusua::TColCadusua &pColUsuarios);
    // True when the user's customer search is restricted to CPF/CNPJ; false for an unknown user.
    bool VerificaBloqueioPesquisaCliente(const QString &pUsuario);
    bool concedePermissaoListaCliente(const QString &pUsuario);
    bool retiraPermissaoListaCliente(const QString &pUsuario);
    bool retornaPermissaoListaCliente(const QString &pUsuario);
    bool atualizaColecao(const UCadusua::TColCadusua &pColCadUsua);
    // 0 to 3; 0 without touching the database for a blank login or option.
    int RetornaNivelAcesso(const QString &pUsuario, const QString &pOpcaoMenu);
    // Shift code of the user's cash opening that is not closed yet; empty when there is none.
    QString RetornaTurnoUsuario(const QString &pCodEmpresa, const QString &pUsuario, int pAberturaEcf,
                                Rtl::TDateTime pDt_Abertura);
    // The next sale price number the user may switch to from pPreco (0 for an unknown user).
    int retornaProximoPrecoPermitido(const QString &pUsuario, int pPreco, bool pPromo, bool pRetornaMenos1);

private:
    TUsuarioBO() = default;
};

} // namespace UsuarioBO
