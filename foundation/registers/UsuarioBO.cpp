// Whether a user has a cash shift open is kept by the cash opening records of payments/; the user business
// object answers it by calling that area's data access, the one include here that runs up out of foundation.
#include "foundation/registers/UsuarioBO.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/registers/UCadusuaDao.h"
#include "payments/UAberturacaixaDao.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"

namespace UsuarioBO {

using UCadusua::PCadusua;
using UCadusua::TColCadusua;
using UCadusuaDao::TCadusuaDao;

namespace {

const QChar kCr = QLatin1Char('\r');

Db::TConnection *Conexao()
{
    return Util::Conexao::TConexao::get().getConn();
}

QString ErroPermissao(const QString &pCampo, const Rtl::Exception &e)
{
    return QStringLiteral("Falha ao buscar dados da permissão \"") + pCampo + QStringLiteral("\".") + kCr + e.Message();
}

// One step of a price's cycle: 1 to 4 (5 with the promotional price) and 8 to 11; 0 and 99 start at 1.
// -1 for a number outside both cycles.
int ProximoNoCiclo(int pPreco, bool pPromo)
{
    switch (pPreco) {
    case 0:
    case 99:
    case 5: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 4: return pPromo ? 5 : 1;
    case 8: return 9;
    case 9: return 10;
    case 10: return 11;
    case 11: return 8;
    default: return -1;
    }
}

// The longest walk a cycle allows: from 0 or 99 to 1, then once round 1..5.
constexpr int kPassosMaximos = 6;

int ProximoPrecoPermitido(const QString &pPrecosAAlterar, int pPreco, bool pPromo, bool pRetornaMenos1)
{
    Rtl::TStringList entradas;
    entradas.setDelimiter(QLatin1Char('/'));
    entradas.setDelimitedText(pPrecosAAlterar);
    if (entradas.Count() == 0)
        return pPreco;
    if (entradas.Count() == 1 && Rtl::Trim(entradas[0]) == QLatin1String("C"))
        return pRetornaMenos1 ? 0 : 1;

    int candidato = pPreco;
    for (int passo = 0; passo < kPassosMaximos; ++passo) {
        candidato = ProximoNoCiclo(candidato, pPromo);
        if (candidato < 0)
            break;
        for (const QString &entrada : entradas) {
            const int permitido = Rtl::StrToIntDef(entrada, 0);
            if (candidato >= 8 && candidato <= 11) {
                // The second cycle's prices use the permissions 1 to 4.
                if (permitido == candidato - 7)
                    return pRetornaMenos1 ? (candidato == 8 ? 11 : candidato - 1) : candidato;
            } else if (permitido == candidato || (candidato == 5 && pPromo)) {
                return pRetornaMenos1 ? candidato - 1 : candidato;
            }
        }
    }
    // No permitted price in the whole round, or a price outside the cycles: it stays as it is.
    return pPreco;
}

} // namespace

TUsuarioBO &TUsuarioBO::getInstancia()
{
    static TUsuarioBO instancia;
    return instancia;
}

PCadusua TUsuarioBO::RetornaUsuario(const QString &pUsuario)
{
    try {
        TCadusuaDao dao(Conexao());
        return dao.FRetorna(pUsuario);
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha ao buscar dados do usuário \"") + pUsuario + QStringLiteral("\".") +
                             kCr + e.Message());
    }
}

std::shared_ptr<TColCadusua> TUsuarioBO::RetornaTodos(const QString &pCampoOrdernacao, bool pAdmin, bool pAtivos)
{
    try {
        TCadusuaDao dao(Conexao());
        return dao.FRetornaColecao(pCampoOrdernacao, pAdmin, pAtivos);
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha ao buscar dados de todos os usuários.") + kCr + e.Message());
    }
}

std::shared_ptr<TColCadusua> TUsuarioBO::RetornaUsuariosPermissao(const QString &pCampo)
{
    try {
        TCadusuaDao dao(Conexao());
        return dao.RetornaUsuariosPermissao(pCampo);
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(ErroPermissao(pCampo, e));
    }
}

bool TUsuarioBO::VerificaPermissao(const QString &pUsuario, const QString &pCampo)
{
    try {
        TCadusuaDao dao(Conexao());
        return dao.VerificaPermissao(pUsuario, pCampo);
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(ErroPermissao(pCampo, e));
    }
}

bool TUsuarioBO::GravaPermissaoUsuarios(const QString &pCampo, const TColCadusua &pColUsuarios)
{
    try {
        TCadusuaDao dao(Conexao());
        return dao.GravaPermissaoUsuarios(pCampo, pColUsuarios);
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(ErroPermissao(pCampo, e));
    }
}

bool TUsuarioBO::VerificaBloqueioPesquisaCliente(const QString &pUsuario)
{
    try {
        TCadusuaDao dao(Conexao());
        const PCadusua usuario = dao.FRetorna(pUsuario);
        return usuario && usuario->PesqClienteCPFCNPJ();
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha ao buscar dados de permissão.") + kCr + e.Message());
    }
}

bool TUsuarioBO::concedePermissaoListaCliente(const QString &pUsuario)
{
    try {
        TCadusuaDao dao(Conexao());
        return dao.concedePermissaoListaClientes(pUsuario);
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao conceder permissões na lista de clientes.") + kCr +
                             QStringLiteral("Motivo: ") + e.Message());
    }
}

bool TUsuarioBO::retiraPermissaoListaCliente(const QString &pUsuario)
{
    try {
        TCadusuaDao dao(Conexao());
        return dao.retiraPermissaoListaClientes(pUsuario);
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao retirar permissões na lista de clientes.") + kCr +
                             QStringLiteral("Motivo: ") + e.Message());
    }
}

bool TUsuarioBO::retornaPermissaoListaCliente(const QString &pUsuario)
{
    TCadusuaDao dao(Conexao());
    return dao.retornaPermissaoListaCliente(pUsuario);
}

bool TUsuarioBO::atualizaColecao(const TColCadusua &pColCadUsua)
{
    TCadusuaDao dao(Conexao());
    return dao.FUpdateColecao(pColCadUsua);
}

int TUsuarioBO::RetornaNivelAcesso(const QString &pUsuario, const QString &pOpcaoMenu)
{
    if (Rtl::Trim(pUsuario).isEmpty() || Rtl::Trim(pOpcaoMenu).isEmpty())
        return 0;
    try {
        TCadusuaDao dao(Conexao());
        return dao.RetornaNivelAcesso(pUsuario, pOpcaoMenu);
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(e.Message() + kCr + e.ClassName());
    }
}

QString TUsuarioBO::RetornaTurnoUsuario(const QString &pCodEmpresa, const QString &pUsuario, int pAberturaEcf,
                                        Rtl::TDateTime pDt_Abertura)
{
    UAberturacaixaDao::TAberturacaixaDao dao(Conexao());
    return dao.RetornaTurnoCaixaAberto(pCodEmpresa, pUsuario, pAberturaEcf, pDt_Abertura);
}

int TUsuarioBO::retornaProximoPrecoPermitido(const QString &pUsuario, int pPreco, bool pPromo, bool pRetornaMenos1)
{
    TCadusuaDao dao(Conexao());
    const PCadusua usuario = dao.FRetorna(pUsuario);
    if (!usuario)
        return 0;
    return ProximoPrecoPermitido(usuario->Precosaalterar(), pPreco, pPromo, pRetornaMenos1);
}

} // namespace UsuarioBO
